/*
 * Drives simulated mouse input through a UI scene frame by frame and checks which pointer events
 * reach which element, and in what order. The fixture puts a probe on an image; its helpers queue
 * mouse input on the feed, and nothing is dispatched until the world steps. Probes append to one
 * journal shared with the fixture, so events from several elements land in a single sequence,
 * which a test drains with Take before the part it wants to check. The button and toggle tests
 * look at listener calls instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui_graphics.h"
#include "engine/ui_handlers.h"
#include "engine/ui_selectable.h"
#include "testing/probe.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

using testkit::Journal;

// Writes "<object>.<event>" for every pointer event it gets.
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
 public:
  explicit PointerProbe(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& data) override {
    Note("Drag");
    lastDrag = data.position;
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  // Names the dragged object too, so a drop of item on slot reads slot.Drop:item.
  void OnDrop(PointerEventData& data) override { Note("Drop:" + data.pointerDrag->name()); }
  void OnScroll(PointerEventData& data) override { Note("Scroll:" + std::to_string(static_cast<int>(data.scrollDelta.y))); }
  Vector2 lastDrag;

 private:
  void Note(const std::string& event) { journal_->push_back(name() + "." + event); }
  std::shared_ptr<Journal> journal_;
};

class PointerTest : public ::testing::Test {
 protected:
  PointerProbe* Probed(const std::string& name, Vector2 at) {
    auto* image = ui.Make<Image>(name, ui.canvas, at);
    return image->gameObject().AddComponent<PointerProbe>(journal);
  }
  // Screen points of elements placed at (x, y) from the canvas centre.
  static Vector2 At(float x, float y) { return {400 + x, 300 + y}; }
  void MoveTo(Vector2 p) {
    ui.feed.MoveMouse(p);
    ui.world.Step();
  }
  // The move and the button change are queued together and handled in one Step, so the press lands
  // at p without a frame of hovering first.
  void Press(Vector2 p) {
    ui.feed.MoveMouse(p);
    ui.feed.PressMouseButton(0);
    ui.world.Step();
  }
  void Release(Vector2 p) {
    ui.feed.MoveMouse(p);
    ui.feed.ReleaseMouseButton(0);
    ui.world.Step();
  }
  // Empties the journal in place because the probes hold the same object; each call returns what
  // came since the previous one.
  Journal Take() {
    Journal out = *journal;
    journal->clear();
    return out;
  }
  testkit::UiScene ui;
  // Declared after ui and so destroyed first, but the probes share ownership, so they can still
  // write while the scene is torn down.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(PointerTest, PressAndReleaseOnOneElementIsAClick) {
  Probed("slot", {0, 0});
  Press(At(10, 10));
  // Down comes before Enter: a press in the same frame as the move is sent before the hover
  // change.
  EXPECT_EQ(Take(), (Journal{"slot.Down", "slot.Enter"}));
  Release(At(12, 10));
  EXPECT_EQ(Take(), (Journal{"slot.Up", "slot.Click"}));
  MoveTo(At(300, 0));
  EXPECT_EQ(Take(), (Journal{"slot.Exit"}));
}

TEST_F(PointerTest, ReleasingElsewhereIsNoClick) {
  Probed("a", {0, 0});
  Probed("b", {200, 0});
  Press(At(0, 0));
  Take();
  ui.feed.MoveMouse(At(200, 0));
  ui.feed.ReleaseMouseButton(0);
  ui.world.Step();
  // The release is handled before the move, so no drag starts.
  EXPECT_EQ(Take(), (Journal{"a.Up", "a.Exit", "b.Enter"}));
}

TEST_F(PointerTest, DragStartsPastTheThresholdAndDropsOnTheElementUnderThePointer) {
  PointerProbe* item = Probed("item", {0, 0});
  Probed("slot", {200, 0});
  Press(At(0, 0));
  Take();
  // (5, 5) is about 7 pixels from the press and (20, 0) is 20, so the threshold lies between the
  // two.
  MoveTo(At(5, 5));
  EXPECT_EQ(Take(), Journal{}) << "within the drag threshold";
  MoveTo(At(20, 0));
  EXPECT_EQ(Take(), (Journal{"item.BeginDrag", "item.Drag"}));
  MoveTo(At(200, 0));
  // Hover changes are sent before the drag, and the drag still goes to item though the pointer is
  // over slot.
  EXPECT_EQ(Take(), (Journal{"item.Exit", "slot.Enter", "item.Drag"}));
  EXPECT_EQ(item->lastDrag, At(200, 0));
  Release(At(200, 0));
  EXPECT_EQ(Take(), (Journal{"item.Up", "slot.Drop:item", "item.EndDrag"}))
      << "pressed and dragged are one element, so a click would still count, but the release is on another";
}

TEST_F(PointerTest, TheWheelScrollsTheElementUnderThePointerInTheFrameItTurned) {
  Probed("list", {0, 0});
  MoveTo(At(0, 0));
  Take();
  ui.feed.Scroll({0, -1});
  ui.feed.Scroll({0, -1});
  ui.world.Step();
  EXPECT_EQ(Take(), Journal{"list.Scroll:-2"}) << "turns between two frames add up";
  ui.world.Step();
  EXPECT_EQ(Take(), Journal{}) << "the turn lasts one frame";
  MoveTo(At(300, 0));
  Take();
  ui.feed.Scroll({0, 1});
  ui.world.Step();
  EXPECT_EQ(Take(), Journal{}) << "nothing under the pointer";
}

TEST_F(PointerTest, EventsGoToTheNearestHandlerAbove) {
  Probed("panel", {0, 0});
  auto* panel = ui.world.scene().Find("Canvas/panel");
  ASSERT_TRUE(panel);
  // The icon lies over the panel and has no handlers of its own, so what it is hit by climbs to
  // the panel.
  ui.Make<Image>("icon", panel->GetComponent<RectTransform>(), {0, 0}, {20, 20});
  Press(At(0, 0));
  Release(At(0, 0));
  EXPECT_EQ(Take(), (Journal{"panel.Down", "panel.Enter", "panel.Up", "panel.Click"}));
}

TEST_F(PointerTest, PressingAButtonClicksItOnceAndOnlyWhenInteractable) {
  auto* button = ui.Make<Button>("ok", ui.canvas, {0, 0});
  button->gameObject().AddComponent<Image>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Press(At(0, 0));
  EXPECT_EQ(clicks, 0);
  Release(At(0, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.world.scene().eventSystem().currentSelectedGameObject(), &button->gameObject());

  button->interactable = false;
  Press(At(0, 0));
  Release(At(0, 0));
  EXPECT_EQ(clicks, 1);

  Press(At(300, 0));
  Release(At(300, 0));
  EXPECT_EQ(ui.world.scene().eventSystem().currentSelectedGameObject(), nullptr)
      << "a press beside every element clears the selection";
}

TEST_F(PointerTest, ToggleFlipsOnClick) {
  auto* toggle = ui.Make<Toggle>("sound", ui.canvas, {0, 0});
  toggle->gameObject().AddComponent<Image>();
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Press(At(0, 0));
  Release(At(0, 0));
  // The toggle started on, so one click turns it off.
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(false);
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetIsOn(false);
  // One false comes from the click and one from the last call. SetIsOn(false) on a toggle already
  // off changes nothing, and turning it on without notifying is not heard, yet makes the last call
  // a real change.
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace engine
