#pragma once
// Click-to-move of the local ship. A click on the sea, a typed coordinate or
// a double click on another player ship ends in one request that names a
// walkable target cell; the server answers by setting the ship's
// synchronised destination, which every client then sails along.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
}

namespace game {

class Player;

// GameManager's click markers: a walkable target shows the white one, a
// click with no sea near it the red one.
class ClickMarkers : public engine::Component {
 public:
  engine::Template whiteEffectPrefab;
  engine::Template redEffectPrefab;
};

// A feature component of every ship object; only the local ship's acts.
class ClickToMove : public engine::Component {
 public:
  static constexpr float kClickThrottle = 0.15f;
  static constexpr int kSnapRadius = 500;
  static constexpr float kMarkerLife = 1;

  static void RegisterCalls(net::RemoteCalls& calls);

  // Asks the server to sail the ship to a cell.
  void sunucugemigezdir(engine::Vector3Int gridPosition);

  // The click step of the local ship's per-frame routine.
  void ClickHandling();
  // Sails to a world point (x, y = gidilecekZ): no throttle, no ray test.
  void KonumaGitOyunda(int gidilecekX, int gidilecekZ);
  // Snaps a point's cell to a walkable one, shows a marker and sends.
  void SnapAndSend(engine::Vector3 point, engine::Vector3Int cell);
  void SpawnEffect(const engine::Template& effectPrefab, engine::Vector3 position);
  // A second click on the same player ship within the click delay sails to it.
  void DoubleClick();
  bool IsPointerOverUIObject() const;

  // Double-click state: the count, the time of the first click, its target.
  float clicked = 0;
  float clicktime = 0;
  engine::Ref<engine::GameObject> oncekiGemi;

 private:
  Player* Ship() const;
};

// The double-click rule of a ship, for callers that hold the Player.
void DoubleClick(Player& ship);

}  // namespace game
