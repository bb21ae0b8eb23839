/*
 * Brings the label, picture, camera limits, minimap, fog object and markers in line with the local
 * ship's map, and handles the zoom and the centre toggle. KameraKonumAyarla sorts the map number
 * into bonus rooms, numbers up to 50 and the rest, then leaves the work to Frame, ShowPicture and
 * HideMarkers. It also stores the number in the game manager's HaritaKac, which the minimap reads
 * to place its jumps. Scene objects are tested before use, so a missing one skips just its own
 * part.
 */
#include "sailing/map_view.h"

#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "settings/options_screen.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "sailing/camera_control.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

constexpr int kBonusPicture = 20;
constexpr int kRaidPicture = 21;
constexpr int kTeamPicture = 22;

std::string WorldMapLabel(int n) {
  const bool odd = n % 2 != 0;
  std::string label = "(";
  // Map 7 gives 7 / 2 + 1 = 4 and "(4 / 1)", map 8 gives "(4 / 2)". Unlike GetMapCoordinate this
  // goes on past map 20, so 25 becomes "(13 / 1)".
  label.append(std::to_string(odd ? n / 2 + 1 : n / 2)).append(odd ? " / 1)" : " / 2)");
  return label;
}

}  // namespace

KameraKontrol* MapView::CameraControl() const {
  const GameManager* gm = GameManager::gm.get();
  return gm ? CameraControlOf(*gm) : nullptr;
}

void MapView::OrtalamaTusuGorunurlugunuAyarla(bool gelenDeger) {
  if (ortalaButonMobil) ortalaButonMobil->SetActive(gelenDeger);
}

void MapView::FollowShip(Player& ship) {
  if (KameraKontrol* camera = CameraControl()) {
    camera->targetFollow = &ship.transform();
    camera->transform().SetParent(&ship.transform(), true);
  }
  OrtalamaTusuGorunurlugunuAyarla(false);
}

void MapView::KamereOrtala() {
  KameraKontrol* camera = CameraControl();
  const GameManager* gm = GameManager::gm.get();
  if (!camera) return;
  if (!camera->FollowingTarget()) {
    // Without a local ship there is nothing to follow, and the camera stays free.
    if (gm && gm->MyShip) FollowShip(*gm->MyShip);
    return;
  }
  camera->ResetTarget();
  camera->transform().SetParent(nullptr, true);
  OrtalamaTusuGorunurlugunuAyarla(true);
}

void MapView::KameraUzaklikAyarla() {
  const GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->maincamera || !KameraUzaklikSlider) return;
  // The slider runs against the size: 0 gives 100, the widest view, and 0.25 gives 75, with a
  // frame of 266.25 by 150.
  const float size = 100 - KameraUzaklikSlider->value() * 100;
  gm->maincamera->orthographicSize = size;
  if (HaritaAlanCerceve) HaritaAlanCerceve->transform().SetLocalScale({size / 100 * 355, size / 100 * 200, 1});
}

void MapView::KameraKonumAyarla(uint8_t, uint8_t newvalue) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  const int n = newvalue;
  gm->HaritaKac = n;
  // Set before the groups are told apart, so that leaving a bonus room restores the normal size;
  // the bonus branch overrides it below.
  if (MiniMapKamera) MiniMapKamera->orthographicSize = kMinimapSize;
  if (n >= kFirstBonusRoom) {
    if (kordinatText) kordinatText->text = "Bonus";
    ShowPicture(kBonusPicture);
    const engine::Vector2 c = BonusRoomCentre(n);
    Frame(c.x - 450, c.x + 450, c.y - 450, c.y + 450, c.x, c.y);
    if (MiniMapKamera) MiniMapKamera->orthographicSize = kBonusMinimapSize;
    HideMarkers();
  } else if (n <= 50) {
    if (kordinatText) kordinatText->text = WorldMapLabel(n);
    // Numbers up to 50 that are not world maps change the label and clear the markers, but keep
    // the previous limits and picture.
    const bool worldMap = n >= 1 && n <= kWorldMaps;
    if (worldMap) {
      const engine::Vector2 o = MapOrigin(n);
      // For map 7, with origin (12000, 6000), the camera may move within x 11925 to 14565 and y
      // 5930 to 8570.
      Frame(o.x - 75, o.x + 2565, o.y - 70, o.y + 2570, o.x + 1245, o.y + 1247.5f);
    }
    // All markers go off before one is switched on, so the previous map's marker cannot stay lit
    // beside the new one.
    HideMarkers();
    if (worldMap) {
      if (static_cast<size_t>(n - 1) < MiniMapGemiResmi.size() && MiniMapGemiResmi[static_cast<size_t>(n - 1)]) {
        MiniMapGemiResmi[static_cast<size_t>(n - 1)]->SetActive(true);
      }
      ShowPicture(n - 1);
    }
  } else {
    if (n <= kTeamMap && kordinatText) kordinatText->text = n == kRaidPveMap ? "PVE" : n == kRaidPvpMap ? "PVP" : "S&B";
    if (n <= kTeamMap) ShowPicture(n == kTeamMap ? kTeamPicture : kRaidPicture);
    // Maps 54 to 100 borrow the frame of map 51, while their label and picture stay as they were.
    const float x0 = MapOrigin(n <= kTeamMap ? n : kRaidPveMap).x;
    Frame(x0 - 75, x0 + 2565, -70, 2570, x0 + 1245, 1247.5f);
    HideMarkers();
  }
  if (auto* options = gm->GetComponent<OptionsScreen>()) options->HavaDurumunuKontrolEt(n);
}

void MapView::Frame(float left, float right, float bottom, float top, float centreX, float centreY) {
  if (KameraKontrol* camera = CameraControl()) {
    camera->limitAltX = left;
    camera->limitX = right;
    camera->limitAltY = bottom;
    camera->limitY = top;
  }
  if (MiniMapKamera) {
    engine::Transform& lens = MiniMapKamera->transform();
    // Keeps the lens's own z, since only its place over the map changes.
    lens.SetPosition({centreX, centreY, lens.position().z});
  }
  if (GameManager* gm = GameManager::gm.get(); gm && gm->SisObjesi) {
    gm->SisObjesi->transform().SetPosition({centreX, centreY, 0});
  }
}

void MapView::ShowPicture(int index) {
  // An index outside the list leaves the picture that is already shown.
  if (!HaritaResimObjesiRawImage || index < 0 || static_cast<size_t>(index) >= HaritaResimleri.size()) return;
  HaritaResimObjesiRawImage->texture = HaritaResimleri[static_cast<size_t>(index)];
}

void MapView::HideMarkers() {
  for (const auto& marker : MiniMapGemiResmi) {
    if (marker) marker->SetActive(false);
  }
}

}  // namespace game
