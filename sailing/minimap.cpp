/*
 * Turns pointer events on the minimap into positions of the main camera. Presses and drags both go
 * through Jump, which finds the centre of the current map and adds the pointer's offset scaled to
 * world units. The enter and exit events keep Cikti, which decides whether Jump acts. A press also
 * frees the camera from the ship, sets the game manager's detached flag and shows the centre
 * button.
 */
#include "sailing/minimap.h"

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_rect_transform.h"
#include "sailing/camera_control.h"
#include "sailing/map_layout.h"
#include "sailing/map_view.h"

namespace game {
namespace {

constexpr int kLastEnterableMap = 98;
constexpr float kCameraZ = -10;

}  // namespace

void MiniMap::Start() {
  const GameManager* gm = GameManager::gm.get();
  if (gm) gizlimaincamera = CameraControlOf(*gm);
}

void MiniMap::OnPointerEnter(engine::PointerEventData&) {
  const GameManager* gm = GameManager::gm.get();
  // On maps above 98 entering does not clear Cikti, so once the pointer has left, Jump stays off
  // there.
  if (gm && gm->MyShip && gm->MyShip->harita.get() <= kLastEnterableMap) Cikti = false;
}

void MiniMap::OnPointerExit(engine::PointerEventData&) { Cikti = true; }

void MiniMap::OnPointerDown(engine::PointerEventData& data) {
  Jump(data);
  if (gizlimaincamera) {
    gizlimaincamera->ResetTarget();
    gizlimaincamera->transform().SetParent(nullptr, true);
  }
  if (GameManager* gm = GameManager::gm.get()) {
    gm->EkranKaydirmali = true;
    if (auto* view = gm->GetComponent<MapView>()) view->OrtalamaTusuGorunurlugunuAyarla(true);
  }
}

void MiniMap::OnDrag(engine::PointerEventData& data) { Jump(data); }

void MiniMap::Jump(const engine::PointerEventData& data) {
  const GameManager* gm = GameManager::gm.get();
  const auto* rect = GetComponent<engine::RectTransform>();
  if (Cikti || !gm || !rect) return;
  const auto local = rect->ScreenPointToLocalPoint(data.position, data.pressEventCamera());
  const float width = rect->rect().width;
  // Written this way round, the test also turns away a width that is not a number, before the
  // division below.
  if (!local || !(width > 0)) return;
  const int map = gm->HaritaKac;
  HaritaZ0Konum = 2490;
  if (map < 50) {
    static constexpr float kColumnCentres[] = {19245, 1245, 7245, 13245};
    // The remainder picks the column, with 0 for the fourth: map 7 gives 3 and x = 13245. Adding 4
    // keeps the index in range for negative numbers.
    HaritaX0Konum = kColumnCentres[((map % 4) + 4) % 4];
    HaritaZ0Konum = static_cast<float>((map - 1) / 4) * kMapSquare + 1245;
  } else if (map >= kRaidPveMap && map <= kTeamMap) {
    HaritaX0Konum = MapOrigin(map).x + 1245;
    HaritaZ0Konum = 1245;
  }
  if (!gizlimaincamera) return;
  const float size = static_cast<float>(haritaBoyut);
  // Both axes are scaled by the width, so the picture is not stretched: at a width of 200, an
  // offset of 50 moves the camera 50 * 350 / 200 = 87.5 units from the centre.
  gizlimaincamera->DisardanHareketEttir(
      {HaritaX0Konum + local->x * size / width, HaritaZ0Konum + local->y * size / width, kCameraZ});
}

}  // namespace game
