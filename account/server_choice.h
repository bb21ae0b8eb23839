#pragma once
// IOSicinAyarlar: the choice between the two configured servers, each
// reached over its own transport; the review account, which signs in on the
// alternate server by itself; and the short cool-down of scene buttons. The
// entry chosen lasts for the run only.
#include <memory>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/transport.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

struct ServerEntry;

// A fresh transport of the entry's kind with the transport's own settings,
// on the entry's port when it names one.
std::unique_ptr<net::Transport> ServerTransport(const ServerEntry& entry);

class IOSicinAyarlar : public engine::Component {
 public:
  // The UDP transport that a switch back to the default server adds keeps
  // a silent peer this long.
  static constexpr uint32_t kDefaultServerTimeoutMs = 3000000;

  void Awake() override;

  void ServerDegistir(int server);
  void OyuncununGirisiniKontrolEt(engine::InputField& field);
  void OyunaGecBaglan();
  void SisiDuzenle();
  void ButonOzelligiKapatAc(engine::Button& button);
};

// Hides the connect button at start.
class OyunaGirisYapildi : public engine::Component {
 public:
  void Start() override;
};

// Removes the object it sits on at start: objects meant for the server only.
class SunucuTarafindanSilinecekler : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
