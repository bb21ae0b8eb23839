/*
 * Runs submitted lines against the scene, frame by frame. Submit only stores a line; BeforeFrame
 * parses the line at the head of the queue when its turn comes and runs its steps until one ends
 * the frame. AfterFrame prints the view's changes, then the feeds' lines, and its first call opens
 * the gate that holds BeforeFrame back.
 */
#include "app/front_end.h"

#include <ostream>

#include "engine/application.h"
#include "engine/scene.h"

namespace app {

FrontEnd::FrontEnd(engine::Scene& scene, std::ostream& out, std::vector<Watch> watches)
    : scene_(scene), out_(out), view_(std::move(watches)), feed_(scene.input()), quit_(engine::Application::Quit) {}

void FrontEnd::Submit(std::string_view line) { queue_.push_back({std::string(line), std::nullopt}); }

void FrontEnd::BeforeFrame() {
  // Before the first frame the objects have not started: the login form is
  // not yet filled from the saved login, and typing would mix with it.
  if (!started_) return;
  while (!queue_.empty()) {
    Pending& pending = queue_.front();
    if (!pending.steps) pending.steps = Parse(pending.line).value_or(Command{});
    Command& command = *pending.steps;
    if (command.empty()) {
      queue_.pop_front();
      continue;
    }
    if (command.front().until) {
      if (!command.front().until()) break;
      command.pop_front();
      if (command.empty()) queue_.pop_front();
      continue;
    }
    // The step leaves the queue before it runs. If it fails, the rest of its command goes too, and
    // the loop moves on to the next line in the same frame.
    Step step = std::move(command.front());
    command.pop_front();
    const bool ok = step.run();
    if (!ok) command.clear();
    if (command.empty()) queue_.pop_front();
    if (ok && step.endsFrame) break;
  }
  out_.flush();
}

void FrontEnd::AfterFrame() {
  if (!started_) {
    started_ = true;
    NoteHidden();
  }
  for (const std::string& line : view_.Changes(scene_)) Print(line);
  for (Feed& feed : feeds_) {
    for (const std::string& line : feed(scene_)) Print(line);
  }
  out_.flush();
}

void FrontEnd::Print(const std::string& line) { out_ << line << '\n'; }

bool FrontEnd::Explain(const std::string& why) {
  Print("? " + why);
  return false;
}

}  // namespace app
