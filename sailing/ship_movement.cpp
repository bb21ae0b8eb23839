/*
 * Turns a frame's time into equal movement steps and lets arrival at a waypoint drive the rest. A
 * step moves the ship toward gidilecekkonum; on arrival it takes the next point from path or comes
 * to rest. Position, route and health belong to the ship's own object, and the other components
 * used here are looked up when needed and skipped when absent.
 */
#include "sailing/ship_movement.h"

#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "sailing/cannon_fire.h"
#include "sailing/click_to_move.h"
#include "sailing/map_coordinates.h"
#include "sailing/repair.h"

namespace game {
namespace {

constexpr double kBurningShare = 0.3;

// The limit itself burns: with 1000 maximum health, 300 burns and 301 does not.
bool Burns(const Player& ship) { return ship.Can.get() <= static_cast<double>(ship.MaksCan.get()) * kBurningShare; }

}  // namespace

void ShipMovement::Update() {
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  if (ship->isLocalPlayer()) {
    if (!ship->gemibotkullaniyor.get()) {
      if (auto* clicks = GetComponent<ClickToMove>()) clicks->ClickHandling();
    }
    CannonAutoFireCheck(*ship);
    RocketAutoFireCheck(*ship);
    RunFixedSteps();
    return;
  }
  RunFixedSteps();
  FollowHealth(*ship);
}

void ShipMovement::RunFixedSteps() {
  accumulator += time().deltaTime();
  // After a frame of 0.02 s, two steps run and about 0.0033 s waits for the next frame.
  while (accumulator >= kFixedStep) {
    GemiHareketEtsinSunucu(kFixedStep);
    accumulator -= kFixedStep;
  }
}

// Other players' ships burn and sink by their synchronised health; the
// local ship's health handler does that for the local ship.
void ShipMovement::FollowHealth(Player& ship) {
  auto* display = GetComponent<ShipRepair>();
  const std::string& name = gameObject().name();
  if (!display || name.empty()) return;
  if (ship.Can.get() <= 0 && !display->gemibatiyoronline) {
    display->GemiBatir();
    return;
  }
  if (Burns(ship) && name != "Oyuncu(Clone)" && !display->gemiyaniyor) {
    // Set before the call so that the next frame does not start the fire again.
    display->gemiyaniyor = true;
    display->GecikmeliYak(1);
  } else if (display->gemiyaniyor && !Burns(ship)) {
    display->gemiyaniyor = false;
    display->GemiYak(0);
  }
}

void ShipMovement::GemiHareketEtsinSunucu(float dt) {
  Player* ship = GetComponent<Player>();
  if (!ship || !ship->isMoving) return;
  engine::Transform& at = transform();
  at.SetPosition(engine::Vector3::MoveTowards(at.position(), ship->gidilecekkonum, ship->hiz.get() * dt));
  if (!(engine::Vector3::Distance(at.position(), ship->gidilecekkonum) < kArrivalDistance)) return;
  if (ship->path.empty()) {
    ship->isMoving = false;
    at.SetPosition(ship->gidilecekkonum);
    ship->sonaktiflikzamani = time().time();
  } else {
    // No snap here: the next leg starts from where the ship is, less than 0.1 from the point.
    ship->gidilecekkonum = ship->path.front();
    ship->path.pop_front();
    if (!ship->path.empty()) ship->siradakigidilecekkonum = ship->path.front();
    ship->ChangeSpriteByDirection(ship->gidilecekkonum - at.position());
  }
  // gidilecekkonum already holds the next waypoint here, so the coordinates shown are those of the
  // point ahead, or of the final one at rest.
  if (ship->isLocalPlayer()) Arrived(*ship);
}

void ShipMovement::Arrived(Player& ship) {
  if (GameManager* gm = GameManager::gm.get()) {
    if (auto* coordinates = gm->GetComponent<MapCoordinates>()) {
      coordinates->KonumunuYazdir(ship.gidilecekkonum.x, ship.gidilecekkonum.y);
    }
  }
  if (ship.TamirBasladi && ship.oyuncupremium == 0) {
    if (auto* repair = GetComponent<ShipRepair>()) repair->GemiyiTamireSok();
  }
}

}  // namespace game
