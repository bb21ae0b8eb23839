/*
 * Sends events through GameManager::SonOLayYazdir in a full game fixture and checks where they end
 * up: the popup, the settings store and the panel. Time passes through RunFor, so the popup's wait
 * needs no real delay.
 */
#include "core/logbook.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

class LogbookTest : public testing::Test {
 protected:
  Logbook& logbook() { return *game_.gm().GetComponent<Logbook>(); }
  // Found as the text's parent, the same way the logbook finds it.
  engine::GameObject& popup() { return logbook().SonOlaylarText->transform().parent()->gameObject(); }
  testkit::GameFixture game_;
};

TEST_F(LogbookTest, AnEventShowsInThePopupAndBecomesTheNewestLine) {
  game_.gm().SonOLayYazdir("Sunk a pirate");
  EXPECT_TRUE(popup().activeSelf());
  EXPECT_EQ(logbook().SonOlaylarText->text, "Sunk a pirate");
  const std::string newest = game_.prefs().GetString("seyirdefter0");
  // The time of the event is not fixed here, so only the parts around it are compared.
  EXPECT_TRUE(newest.starts_with("<color=yellow>[")) << newest;
  EXPECT_TRUE(newest.ends_with("]</color>  Sunk a pirate")) << newest;
  EXPECT_EQ(logbook().SeyirDefteriText[0]->text, newest);
  EXPECT_EQ(logbook().SeyirDefteriText[1]->text, "");
}

TEST_F(LogbookTest, FortyOneEventsKeepTheLastFortyInThePanel) {
  for (int event = 1; event <= 41; ++event) game_.gm().SonOLayYazdir("event " + std::to_string(event));
  EXPECT_TRUE(logbook().SeyirDefteriText[0]->text.ends_with("  event 41"));
  // Index 39 holds event 41 - 39 = 2; event 1 has dropped out. The counter below is not limited to
  // the forty lines.
  EXPECT_TRUE(logbook().SeyirDefteriText[39]->text.ends_with("  event 2"));
  EXPECT_EQ(logbook().sonOlaySayac, 41);
}

TEST_F(LogbookTest, TheNewestEventKeepsThePopupOpenForItsOwnFiveSeconds) {
  game_.gm().SonOLayYazdir("first");
  game_.RunFor(3.0);
  game_.gm().SonOLayYazdir("second");
  // Now at 7.9 s: the first wait ended at 5 s, the second is due at 8 s, and the next 0.2 s passes
  // it.
  game_.RunFor(4.9);
  EXPECT_TRUE(popup().activeSelf()) << "the first event's wait has ended but a newer one is shown";
  EXPECT_EQ(logbook().SonOlaylarText->text, "second");
  game_.RunFor(0.2);
  EXPECT_FALSE(popup().activeSelf());
}

TEST_F(LogbookTest, StoredLinesFillThePanelOfTheNextRun) {
  testkit::GameFixture later([](engine::SettingsStore& store) {
    store.SetString("seyirdefter0", "newest from before");
    store.SetString("seyirdefter39", "oldest from before");
  });
  Logbook& panel = *later.gm().GetComponent<Logbook>();
  panel.SeyirDefteriDoldur();
  EXPECT_EQ(panel.SeyirDefteriText[0]->text, "newest from before");
  // Its key was never stored, so the gap between the two lines reads as empty.
  EXPECT_EQ(panel.SeyirDefteriText[20]->text, "");
  EXPECT_EQ(panel.SeyirDefteriText[39]->text, "oldest from before");
}

}  // namespace
}  // namespace game
