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

}  // namespace

View::View(std::vector<Watch> watches) : watches_(std::move(watches)), shown_(watches_.size()) {}

std::vector<std::string> View::Changes(const engine::Scene& scene) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < watches_.size(); ++i) {
    std::optional<std::string> value = watches_[i].read(scene);
    if (value) value = PlainLine(*value);
    if (value == shown_[i]) continue;
    shown_[i] = value;
    lines.push_back(Line(watches_[i].label, value ? *value : "-"));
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
