/*
 * Checks which graphics a raycast at a screen point returns, and in which order. The tests build
 * elements on canvases, then compare the names found at a point, front to back, with a list; an
 * empty list means nothing was hit. Screen points count from the bottom-left corner, while
 * elements are placed from the canvas centre, so an element at (0, 0) sits under (400, 300).
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

constexpr Vector2 kCentre{400, 300};

class UiRaycastTest : public ::testing::Test {
 protected:
  testkit::UiScene ui;
};

TEST_F(UiRaycastTest, FindsTheGraphicsUnderThePoint) {
  // Covers x 350 to 450 and y 280 to 320 on screen, so (450, 320) is its corner and x 451 is just
  // outside.
  ui.Make<Image>("button", ui.canvas, {0, 0}, {100, 40});
  // Labels take clicks only when made to.
  ui.Make<Text>("label", ui.canvas, {100, 0}, {60, 20})->raycastTarget = true;
  ui.Make<Text>("caption", ui.canvas, {-100, 0}, {60, 20});
  EXPECT_EQ(ui.NamesAt({300, 305}), Names{}) << "a caption is passed over";
  EXPECT_EQ(ui.NamesAt(kCentre), Names{"button"});
  EXPECT_EQ(ui.NamesAt({450, 320}), Names{"button"}) << "the edge belongs to the element";
  EXPECT_EQ(ui.NamesAt({451, 300}), Names{});
  EXPECT_EQ(ui.NamesAt({500, 305}), Names{"label"});
}

TEST_F(UiRaycastTest, WhatTheRayTestPassesOver) {
  struct Case {
    const char* what;
    std::function<void(testkit::UiScene&, Image&)> change;
  };
  const Case cases[] = {
      {"inactive object", [](testkit::UiScene&, Image& i) { i.gameObject().SetActive(false); }},
      {"inactive parent",
       [](testkit::UiScene&, Image& i) { i.transform().parent()->gameObject().SetActive(false); }},
      {"disabled image", [](testkit::UiScene&, Image& i) { i.SetEnabled(false); }},
      {"not a raycast target", [](testkit::UiScene&, Image& i) { i.raycastTarget = false; }},
      {"disabled root canvas", [](testkit::UiScene& ui, Image&) { ui.canvas->SetEnabled(false); }},
      {"disabled raycaster",
       [](testkit::UiScene&, Image& i) {
         i.transform().parent()->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
       }},
      {"disabled nested canvas",
       [](testkit::UiScene&, Image& i) { i.transform().parent()->gameObject().GetComponent<Canvas>()->SetEnabled(false); }},
      {"nested canvas without a raycaster of its own",
       [](testkit::UiScene& ui, Image& i) {
         // The outer canvas is not expected to pick up the target in its place.
         ui.world.scene().DestroyImmediate(i.transform().parent()->gameObject().GetComponent<GraphicRaycaster>());
       }},
      {"a parent's group that lets rays pass",
       [](testkit::UiScene&, Image& i) {
         i.transform().parent()->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case, hiding the fixture's, so one change cannot affect the next.
    testkit::UiScene ui;
    Canvas* nested = ui.MakeCanvas("nested", &ui.canvas->transform());
    auto* image = ui.Make<Image>("target", nested, {0, 0});
    // Shows the target is hit before the change, so the empty result below comes from the change
    // alone.
    ASSERT_EQ(ui.NamesAt(kCentre), Names{"target"});
    c.change(ui, *image);
    EXPECT_EQ(ui.NamesAt(kCentre), Names{});
  }
}

TEST_F(UiRaycastTest, TopmostFirst) {
  Canvas* popup = ui.MakeCanvas("popup");
  popup->sortingOrder = 5;
  ui.Make<Image>("dialog", popup, {0, 0});
  auto* back = ui.Make<Image>("back", ui.canvas, {0, 0});
  ui.Make<Image>("child", back, {0, 0});
  ui.Make<Image>("front", ui.canvas, {10, 0});
  // Drawn later than the first canvas at the same order, so above it.
  ui.Make<Image>("later", ui.MakeCanvas("later canvas"), {0, 10});

  GameObject* camObject = ui.world.scene().CreateObject("cam");
  camObject->transform().SetPosition({0, 0, -10});
  auto* camera = camObject->AddComponent<Camera>();
  Canvas* world = ui.MakeCanvas("world");
  world->renderMode = RenderMode::WorldSpace;
  world->worldCamera = camera;
  world->transform().SetPosition({0, 0, 0});  // made as an overlay, it had been fitted to the screen
  world->transform().SetLocalScale({1, 1, 1});
  ui.Make<Image>("sign", world, {0, 0}, {2, 2});

  // Order 5 puts dialog first. Among the overlay canvases left at the default order, the later one
  // wins; within a canvas a later sibling is above an earlier one, and a child above its parent.
  // The world-space sign comes last.
  EXPECT_EQ(ui.NamesAt(kCentre), (Names{"dialog", "later", "front", "child", "back", "sign"}));

  // Takes child along, so both now precede front; order -1 drops dialog below the other overlays
  // but still above the world-space sign.
  back->transform().SetAsLastSibling();
  popup->sortingOrder = -1;
  EXPECT_EQ(ui.NamesAt(kCentre), (Names{"later", "child", "back", "front", "dialog", "sign"}));
}

TEST_F(UiRaycastTest, DestroyedGraphicsLeaveTheTest) {
  auto* image = ui.Make<Image>("gone", ui.canvas, {0, 0});
  Destroy(&image->gameObject());
  EXPECT_EQ(ui.NamesAt(kCentre), Names{"gone"}) << "until the end of the frame";
  ui.world.Step();
  EXPECT_EQ(ui.NamesAt(kCentre), Names{});
}

}  // namespace
}  // namespace engine
