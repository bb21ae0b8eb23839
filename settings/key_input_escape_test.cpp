/*
 * Checks which panels Escape hides and shows, and that tooltips are hidden through their
 * container. Make turns a row of flags into real scene objects and Flags turns them back, so a
 * table row reads as the state before and after the walk.
 */
#include "settings/key_input_escape.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "testing/world.h"

namespace game {
namespace {

// Panels are written as a row of shown (1) and hidden (0) flags; "-" is a
// panel missing from the scene.
class EscapeWalkTest : public ::testing::Test {
 protected:
  // A missing panel still takes its place as a null entry, so a character's position is the
  // panel's index in the list.
  PanelList Make(const std::string& flags, const char* prefix) {
    PanelList panels;
    for (size_t i = 0; i < flags.size(); ++i) {
      if (flags[i] == '-') {
        panels.emplace_back(nullptr);
        continue;
      }
      engine::GameObject* o = world.scene().CreateObject(prefix + std::to_string(i));
      o->SetActive(flags[i] == '1');
      panels.emplace_back(o);
    }
    return panels;
  }
  static std::string Flags(const PanelList& panels) {
    std::string flags;
    // This reads the panel's own flag, which stays set even when a parent is hidden.
    for (const auto& p : panels) flags += !p ? '-' : p->activeSelf() ? '1' : '0';
    return flags;
  }
  testkit::World world;
};

TEST_F(EscapeWalkTest, ClosesTheOpenPanelOrTheMainMenu) {
  struct Case {
    const char* what;
    const char* arayuz;
    const char* anaMenu;
    bool closeBoth;
    const char* arayuzAfter;
    const char* anaMenuAfter;
  };
  // In the row "-01" the missing first panel rules out closing both. Panel 2 is hidden, there is
  // no panel 0 to bring back, and the walk ends before it touches the main menu.
  const Case cases[] = {
      {"interface and main menu both up close together", "110", "11", true, "110", "11"},
      {"the first open panel closes, the first comes back", "0011", "01", false, "1001", "01"},
      {"the first panel alone stays", "100", "01", false, "100", "01"},
      {"nothing open: the main menu closes", "000", "11", false, "000", "00"},
      {"missing panels are passed over", "-01", "1-", false, "-00", "1-"},
      {"no panels at all", "", "", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelList arayuz = Make(c.arayuz, "arayuz"), anaMenu = Make(c.anaMenu, "anamenu");
    EXPECT_EQ(WalkPanelsOnEscape(arayuz, anaMenu), c.closeBoth);
    EXPECT_EQ(Flags(arayuz), c.arayuzAfter);
    EXPECT_EQ(Flags(anaMenu), c.anaMenuAfter);
  }
}

TEST_F(EscapeWalkTest, TooltipsAreHidden) {
  engine::GameObject* container = world.scene().CreateObject("Tooltip Container");
  PanelList tips;
  for (int i = 0; i < 3; ++i) tips.emplace_back(world.scene().CreateObject("tip", &container->transform()));
  HideTooltips(world.scene());
  EXPECT_EQ(Flags(tips), "000");
  // Only the children are hidden; a hidden container could not be found by the next call.
  EXPECT_TRUE(container->activeSelf());

  container->SetActive(false);
  tips[0]->SetActive(true);
  HideTooltips(world.scene());
  EXPECT_EQ(Flags(tips), "100") << "a hidden container is not found";
}

}  // namespace
}  // namespace game
