/*
 * Checks that a drop-down notifies on real changes only, clamps its value and keeps its caption in
 * step. The fixture builds one drop-down with a text and an icon as its caption and records in
 * heard each value its listener gets, so the tests can compare the whole sequence of
 * notifications.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui_dropdown.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

class DropdownTest : public ::testing::Test {
 protected:
  DropdownTest() {
    dropdown = ui.Make<Dropdown>("language", ui.canvas, {0, 0});
    caption = ui.Make<Text>("Label", dropdown, {0, 0});
    icon = ui.Make<Image>("Icon", dropdown, {0, 0});
    dropdown->captionText = caption;
    dropdown->captionImage = icon;
    dropdown->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
  }
  testkit::UiScene ui;
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  Image* icon = nullptr;
  std::vector<int> heard;
};

TEST_F(DropdownTest, SettingTheValueNotifiesAndShowsTheOption) {
  dropdown->AddOptions({"English", "Türkçe", "Italiano"});
  EXPECT_EQ(caption->text, "English");
  dropdown->SetValue(1);
  EXPECT_EQ(heard, (std::vector<int>{1}));
  EXPECT_EQ(caption->text, "Türkçe");
  dropdown->SetValue(1);
  EXPECT_EQ(heard, (std::vector<int>{1})) << "the same option again is no change";
  // With three options 9 becomes 2 and -4 becomes 0; both differ from the value before, so both
  // are heard.
  dropdown->SetValue(9);
  dropdown->SetValue(-4);
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 0})) << "out of range is clamped to the list";
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(caption->text, "Italiano");
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DropdownTest, EmptyListAndEditedOptions) {
  dropdown->SetValue(3);
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_TRUE(heard.empty()) << "without options nothing happens";

  dropdown->AddOptions(std::vector<Dropdown::OptionData>{{"Low", Sprite("q_low")}, {"High", Sprite{}}});
  EXPECT_EQ(icon->sprite, Sprite("q_low"));
  EXPECT_TRUE(icon->enabled());
  dropdown->SetValue(1);
  EXPECT_FALSE(icon->enabled()) << "no image, no caption image";

  // A direct edit of options leaves the caption alone until the refresh below.
  dropdown->options[1].text = "Ultra";
  EXPECT_EQ(caption->text, "High");
  dropdown->RefreshShownValue();
  EXPECT_EQ(caption->text, "Ultra");

  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text, "");
  // The 1 comes from SetValue above; going back to 0 in ClearOptions is silent.
  EXPECT_EQ(heard, (std::vector<int>{1}));
}

}  // namespace
}  // namespace engine
