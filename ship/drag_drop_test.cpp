/*
 * Drags an icon across the game canvas with simulated mouse input and checks the shared floating
 * icon: its picture, its position and whether it is shown. Input takes effect when a frame runs,
 * so each mouse step is followed by one. Positions after a move are compared with the position
 * just before it, which tests the distance moved and not the starting point. The tests cover a
 * full drag, the menu lock changing during a drag and the dragged icon being disabled halfway.
 */
#include "ship/drag_drop.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// A materials-menu icon and a hotbar slot on the game canvas, dragged with
// the mouse through the engine's pointer events.
class DragDropTest : public ::testing::Test {
 protected:
  DragDropTest() {
    EXPECT_TRUE(game.ConnectWithShip());
    GameManager& gm = game.gm();
    canvas = gm.oyunicicanvas.get();
    canvas->SetActive(true);
    icon = Make("Malzeme3", {-300, -200})->AddComponent<DragDrop>();
    icon->itemID = 3;
    icon->canvas = canvas->GetComponent<engine::Canvas>();
    Make("Slot7", {300, -200})->AddComponent<ItemSlot>()->hangiSlot = 7;
    // These frames let the new icon's Start find the floating icon before a test begins to drag.
    game.RunFrames(2);
    floating = gm.tasinabilirMalzemeIcon.get();
    // Read before any drag, as the place the icon must return to.
    rest = floating->GetComponent<engine::RectTransform>()->anchoredPosition();
  }

  engine::GameObject* Make(const std::string& name, engine::Vector2 at) {
    engine::GameObject* o = game.scene().CreateObject(name, &canvas->transform());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({60, 60});
    rect->SetAnchoredPosition(at);
    // The Image gives the pointer's rays something to hit.
    o->AddComponent<engine::Image>();
    return o;
  }
  // The pointer is given in screen pixels and the icons are placed from the canvas centre, so the
  // icon at {-300, -200} lies under Centre() plus that offset. The tests count one canvas unit for
  // a pixel.
  engine::Vector2 Centre() {
    return {static_cast<float>(game.scene().input().screenWidth()) / 2,
            static_cast<float>(game.scene().input().screenHeight()) / 2};
  }
  // The mouse goes down over the icon, then moves by `by` in steps.
  void DragFromIcon(engine::Vector2 by) {
    const engine::Vector2 start = Centre() + engine::Vector2{-300, -200};
    game.input().MoveMouse(start);
    game.input().PressMouseButton(0);
    game.RunFrames(1);
    // Moving in four steps yields several drag events: for {200, 40} the pointer moves {50, 10} a
    // frame. The button stays down at the end, so a test can look at the drag before calling
    // Release.
    for (int step = 1; step <= 4; ++step) {
      game.input().MoveMouse(start + by * (static_cast<float>(step) / 4));
      game.RunFrames(1);
    }
  }
  void Release() {
    game.input().ReleaseMouseButton(0);
    game.RunFrames(1);
  }
  engine::Vector2 FloatingAt() { return floating->GetComponent<engine::RectTransform>()->anchoredPosition(); }
  const engine::CanvasGroup& Group() { return *floating->GetComponent<engine::CanvasGroup>(); }

  testkit::GameFixture game;
  engine::GameObject* canvas = nullptr;
  DragDrop* icon = nullptr;
  engine::GameObject* floating = nullptr;
  engine::Vector2 rest;
};

TEST_F(DragDropTest, TheFloatingIconFollowsTheDragWithTheMaterialsPictureAndLetsRaysThrough) {
  // Makes sure that the icon is the front object under the pointer; otherwise the press would
  // start no drag of it.
  ASSERT_EQ(game.scene().eventSystem().RaycastAll(Centre() + engine::Vector2{-300, -200}).front().gameObject.get(),
            &icon->gameObject());
  DragFromIcon({200, 40});
  EXPECT_TRUE(icon->dragging);
  EXPECT_TRUE(floating->activeSelf());
  EXPECT_EQ(floating->GetComponent<engine::Image>()->sprite, game.gm().malzemelerSprite[3]);
  EXPECT_EQ(Group().alpha, 0.8f);
  EXPECT_FALSE(Group().blocksRaycasts);
  const engine::Vector2 before = FloatingAt();
  // DragFromIcon stopped at an offset of {200, 40} from the icon's start. Going on to {230, 40} is
  // a move of {30, 0}.
  game.input().MoveMouse(Centre() + engine::Vector2{-300 + 230, -200 + 40});
  game.RunFrames(1);
  EXPECT_EQ(FloatingAt(), (before + engine::Vector2{30, 0}));
  // The icon has hotbarIDyerlesti at -1, so the release puts the floating icon back without
  // emptying a slot.
  Release();
  EXPECT_FALSE(icon->dragging);
  EXPECT_FALSE(floating->activeSelf());
  EXPECT_EQ(FloatingAt(), rest);
  EXPECT_EQ(Group().alpha, 1);
  EXPECT_TRUE(Group().blocksRaycasts);
}

TEST_F(DragDropTest, TheLockAsItWasWhenTheDragBeganHoldsForTheWholeDrag) {
  // Set before the button goes down, so the drag takes its copy of the lock as closed.
  game.gm().bilgisayarMenuKilit = true;
  DragFromIcon({200, 0});
  EXPECT_FALSE(icon->dragging);
  EXPECT_FALSE(floating->activeSelf()) << "locked: no floating icon";
  // The button is still down and the copy stays closed, so further moves do nothing.
  game.gm().bilgisayarMenuKilit = false;
  game.input().MoveMouse(Centre() + engine::Vector2{0, -200});
  game.RunFrames(1);
  EXPECT_FALSE(floating->activeSelf()) << "unlocking mid-drag does not start it";
  // Ends the locked drag. The next press begins a new one, which reads the lock again and finds it
  // open.
  Release();

  DragFromIcon({200, 0});
  game.gm().bilgisayarMenuKilit = true;
  const engine::Vector2 before = FloatingAt();
  // From an offset of 200 to one of 250 is a move of 50, which the open copy still lets through.
  game.input().MoveMouse(Centre() + engine::Vector2{-300 + 250, -200});
  game.RunFrames(1);
  EXPECT_EQ(FloatingAt(), (before + engine::Vector2{50, 0})) << "locking mid-drag does not stop it";
  Release();
  // The release cleans up although the menu is locked by now, since the end of the drag tests the
  // copy as well.
  EXPECT_FALSE(floating->activeSelf());
}

TEST_F(DragDropTest, ClosingTheMenuMidDragPutsTheFloatingIconBack) {
  DragFromIcon({200, 0});
  ASSERT_TRUE(floating->activeSelf());
  // Disabling the object reaches OnDisable while the mouse button is still held.
  icon->gameObject().SetActive(false);
  EXPECT_FALSE(icon->dragging);
  EXPECT_FALSE(floating->activeSelf());
  EXPECT_EQ(FloatingAt(), rest);
  EXPECT_TRUE(Group().blocksRaycasts);
  // The late release finds the drag already over and must not show the floating icon again.
  Release();
  EXPECT_FALSE(floating->activeSelf());
}

}  // namespace
}  // namespace game
