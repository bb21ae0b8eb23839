/*
 * Checks rectangle layout against numbers worked out by hand. The fixture centres a 400 by 300
 * panel on the canvas, so in its own space the panel runs from (-200, -150) to (200, 150), and the
 * expected local positions follow from those corners. The last two tests turn to world and screen
 * positions, with a resized screen, scale, rotation and a camera.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/ui_rect_transform.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

Vector2 Local(const RectTransform* r) { return {r->transform().localPosition().x, r->transform().localPosition().y}; }

class RectTransformTest : public ::testing::Test {
 protected:
  RectTransformTest() { panel = ui.Element("panel", ui.canvas, {0, 0}, {400, 300}); }
  testkit::UiScene ui;
  RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, AnchoredPositionCountsFromTheAnchorPoint) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchored, size;
    Vector2 local;
    Rect rect;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {10, 20}, {-25, -20, 50, 40}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {-190, -130}, {0, 0, 50, 40}},
      {"top-right corner, pivot at the top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 40}, {195, 145},
       {-50, -40, 50, 40}},
      {"stretched over the parent, 20 smaller", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0},
       {-190, -140, 380, 280}},
      {"a strip along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {0, 140}, {-200, -30, 400, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* r = ui.Element(c.what, panel, {}, {});
    r->SetAnchorMin(c.anchorMin);
    r->SetAnchorMax(c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.size);
    r->SetAnchoredPosition(c.anchored);
    // Anchor reference plus anchored position: for the top-right case (200, 150) + (-5, -5) =
    // (195, 145), for the strip (0, 150) + (0, -10) = (0, 140).
    ExpectNear(Local(r), c.local);
    ExpectNear(r->anchoredPosition(), c.anchored);
    EXPECT_EQ(r->rect(), c.rect);
  }
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsSetsOneAxis) {
  RectTransform* bar = ui.Element("bar", panel, {}, {-20, 30});
  bar->SetAnchorMin({0, 0.5f});
  bar->SetAnchorMax({1, 0.5f});
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(bar->rect().size(), (Vector2{100, 30}));
  // The anchors span the full 400, so a width of 100 needs a delta of 100 - 400 = -300.
  EXPECT_EQ(bar->sizeDelta(), (Vector2{-300, 30}));
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 64);
  EXPECT_EQ(bar->rect().size(), (Vector2{100, 64}));
}

// A resized parent keeps each child at its anchored position, so a corner
// badge stays in its corner.
TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrenAnchored) {
  RectTransform* badge = ui.Element("badge", panel, {}, {20, 20});
  badge->SetAnchorMin({1, 1});
  badge->SetAnchorMax({1, 1});
  badge->SetAnchoredPosition({-10, -10});
  RectTransform* dot = ui.Element("dot", badge, {}, {4, 4});
  dot->SetAnchorMin({0, 0});
  dot->SetAnchorMax({0, 0});
  dot->SetAnchoredPosition({2, 2});
  const Vector3 dotBefore = dot->transform().position();

  panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
  ExpectNear(badge->anchoredPosition(), {-10, -10});
  // The right edge is now at 300, so x is 300 - 10 = 290; the height is unchanged, so y is 150 -
  // 10 = 140.
  ExpectNear(Local(badge), {290, 140});
  ExpectNear(dot->anchoredPosition(), {2, 2});
  // The dot's place in the badge is unchanged, so it moves by the same 100 as the badge, half of
  // the 200 added to the width.
  EXPECT_NEAR(dot->transform().position().x, dotBefore.x + 100, 1e-3);
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRectangle) {
  RectTransform* r = ui.Element("r", panel, {30, 0}, {100, 50});
  r->SetPivot({0, 0.5f});
  ExpectNear(r->anchoredPosition(), {30, 0});
  // The left edge was at 30 - 50 = -20 in the panel and is now at 30.
  EXPECT_EQ(r->rect(), (Rect{0, -25, 100, 50}));
}

TEST_F(RectTransformTest, RootOverlayCanvasFollowsTheScreen) {
  auto* canvasRect = ui.canvas->GetComponent<RectTransform>();
  RectTransform* corner = ui.Element("corner", ui.canvas, {}, {10, 10});
  corner->SetAnchorMin({0, 1});
  corner->SetAnchorMax({0, 1});
  corner->SetAnchoredPosition({5, -5});
  ui.world.Step();
  EXPECT_EQ(canvasRect->rect().size(), (Vector2{800, 600}));
  EXPECT_EQ(corner->transform().position(), (Vector3{5, 595, 0}));

  // The new size takes effect at the next step; the corner stays 5 below the top, 768 - 5 = 763.
  ui.feed.SetScreenSize(1024, 768);
  ui.world.Step();
  EXPECT_EQ(canvasRect->rect().size(), (Vector2{1024, 768}));
  EXPECT_EQ(corner->transform().position(), (Vector3{5, 763, 0}));

  ui.canvas->SetScaleFactor(2);
  EXPECT_EQ(canvasRect->rect().size(), (Vector2{512, 384}));
  // No step is needed after a scale change. Two pixels per unit make the offset of 5 units 10
  // pixels, so y is 768 - 10 = 758.
  EXPECT_EQ(corner->transform().position(), (Vector3{10, 758, 0}));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointUndoesScaleRotationAndTheCamera) {
  RectTransform* knob = ui.Element("knob", panel, {100, 0}, {80, 80});
  knob->transform().SetLocalScale({2, 2, 1});
  knob->transform().SetLocalEulerZ(90);
  // The knob's centre is at screen (500, 300); its local x now points up.
  auto local = knob->ScreenPointToLocalPoint({500, 340}, nullptr);
  ASSERT_TRUE(local);
  // 40 pixels up, halved by the scale of 2, is 20 along the local x.
  ExpectNear(*local, {20, 0});
  // Half of 80 scaled by 2 reaches 80 pixels from the centre, so the edge is at y 380.
  EXPECT_TRUE(knob->ContainsScreenPoint({500, 379}, nullptr));
  EXPECT_FALSE(knob->ContainsScreenPoint({500, 381}, nullptr));

  GameObject* camObject = ui.world.scene().CreateObject("cam");
  camObject->transform().SetPosition({1000, 1000, -10});
  auto* camera = camObject->AddComponent<Camera>();
  camera->orthographicSize = 300;  // one world unit per pixel on 800 x 600
  RectTransform* plate = ui.Element("plate", ui.canvas, {}, {10, 10});
  plate->transform().SetParent(nullptr);
  plate->transform().SetPosition({1010, 990, 0});
  local = plate->ScreenPointToLocalPoint({412, 288}, camera);
  ASSERT_TRUE(local);
  // The point is (12, -12) from the screen centre, so it is world (1012, 988), which is (2, -2)
  // from the plate.
  ExpectNear(*local, {2, -2});
}

}  // namespace
}  // namespace engine
