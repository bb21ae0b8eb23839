/*
 * Carries chat messages from the local ship to the server and brings two answers back into the
 * chat window. Each request passes itself and its arguments to SendOnShip. The fleet history
 * answer replaces the whole fleet view, while the ban notice adds one line to the general view.
 * Both answers look up the controller through GameManager and do nothing without it.
 */
#include "social/chat_calls.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "engine/rich_text.h"
#include "social/chat_controller.h"

namespace game {

ChatCalls::ChatCalls() { net::RegisterCallsOnce<ChatCalls>(); }

// The registered names are separate strings, so renaming a C++ method does not rename its call.
void ChatCalls::RegisterCalls(net::RemoteCalls calls) {
  calls.Request<&ChatCalls::SendMessageGlobal>("Player", "SendMessageGlobal");
  calls.Request<&ChatCalls::SendMessagePrivateChat>("Player", "SendMessagePrivateChat");
  calls.Request<&ChatCalls::SendMessageLocal>("Player", "SendMessageLocal");
  calls.Request<&ChatCalls::SendMessageFilo>("Player", "SendMessageFilo");
  calls.Request<&ChatCalls::FiloSohbetiniYukle>("Player", "FiloSohbetiniYukle");
  calls.Reply<&ChatCalls::FiloSohbetMesajDondur>("Player", "FiloSohbetMesajDondur");
  calls.Reply<&ChatCalls::OyuncuBanMesajDondur>("Player", "OyuncuBanMesajDondur");
}

void ChatCalls::SendMessageGlobal(std::string message, std::string gelenCihaz) {
  SendOnShip<&ChatCalls::SendMessageGlobal>(*this, message, gelenCihaz);
}

void ChatCalls::SendMessagePrivateChat(int32_t gelenOyuncuID, std::string message, std::string gelenCihaz) {
  SendOnShip<&ChatCalls::SendMessagePrivateChat>(*this, gelenOyuncuID, message, gelenCihaz);
}

void ChatCalls::SendMessageLocal(std::string message, std::string gelenCihaz) {
  SendOnShip<&ChatCalls::SendMessageLocal>(*this, message, gelenCihaz);
}

void ChatCalls::SendMessageFilo(std::string message, std::string gelenCihaz) {
  SendOnShip<&ChatCalls::SendMessageFilo>(*this, message, gelenCihaz);
}

void ChatCalls::FiloSohbetiniYukle() { SendOnShip<&ChatCalls::FiloSohbetiniYukle>(*this); }

void ChatCalls::FiloSohbetMesajDondur(std::vector<std::string> mesaj, std::vector<std::string> kullanici_adi) {
  GameManager* gm = GameManager::gm.get();
  ChatController* chat = gm ? ChatOf(*gm) : nullptr;
  if (!chat) return;
  // The reply refills the view from nothing, so the old lines go first; an empty reply leaves the
  // view empty.
  chat->DeleteMessageFilo();
  // Index 0 is the newest entry and goes last, to the bottom of the view.
  for (std::size_t i = mesaj.size(); i-- > 0;) {
    if (mesaj[i].empty()) continue;
    // The two lists may differ in length. A message without a matching name is still shown,
    // starting with ": ".
    const std::string name = i < kullanici_adi.size() ? kullanici_adi[i] : std::string();
    // Name and message are escaped as one string, so tags typed in either appear as plain text.
    chat->AddMessageToFiloChat(engine::EscapeRichText(name + ": " + mesaj[i]));
  }
}

void ChatCalls::OyuncuBanMesajDondur(std::string message) {
  GameManager* gm = GameManager::gm.get();
  ChatController* chat = gm ? ChatOf(*gm) : nullptr;
  // The notice goes through GameManager's conversion before it is shown, and lands in the general
  // view even if the fleet view is open.
  if (chat) chat->AddMessageToChat(gm->GelenZamaniGunSaatDakikaYap(message));
}

}  // namespace game
