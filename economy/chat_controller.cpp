#include "economy/chat_controller.h"

namespace game {

void ChatController::GlobalMesaJyolla() {}

void ChatController::AddMessageToChat(const std::string&) {}

}  // namespace game
