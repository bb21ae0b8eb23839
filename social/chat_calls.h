#pragma once
// The chat's requests on the local ship and the server's two answers to
// its owner: the fleet chat history and the chat-ban notice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class ChatCalls : public engine::Component {
 public:
  ChatCalls();
  static void RegisterCalls(net::RemoteCalls calls);

  void SendMessageGlobal(std::string message, std::string gelenCihaz);
  void SendMessagePrivateChat(int32_t gelenOyuncuID, std::string message, std::string gelenCihaz);
  void SendMessageLocal(std::string message, std::string gelenCihaz);
  void SendMessageFilo(std::string message, std::string gelenCihaz);
  void FiloSohbetiniYukle();

  // Owner replies.
  void FiloSohbetMesajDondur(std::vector<std::string> mesaj, std::vector<std::string> kullanici_adi);
  void OyuncuBanMesajDondur(std::string message);
};

}  // namespace game
