#pragma once
// The game-wide controller as a networked scene object: the wire class its
// broadcasts arrive on, reached everywhere through `gm`. It holds the fields
// several features share; each feature's own screens and handlers live in a
// feature component on the same object, reached with Get<Feature>().
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphics.h"
#include "net/remote_calls.h"

namespace game {

class Player;

class GameManager : public net::NetworkBehaviour {
 public:
  GameManager();

  std::string_view WireClass() const override { return "GameManager"; }
  static void RegisterCalls(net::RemoteCalls calls);

  // Set at creation; reads null once the controller is gone.
  static inline engine::Ref<GameManager> gm;
  void Awake() override;

  template <class T>
  T* Get() const {
    return GetComponent<T>();
  }

  // The local player's ship; null until it starts, and after a takeover.
  engine::Ref<Player> MyShip;
  // Protocol version sent with the sign-in and the account requests.
  static constexpr int kVersion = 14;
  int Version = kVersion;
  bool dalgaEfektiModu = true;

  engine::Ref<engine::GameObject> logincanvas;
  engine::Ref<engine::GameObject> oyunicicanvas;
  engine::Ref<engine::GameObject> maincamera;
  engine::Ref<engine::GameObject> SisObjesi;
  engine::Ref<engine::GameObject> OyunaBaglanButon;
  engine::Ref<engine::GameObject> adminPanelArayuzObje;
  std::vector<engine::Ref<engine::GameObject>> yetkiliButonlar;

  // Quit countdown.
  engine::Ref<engine::GameObject> oyunuKapatArayuzObje;
  bool oyundancikmaistegigonderildi = false;
  engine::Ref<engine::Text> OyundanCikmaSayacText;
  float oyundancikmakalansure = 0;
  float oyundancikmatime = 0;
  std::vector<engine::Ref<engine::GameObject>> anaMenuKapanacakObjeler;
  std::vector<engine::Ref<engine::GameObject>> ArayuzKapanacakObjeler;
};

}  // namespace game
