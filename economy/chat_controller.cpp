/*
 * Looks up the chat component on GameManager's Chat object; ChatOf gives null when that object is
 * not set.
 */
#include "economy/chat_controller.h"

#include "core/game_manager.h"
#include "engine/game_object.h"

namespace game {

void ChatController::GlobalMesaJyolla() {}

void ChatController::AddMessageToChat(const std::string&) {}

ChatController* ChatOf(const GameManager& gm) { return gm.Chat ? gm.Chat->GetComponent<ChatController>() : nullptr; }

}  // namespace game
