#pragma once
// Rockets, Elmo's fire and "unstoppable" of the local ship: each one request
// to the server, an owner reply that records the time of use and starts the
// skill's cooldown slot and, for the two shots, a broadcast on the firing
// ship that every client turns into a flying projectile. The automatic
// rocket check of the cannon's per-frame step sends the rocket request too.
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
}

namespace game {

// A feature component of every ship object.
class ShipRockets : public engine::Component {
 public:
  // Seconds a rocket or Elmo's fire is kept on screen.
  static constexpr float kShotLifetime = 4;
  static void RegisterCalls(net::RemoteCalls& calls);

  // Switches automatic rockets, unless the anti-macro check is due.
  void RoketSaldir(bool saldiridurumukontrol);
  // One rocket at the target, when the interval and the ship allow.
  void TekSeferRoketSaldir();

  // Requests; their bodies are the server's.
  void RoketAtSunucu(engine::Ref<engine::GameObject> Hedef);
  void ElmosFireAtSunucu(engine::Ref<engine::GameObject> Hedef);
  void UnstoppableKullanSunucu();

  // Owner replies.
  void RoketAtSunucuGeriDonus();
  void ElmosFireAtSunucuGeriDonus();
  void UnstoppableKullaVeriDonus();

  // Broadcasts on the firing ship: one projectile on every client.
  void RpcRoketYarat(engine::Ref<engine::GameObject> Hedef, int32_t gelenHasar,
                     engine::Ref<engine::GameObject> SaldiranGemi);
  void RpcElmosFireYarat(engine::Ref<engine::GameObject> Hedef, int32_t gelenHasar,
                         engine::Ref<engine::GameObject> SaldiranGemi);

  // The server's ice damage; nothing on a client runs it.
  void OyuncununGemisiniBuzlaYak(int32_t) {}
  engine::Routine BuzHasariVer(int32_t gelenHasar);

  // Set on the ship template.
  engine::Template roket;
  engine::Template elmosfire;

 private:
  // Steps the two broadcasts share; false when nothing is to be shown.
  bool Shows(const engine::Ref<engine::GameObject>& Hedef, const engine::Ref<engine::GameObject>& SaldiranGemi);
};

}  // namespace game
