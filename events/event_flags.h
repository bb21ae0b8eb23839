#pragma once
// The two timed events' flags: the server says whether each event runs and
// whether its shop is open, and the client turns its event controls on or
// off. Nothing on the client starts, ends or times an event.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the flags reply. Its request,
// EtkinlikVarmiKontrolEtSQL, is the sign-in sequence's.
class ShipEventFlags : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void EtkinlikVarmiVeriSonucu(bool donenetkinlikvarmi, bool donenetkinlikmarket, bool donenFarkliEtkinlikVarmi,
                               bool donenFarkliEtkinlikmarket);
};

// The event controls, on GameManager's object.
class EventFlags : public engine::Component {
 public:
  static EventFlags* Of(const GameManager& gm);

  void EtkinlikVarmiKontrolEt();
  void EtkinlikVarmiDegerAta(bool yeniDeger, bool donenetkinlikmarket);
  void FarkliEtkinlikVarmiDegerAta(bool yeniDeger, bool market);

  // The server's own: starting and ending the events and spawning or
  // removing their ships. Nothing on a client calls them.
  void EtkinlikBaslatPart1Sunucu() {}
  void EtkinlikBitirSunucu() {}
  void NormalGemileriDogur() {}
  void EtkinlikGemilerinHepsiniYokEt() {}
  void FarkliEtkinlikBaslatPart1Sunucu() {}
  void FarkliEtkinlikBitirSunucu() {}

  bool etkinlikVarmi = false;
  bool etkinlikMarketAcikmi = false;
  bool farkliEtkinlikVarmi = false;
  bool farkliEtkinlikMarketAcikmi = false;
  // The announcement is shown once per run of the client.
  bool birkezEtkinlikVarmiGosterecek = false;

  // 0: the event button; 2 to 4: the event shop's balance text, dialog
  // text and dialog.
  std::vector<engine::Ref<engine::GameObject>> etkinlikGosterObjeler;
  engine::Ref<engine::Button> etkinlikMarketButon;
  engine::Ref<engine::GameObject> ozelDuyuruObje;
  engine::Ref<engine::GameObject> ozelTazmorCoinTextObje;
  // 0: the second event's entry; 2 to 4: its shop panel, dialog text and
  // dialog.
  std::vector<engine::Ref<engine::GameObject>> farkliEtkinlikGosterObjeler;
};

}  // namespace game
