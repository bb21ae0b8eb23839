/*
 * Looks up tooltip texts, pictures and section flags by name; reading uses find, so asking for an
 * unknown name adds no entry to the maps.
 */
#include "ship/tooltip_trigger.h"

namespace game {

std::string TooltipTrigger::Text(std::string_view name) const {
  const auto it = texts_.find(name);
  return it == texts_.end() ? std::string() : it->second;
}

engine::Sprite TooltipTrigger::Image(std::string_view name) const {
  const auto it = images_.find(name);
  return it == images_.end() ? engine::Sprite() : it->second;
}

bool TooltipTrigger::Shown(std::string_view name) const {
  const auto it = sections_.find(name);
  // A section set to false and one never set both read as hidden.
  return it != sections_.end() && it->second;
}

}  // namespace game
