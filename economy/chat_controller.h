#pragma once
// The chat window's controller, on the chat object of GameManager.
#include <string>

#include "engine/component.h"

namespace game {

class GameManager;

class ChatController : public engine::Component {
 public:
  // Ends typing in the chat input.
  void InputDeactivate() { isInputActive = false; }
  // Sends the typed line by the chat's rules.
  virtual void GlobalMesaJyolla();
  // Appends a line to the chat window.
  virtual void AddMessageToChat(const std::string& message);

  // The chat input has the focus.
  bool isInputActive = false;
};

// The controller on GameManager's chat object; none while the scene lacks one.
ChatController* ChatOf(const GameManager& gm);

}  // namespace game
