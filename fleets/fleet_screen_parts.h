#pragma once
// Small helpers the fleet window's files share.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ref.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "fleets/fleets.h"

namespace game::fleet_parts {

inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// The object a label sits on, shown or hidden.
inline void ShowLabel(const engine::Ref<engine::Text>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

// A typed or received whole number.
inline std::optional<int32_t> Whole(std::string_view text) { return engine::ParseInt(text); }

// Entry i of a reply's array, or the empty text past its end.
inline const std::string& At(const std::vector<std::string>& values, size_t i) {
  static const std::string kNone;
  return i < values.size() ? values[i] : kNone;
}

// The id a row button carries, -1 without one.
inline int IdOf(const engine::Component* button) {
  auto* id = button ? button->GetComponent<Filopanelioyuncuid>() : nullptr;
  return id ? id->oyuncuid : -1;
}

inline void SetId(const engine::Ref<engine::Button>& button, int id) {
  if (auto* holder = button ? button->GetComponent<Filopanelioyuncuid>() : nullptr) holder->oyuncuid = id;
}

}  // namespace game::fleet_parts
