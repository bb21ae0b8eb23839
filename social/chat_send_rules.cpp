/*
 * Decides what a typed line becomes without touching the game, from the text and the context
 * alone. The first matching rule wins, so the order of the checks matters. Lengths and positions
 * count UTF-16 units.
 */
#include "social/chat_send_rules.h"

#include "engine/number_text.h"
#include "engine/strings.h"

namespace game {
namespace {

// The receiver of a private line "/id message": the text between the "/"
// and the first blank as a number, 0 when it is none.
int32_t PrivateId(std::string_view line) {
  const std::size_t blank = line.find(' ');
  // For "/121 Hello" the blank is at 4, so the 3 characters after the slash are read.
  return engine::ParseInt(line.substr(1, blank == std::string_view::npos ? std::string_view::npos : blank - 1))
      .value_or(0);
}

ChatSendDecision Private(std::string_view line, const ChatSendContext& c) {
  const int32_t id = PrivateId(line);
  // An empty decision means Drop.
  if (!c.generalShowing || !c.hasShip || id < 1 || id == c.ownId) return {};
  return {ChatSend::Private, id, std::string(line), 0};
}

bool HasBlankAmong(std::string_view typed, std::size_t from, std::size_t count) {
  return engine::Utf16Substring(typed, from, count).find(' ') != std::string::npos;
}

ChatSendDecision General(std::string_view typed, const ChatSendContext& c) {
  if (!c.generalShowing) return {ChatSend::Fleet, 0, std::string(typed), 0};
  for (int mode = 0; mode < static_cast<int>(c.cameraCodes.size()); ++mode) {
    const std::string& code = c.cameraCodes[static_cast<std::size_t>(mode)];
    // An unset code must not match an empty line.
    if (!code.empty() && typed == code) return {ChatSend::Camera, 0, "", mode};
  }
  return {ChatSend::Global, 0, std::string(typed), 0};
}

}  // namespace

ChatSendDecision DecideChatSend(std::string_view typed, const ChatSendContext& c) {
  if (c.kicked) return {ChatSend::Keep, 0, "", 0};
  const std::size_t length = engine::Utf16Length(typed);
  // Comes before the private rule, which would read "MOD" as no number and drop the line.
  if (length >= 5 && (typed.starts_with("/MOD ") || typed.starts_with("/mod "))) {
    return c.generalShowing ? General(typed, c) : ChatSendDecision{};
  }
  if (length >= 2 && typed.starts_with("  ")) return {};
  if (length >= 4 && typed.starts_with('/') && typed.find(' ') != std::string_view::npos) return Private(typed, c);
  // Looks for the blank at positions 3 to 7 only, so " /1234567 x", with its blank at 9, goes on
  // to General.
  if (length >= 5 && engine::Utf16At(typed, 1) == u'/' && HasBlankAmong(typed, 3, 5)) {
    return Private(engine::Utf16Substring(typed, 1), c);
  }
  return General(typed, c);
}

}  // namespace game
