#pragma once
// The tooltip of an item icon: the texts, pictures and shown sections of
// its tooltip template, by the template's parameter names.
#include <map>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/component.h"

namespace game {

class TooltipTrigger : public engine::Component {
 public:
  void SetText(std::string_view name, std::string value) { texts_[std::string(name)] = std::move(value); }
  void SetImage(std::string_view name, engine::Sprite sprite) { images_[std::string(name)] = std::move(sprite); }
  void SetShown(std::string_view name, bool shown) { sections_[std::string(name)] = shown; }

  // The empty text, no picture, or hidden for a name never set.
  std::string Text(std::string_view name) const;
  engine::Sprite Image(std::string_view name) const;
  bool Shown(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, engine::Sprite, std::less<>> images_;
  std::map<std::string, bool, std::less<>> sections_;
};

}  // namespace game
