/*
 * Checks that a scroll view and its linked bar pass values to each other, and that stepping and
 * clamping apply.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui_scroll.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

TEST(Scroll, ViewAndScrollbarFollowEachOther) {
  testkit::UiScene ui;
  auto* view = ui.Make<ScrollRect>("chat", ui.canvas, {0, 0});
  auto* bar = ui.Make<Scrollbar>("bar", view, {0, 0});
  view->SetVerticalNormalizedPosition(0.75f);
  view->SetVerticalScrollbar(bar);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  std::vector<Vector2> heard;
  view->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });

  view->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  bar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.25f);
  view->SetNormalizedPosition({-2, 3});
  EXPECT_EQ(view->normalizedPosition(), (Vector2{0, 1})) << "clamped to the ends";
  // The bar's change is heard once, with no echo; the earlier 0.75 came before the listener was
  // added.
  EXPECT_EQ(heard, (std::vector<Vector2>{{0, 0}, {0, 0.25f}, {0, 1}}));

  auto* other = ui.Make<Scrollbar>("other", view, {0, 0});
  view->SetVerticalScrollbar(other);
  // Linking gave other the view's position of 1, and the view stays there.
  bar->SetValue(0.5f);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1) << "a replaced bar no longer scrolls the view";
}

TEST(Scroll, ScrollbarStepsAndSize) {
  testkit::UiScene ui;
  auto* bar = ui.Make<Scrollbar>("bar", ui.canvas, {0, 0});
  bar->SetNumberOfSteps(5);
  bar->SetValue(0.3f);
  // Five steps lie at 0, 0.25, 0.5, 0.75 and 1; 0.25 is nearest to 0.3.
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  bar->SetValue(7);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  bar->SetSize(1.5f);
  EXPECT_FLOAT_EQ(bar->size(), 1);
}

}  // namespace
}  // namespace engine
