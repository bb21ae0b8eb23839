/*
 * Turns clicks, coordinates and double clicks into sail requests. ClickHandling filters a press by
 * throttle, UI and what lies under the pointer, then hands the point to SnapAndSend; DoubleClick
 * gets there through KonumaGitOyunda, which skips those filters. SnapAndSend settles the cell and
 * sunucugemigezdir sends it on the ship's Player. The throttle stamp lives on the Player, while
 * the double-click count, time and target live in this component.
 */
#include "sailing/click_to_move.h"

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "engine/ui_event_system.h"
#include "net/network_client.h"
#include "pathfinding/grid_search.h"

namespace game {

void ClickToMove::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ClickToMove::sunucugemigezdir>("Player", "sunucugemigezdir");
}

Player* ClickToMove::Ship() const { return GetComponent<Player>(); }

void ClickToMove::sunucugemigezdir(engine::Vector3Int gridPosition) {
  if (Player* ship = Ship()) net::SendRequest<&ClickToMove::sunucugemigezdir>(*ship, gridPosition);
}

void ClickToMove::ClickHandling() {
  Player* ship = Ship();
  GameManager* gm = GameManager::gm.get();
  const engine::Input& input = scene().input();
  if (!ship || !gm || !gm->tilemap) return;
  const float now = time().time();
  // Strictly more than 0.15 s must have passed since the stamp: with a stamp at 10.0 a press at
  // 10.1 is dropped and one at 10.2 goes on.
  if (!(now > ship->oyuncuLagEngelleme[0] + kClickThrottle) || !input.GetMouseButtonDown(0) || IsPointerOverUIObject()) {
    return;
  }
  engine::Camera* camera = engine::Camera::Main(scene());
  if (!camera) return;
  engine::Vector3 point = camera->ScreenToWorldPoint(input.mousePosition());
  point.z = 0;
  const engine::Vector3Int cell = gm->tilemap->WorldToCell(point);
  // The stack key sails through whatever lies under the pointer.
  if (!input.GetKey(gm->stacktusukeykod)) {
    const auto hit = engine::Physics::Raycast(scene(), camera->ScreenPointToRay(input.mousePosition()));
    if (!hit || !hit->collider) return;
    const engine::GameObject& object = hit->collider->gameObject();
    // A hit on the own ship counts as a hit on the sea. Either restarts the throttle; a hit on
    // anything else sends nothing from here and leaves the stamp as it was.
    if (object.CompareTag("zemin") || object.name() == gameObject().name()) {
      ship->oyuncuLagEngelleme[0] = now;
    } else {
      if (object.CompareTag("oyuncunick")) DoubleClick();
      return;
    }
  }
  SnapAndSend(point, cell);
}

void ClickToMove::KonumaGitOyunda(int gidilecekX, int gidilecekZ) {
  const GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->tilemap) return;
  const engine::Vector3 point{static_cast<float>(gidilecekX), static_cast<float>(gidilecekZ), 0};
  SnapAndSend(point, gm->tilemap->WorldToCell(point));
}

void ClickToMove::SnapAndSend(engine::Vector3 point, engine::Vector3Int cell) {
  GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->tilemap) {
    engine::Log::Warning("Click-to-move: no world tilemap; the click is dropped.");
    return;
  }
  const engine::Tilemap& tilemap = *gm->tilemap;
  // The search can still come back with a cell that is not walkable, so IsWalkable is asked again
  // below before anything is sent.
  if (!IsWalkable(tilemap, cell)) cell = FindNearestWalkableCell(tilemap, point, kSnapRadius);
  const auto* markers = gm->GetComponent<ClickMarkers>();
  const engine::Vector3 centre = tilemap.GetCellCenterWorld(cell);
  if (IsWalkable(tilemap, cell)) {
    if (markers) SpawnEffect(markers->whiteEffectPrefab, centre);
    sunucugemigezdir(cell);
  } else if (markers) {
    SpawnEffect(markers->redEffectPrefab, centre);
  }
}

void ClickToMove::SpawnEffect(const engine::Template& effectPrefab, engine::Vector3 position) {
  if (engine::GameObject* marker = scene().Instantiate(effectPrefab, position)) engine::Destroy(marker, kMarkerLife);
}

void ClickToMove::DoubleClick() {
  Player* ship = Ship();
  const GameManager* gm = GameManager::gm.get();
  if (!ship || !gm) return;
  engine::GameObject* target = gm->hedefgemi.get();
  const float now = time().time();
  clicked += 1;
  if (clicked == 1) {
    clicktime = now;
    oncekiGemi = target;
  }
  // Another target makes this click the first of a new pair, timed from now.
  if (target && target != oncekiGemi.get()) {
    clicktime = now;
    oncekiGemi = target;
    clicked = 1;
    return;
  }
  // A sail leaves the count standing, so a further click on the same target within clickdelay of
  // the first one sails again.
  if (clicked > 1 && now - clicktime < ship->clickdelay && target) {
    if (oncekiGemi && oncekiGemi.get() == target) {
      const engine::Vector3 at = target->transform().position();
      // The casts cut toward zero: a ship at 1400.6, 1300.9 is sailed to as 1400, 1300.
      KonumaGitOyunda(static_cast<int>(at.x), static_cast<int>(at.y));
    } else {
      clicked = 0;
      oncekiGemi.reset();
    }
    return;
  }
  // A click that comes too late clears the count and is not itself a first click; the next call
  // starts the pair.
  if (clicked > 1) clicked = 0;
}

bool ClickToMove::IsPointerOverUIObject() const {
  const engine::Vector3 mouse = scene().input().mousePosition();
  return !scene().eventSystem().RaycastAll({mouse.x, mouse.y}).empty();
}

void DoubleClick(Player& ship) {
  if (auto* clicks = ship.GetComponent<ClickToMove>()) clicks->DoubleClick();
}

}  // namespace game
