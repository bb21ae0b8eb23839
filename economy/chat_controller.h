#pragma once
// The chat window's controller, on the object GameManager::Chat names.
#include "engine/component.h"

namespace game {

class ChatController : public engine::Component {
 public:
  // The chat's input field has the focus: gameplay keys are not for the game.
  bool isInputActive = false;
};

}  // namespace game
