#pragma once
// What a typed chat line becomes, by the chat's ordered rules: kept in the
// input (chat-kicked), dropped, a private line to one player, a global line,
// a fleet line, or one of the reserved camera codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

enum class ChatSend { Keep, Drop, Private, Global, Fleet, Camera };

struct ChatSendContext {
  bool kicked = false;
  // The general view shows; otherwise the fleet view does.
  bool generalShowing = true;
  bool hasShip = true;
  int32_t ownId = 0;
  // The three reserved codes, for camera modes 0, 1 and 2.
  std::array<std::string, 3> cameraCodes;
};

struct ChatSendDecision {
  ChatSend what = ChatSend::Drop;
  // The receiver of a private line.
  int32_t id = 0;
  // What goes out; a private line keeps its "/id " prefix.
  std::string text;
  int cameraMode = 0;

  friend bool operator==(const ChatSendDecision&, const ChatSendDecision&) = default;
};

ChatSendDecision DecideChatSend(std::string_view typed, const ChatSendContext& context);

}  // namespace game
