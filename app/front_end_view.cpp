#include "app/front_end_view.h"

#include <utility>

namespace app {

std::string PlainLine(std::string_view text) {
  static constexpr std::string_view kTags[] = {"b", "i", "u", "s", "color", "size", "sprite", "material", "quad"};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      out += " | ";
      continue;
    }
    if (text[i] == '\r') continue;
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.starts_with('/')) tag.remove_prefix(1);
        tag = tag.substr(0, tag.find('='));
        bool known = false;
        for (std::string_view k : kTags) known = known || tag == k;
        if (known) {
          i = close;
          continue;
        }
      }
    }
    out += text[i];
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
