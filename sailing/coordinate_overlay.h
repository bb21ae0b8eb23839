#pragma once
// The coordinate overlay: row labels along one screen edge and column
// labels along another, kept over the rows and columns of the local ship's
// map as the camera moves. Its 98 labels are made once; a refresh every few
// frames only shows, hides, re-texts and moves them.
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"

namespace engine {
class Camera;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class KordinatOptimized : public engine::Component {
 public:
  static constexpr float kStartDelay = 5;

  engine::Ref<engine::Camera> mainCamera;
  // Row labels; their parent is laid out so that a label on its line stands
  // at its row's height.
  engine::Ref<engine::RectTransform> parentForLabels;
  engine::Template labelPrefab;
  engine::Ref<engine::RectTransform> parentForLabelsSayi;
  engine::Template labelPrefabSayi;

  int totalCountY = 49;
  int totalCountX = 49;
  float tileHeight = 50;
  float tileWidth = 50;
  // The first row tile's lower edge and the first column tile's left edge.
  float startOffsetY = 20;
  float startOffsetX = 15;
  float mapCellWidth = 6000;
  float mapCellHeight = 6000;
  int framesBetweenUpdates = 4;

  std::vector<engine::Ref<engine::Label>> poolY;
  std::vector<engine::Ref<engine::RectTransform>> poolYRT;
  std::vector<engine::Ref<engine::Label>> poolX;
  std::vector<engine::Ref<engine::RectTransform>> poolXRT;
  // Label centres relative to the map origin.
  std::vector<float> yOffsets;
  std::vector<float> xOffsets;
  int frameCounter = 0;

  void Awake() override;
  void Start() override;
  void GecBaslat();
  engine::Routine UpdateRoutine();
  void UpdateCoordinates();

 private:
  void FillPool(const engine::Template& prefab, engine::RectTransform* parent, int count,
                std::vector<engine::Ref<engine::Label>>& texts, std::vector<engine::Ref<engine::RectTransform>>& rects);
  // At the screen point of a world point, then onto the parent's line.
  void Place(engine::RectTransform& label, engine::Vector3 world) const;
};

}  // namespace game
