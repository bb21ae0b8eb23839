#pragma once
// Test support for combat: the local ship and another player's ship on the
// real scene against the scripted server, which hears every cannon request
// with the client's game time and acknowledges it when the test says.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "sailing/cannon_fire.h"
#include "sailing/sailing_test_world.h"

namespace game {

class CombatTest : public SailingTest {
 protected:
  static constexpr engine::Vector3 kShipAt{1245, 1245, 0};
  static constexpr engine::Vector3 kOtherAt{1275, 1245, 0};

  struct Heard {
    float clientTime;
    int gulleid;
    engine::GameObject* target;
  };

  CombatTest() {
    engine::Random::InitState(18);
    game_.server().Answer<&CannonFire::gulleYarat>(
        [this](net::NetworkConnection&, CannonFire& cannon, engine::Ref<engine::GameObject> target, int32_t gulleid) {
          heard.push_back({game_.world().time().time(), gulleid, target.get()});
          if (autoAck) Ack(cannon);
        });
  }

  // The local ship and the other ship, both on `map`.
  void Meet(int map = 3) {
    ship = &Connect(kShipAt, map);
    other = game_.SpawnOtherShip(kOtherAt, [map](Player& p) {
      p.oyuncuadi.Set("Diger");
      p.hangiGemi.Set(1);
      p.harita.Set(static_cast<uint8_t>(map));
      p.MaksCan.Set(20000);
      p.Can.Set(20000);
    });
    ASSERT_NE(other, nullptr);
    game_.RunFrames(1);
  }

  CannonFire& cannon() { return *ship->GetComponent<CannonFire>(); }
  CannonFire& ServerCannon(Player& of) { return *game_.OnServer(of)->GetComponent<CannonFire>(); }
  engine::GameObject* OnServerObject(Player& of) { return &game_.OnServer(of)->gameObject(); }

  // The server's acknowledgement; the client has it after the next frame.
  void Ack(CannonFire& onServer) { game_.server().Reply<&CannonFire::GulleYaratGeriDonus>(*onServer.GetComponent<Player>()); }
  void AckNow() {
    Ack(ServerCannon(*ship));
    game_.RunFrames(1);
  }

  // A cannonball as the server announces it, fired by `shooter` at `target`
  // (either may be the local ship), with no flag set unless asked.
  struct Shot {
    int gulleid = 0;
    int hasar = 250;
    bool barut = false, kalkan = false, kritik = false;
    int calinanCan = 0;
  };
  void Broadcast(Player& shooter, engine::GameObject* targetOnServer, Shot s) {
    game_.server().Broadcast<&CannonFire::RpcGulleYarat>(*game_.OnServer(shooter), engine::Ref<engine::GameObject>(targetOnServer),
                                                          s.gulleid, s.hasar, s.barut, s.kalkan, s.kritik, s.calinanCan,
                                                          engine::Ref<engine::GameObject>(OnServerObject(shooter)));
    game_.RunFrames(1);
  }

  // Objects made from a template, by their clone name.
  int Count(std::string_view templateName) {
    int n = 0;
    for (engine::GameObject* o : game_.scene().RootObjects()) n += o->name() == std::string(templateName) + "(Clone)";
    return n;
  }
  std::vector<engine::GameObject*> Clones(std::string_view templateName) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : game_.scene().RootObjects()) {
      if (o->name() == std::string(templateName) + "(Clone)") found.push_back(o);
    }
    return found;
  }

  float Now() { return game_.scene().time().time(); }

  Player* ship = nullptr;
  Player* other = nullptr;
  std::vector<Heard> heard;
  bool autoAck = false;
};

}  // namespace game
