#pragma once
// The per-frame routine of every player ship, local or remote: the local
// ship's clicks and auto-fire checks, then the fixed 1/120 s steps that sail
// the ship along its queued waypoints, and on other ships the burning and
// sinking displays that follow their health. Every client moves a ship by
// the same steps from the same route, whatever its frame rate.
#include "engine/component.h"

namespace game {

class Player;

class ShipMovement : public engine::Component {
 public:
  // Single precision, as every client steps it.
  static constexpr float kFixedStep = 1.0f / 120.0f;
  static constexpr float kArrivalDistance = 0.1f;

  void Update() override;

  // One movement step of length dt toward the current waypoint.
  void GemiHareketEtsinSunucu(float dt);

  // Unspent frame time for the fixed steps.
  float accumulator = 0;

 private:
  void RunFixedSteps();
  void FollowHealth(Player& ship);
  void Arrived(Player& ship);
};

}  // namespace game
