/*
 * Drives a real slider in a test scene and checks both what it stores and what its listener hears;
 * the fixture collects the notifications in one list, in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui_slider.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    slider = ui.Make<Slider>("volume", ui.canvas, {0, 0});
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  testkit::UiScene ui;
  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedWhenWhole) {
  struct Case {
    const char* what;
    float min, max;
    bool whole;
    float set;
    float value;
  };
  const Case cases[] = {
      {"inside", 0, 100, false, 42.5f, 42.5f},
      {"below", 0, 100, false, -3, 0},
      {"above", 0, 100, false, 150, 100},
      {"whole, half rounds to even", 0, 100, true, 42.5f, 42},
      {"whole, half rounds to even upwards", 0, 100, true, 43.5f, 44},
      {"whole, clamped before rounding", 0.4f, 10, true, 0, 0},
      {"not a number", 10, 20, false, std::nanf(""), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rounding is switched off and the range widened first, so the previous case's limits can't
    // bend this one's; the lower bound then moves while the upper is still 1000.
    slider->SetWholeNumbers(false);
    slider->SetMinValue(-1000);
    slider->SetMaxValue(1000);
    slider->SetValueWithoutNotify(-999);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
  }
}

TEST_F(SliderTest, CodeChangesNotifyOnceAndOnlyOnChange) {
  slider->SetMaxValue(100);
  slider->SetValue(80);
  slider->SetValue(80);
  // Clamped to 100, which differs from 80, so it is heard as 100; the repeated 80 before it and
  // the silent 10 after it add nothing.
  slider->SetValue(250);
  slider->SetValueWithoutNotify(10);
  EXPECT_EQ(heard, (std::vector<float>{80, 100}));
  slider->SetMinValue(20);  // the value 10 falls out of the range
  EXPECT_EQ(heard, (std::vector<float>{80, 100, 20}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  // 20 + (100 - 20) * 0.5 = 60.
  slider->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 60);
}

}  // namespace
}  // namespace engine
