/*
 * Turns readings of a scene into terminal lines and holds back those not worth printing. Changes
 * reads each watch, flattens the text with PlainLine and lets Prints weigh it against the Seen
 * entry at the same index. All reads the same watches but leaves that memory alone. Stillness is
 * counted in calls, so Changes has to run once per frame.
 */
#include "app/front_end_view.h"

#include <utility>

#include "engine/rich_text.h"

namespace app {

std::string PlainLine(std::string_view text) {
  std::string out;
  for (char c : engine::VisibleText(text)) {
    if (c == '\n') {
      out += " | ";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

namespace {

std::string Line(const std::string& label, const std::string& value) {
  return value.empty() ? label + ":" : label + ": " + value;
}

// Every digit that ends a run of digits stands as one mark, so that "59 FPS"
// and "58 FPS" read alike and "59 FPS" and "60 FPS" do not.
std::string WithoutLastDigits(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool digit = out[i] >= '0' && out[i] <= '9';
    // The test looks only ahead, at characters not yet replaced. "9" becomes "#" and "10" becomes
    // "1#", so a gained digit still counts as a change.
    const bool last = i + 1 == out.size() || out[i + 1] < '0' || out[i + 1] > '9';
    if (digit && last) out[i] = '#';
  }
  return out;
}

}  // namespace

// seen_ takes its size from the member, since the parameter has been moved from by then; watches_
// must therefore stay declared before seen_.
View::View(std::vector<Watch> watches) : watches_(std::move(watches)), seen_(watches_.size()) {}

bool View::Prints(const Watch& watch, Seen& seen, const std::optional<std::string>& value, int setCount) const {
  const bool setAgain = setCount != seen.setCount;
  // The first reading of a value counts as 0, so a Settled watch prints on the 31st equal reading
  // in a row.
  seen.still = value == seen.read ? seen.still + 1 : 0;
  seen.read = value;
  seen.setCount = setCount;
  // Appearing and disappearing print at once in every mode. Past this line both optionals hold a
  // value, which the dereferences below rely on.
  if (!value || !seen.printed) return value != seen.printed;
  if (setAgain) return true;
  switch (watch.shown) {
    case Watch::Shown::Changes: return *value != *seen.printed;
    case Watch::Shown::Coarse: return WithoutLastDigits(*value) != WithoutLastDigits(*seen.printed);
    case Watch::Shown::Settled: return seen.still >= kSettledFrames && *value != *seen.printed;
  }
  return false;
}

std::vector<std::string> View::Changes(const engine::Scene& scene) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < watches_.size(); ++i) {
    const Watch& watch = watches_[i];
    std::optional<std::string> value = watch.read(scene);
    if (value) value = PlainLine(*value);
    const int setCount = watch.setCount ? watch.setCount(scene) : 0;
    if (!Prints(watch, seen_[i], value, setCount)) continue;
    // Stored only when a line goes out, so slow drift is measured against the last printed value,
    // not the last frame.
    seen_[i].printed = value;
    lines.push_back(Line(watch.label, value ? *value : "-"));
  }
  return lines;
}

std::vector<std::string> View::All(const engine::Scene& scene) const {
  std::vector<std::string> lines;
  for (const Watch& watch : watches_) {
    if (auto value = watch.read(scene)) lines.push_back(Line(watch.label, PlainLine(*value)));
  }
  return lines;
}

}  // namespace app
