#pragma once
// Gift and event codes: the client routes the typed code to its request and
// shows the server's answer; the server checks it and grants the reward.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

// A feature component of every ship object: the codes' requests and replies.
class ShipCodes : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void KodYolla(const std::string& kod);
  void EtkinlikKodYolla(const std::string& kod);

  // Owner replies: the result's TextId.
  void KodDonenveri(int32_t donenveri);
  void EtkinlikKodDonenveri(int32_t donenveri);
};

// The code panel, on GameManager's object.
class GiftCodes : public engine::Component {
 public:
  // Sends the field's code by its kind; fewer than 3 characters send nothing.
  void KodYolla(const engine::InputField* yollanacakkod);
  // The result line; a gift code's success also goes to the logbook.
  void KodSonucu(int donenveri);

  engine::Ref<engine::Text> kodgeridonenveri;
};

// Which request a typed code goes out with, and as what.
struct CodeToSend {
  bool eventCode = false;
  std::string code;
};
std::optional<CodeToSend> CodeOf(std::string_view typed);

}  // namespace game
