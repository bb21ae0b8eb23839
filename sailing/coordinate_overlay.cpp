/*
 * Pools two sets of labels in Start, then moves them over the map grid on a frame counter. After
 * the start delay GecBaslat launches UpdateRoutine, whose UpdateCoordinates calls derive the map's
 * origin from the ship's map number, find the rows in view and hand labels to Place. Pools and
 * offset lists share their indices and are filled before the routine begins.
 */
#include "sailing/coordinate_overlay.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"

namespace game {

// Start passes this name to Invoke as a string, so the two must match.
void KordinatOptimized::Awake() { RegisterInvokable("GecBaslat", &KordinatOptimized::GecBaslat); }

void KordinatOptimized::Start() {
  FillPool(labelPrefab, parentForLabels.get(), totalCountY, poolY, poolYRT);
  FillPool(labelPrefabSayi, parentForLabelsSayi.get(), totalCountX, poolX, poolXRT);
  yOffsets.resize(static_cast<size_t>(std::max(totalCountY, 0)));
  for (size_t j = 0; j < yOffsets.size(); ++j) {
    // With the default sizes row 0 is centred at 0 + 20 + 25 = 45 and row 4 at 200 + 20 + 25 =
    // 245.
    yOffsets[j] = tileHeight * static_cast<float>(j) + startOffsetY + tileHeight / 2;
  }
  xOffsets.resize(static_cast<size_t>(std::max(totalCountX, 0)));
  for (size_t i = 0; i < xOffsets.size(); ++i) {
    xOffsets[i] = tileWidth * static_cast<float>(i) + startOffsetX + tileWidth / 2;
  }
  Invoke("GecBaslat", kStartDelay);
}

void KordinatOptimized::FillPool(const engine::Template& prefab, engine::RectTransform* parent, int count,
                                 std::vector<engine::Ref<engine::Label>>& texts,
                                 std::vector<engine::Ref<engine::RectTransform>>& rects) {
  for (int k = 0; k < count; ++k) {
    engine::GameObject* label = scene().Instantiate(prefab, parent ? &parent->transform() : nullptr);
    if (!label) return;
    label->SetActive(false);
    texts.emplace_back(label->GetComponent<engine::Label>());
    rects.emplace_back(label->GetComponent<engine::RectTransform>());
  }
}

void KordinatOptimized::GecBaslat() { StartCoroutine(UpdateRoutine()); }

engine::Routine KordinatOptimized::UpdateRoutine() {
  for (;;) {
    if (++frameCounter >= framesBetweenUpdates) {
      frameCounter = 0;
      UpdateCoordinates();
    }
    co_await engine::NextFrame{};
  }
}

void KordinatOptimized::Place(engine::RectTransform& label, engine::Vector3 world) const {
  label.transform().SetPosition(mainCamera->WorldToScreenPoint(world));
  // The anchored x follows from the screen position just set, so that step comes first; zeroing y
  // then puts the label on the line.
  label.SetAnchoredPosition({label.anchoredPosition().x, 0});
}

void KordinatOptimized::UpdateCoordinates() {
  const GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->KordinatArayuzObje || !gm->KordinatArayuzObje->activeInHierarchy() || !gm->MyShip || !mainCamera) {
    return;
  }
  const int n = gm->MyShip->harita.get();
  // Maps lie four to a row: map 6 gives 5 % 4 = 1 and 5 / 4 = 1, so its origin is (6000, 6000).
  float bx = mapCellWidth * static_cast<float>((n - 1) % 4);
  float by = mapCellHeight * static_cast<float>((n - 1) / 4);
  // This range sits in the bottom row from the fifth cell on, so its first map starts at x =
  // 24000.
  if (n >= kRaidPveMap && n <= kTeamMap) {
    bx = static_cast<float>(n - kRaidPveMap + 4) * mapCellWidth;
    by = 0;
  }
  const float cy = mainCamera->transform().position().y;
  const float s = mainCamera->orthographicSize;
  // On map 1 with camera y 300 and half-height 50, floor(230 / 50) = 4 and ceil(330 / 50) = 7 give
  // rows 4 to 7, a count of 4.
  const int first = std::max(0, static_cast<int>(std::floor((cy - s - by - startOffsetY) / tileHeight)));
  const int last = static_cast<int>(std::ceil((cy + s - by - startOffsetY) / tileHeight));
  const int count = std::min(totalCountY - 1, last) - first + 1;
  for (size_t k = 0; k < poolY.size(); ++k) {
    engine::Label* text = poolY[k].get();
    engine::RectTransform* rect = poolYRT[k].get();
    if (!text || !rect) continue;
    // The count can be negative when the camera is far above or below the rows, so the comparison
    // is signed; every row label is then hidden.
    if (static_cast<int>(k) >= count) {
      text->gameObject().SetActive(false);
      continue;
    }
    const size_t row = static_cast<size_t>(first) + k;
    text->gameObject().SetActive(true);
    text->text = row < customLabels.size() ? customLabels[row] : ColumnText(static_cast<int>(row) + 1);
    if (row < yOffsets.size()) Place(*rect, {0, by + yOffsets[row], 0});
  }
  for (size_t i = 0; i < poolX.size(); ++i) {
    engine::Label* text = poolX[i].get();
    engine::RectTransform* rect = poolXRT[i].get();
    if (!text || !rect) continue;
    text->gameObject().SetActive(true);
    text->text = ColumnText(static_cast<int>(i) + 1);
    if (i < xOffsets.size()) Place(*rect, {bx + xOffsets[i], 0, 0});
  }
}

}  // namespace game
