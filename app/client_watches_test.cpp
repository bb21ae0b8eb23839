/*
 * Runs a front end built on ClientWatches() over the fixture's scene and checks the text it
 * prints. A test connects with a ship, changes something on the server or straight in the client's
 * objects, runs frames, and takes the lines printed since the last look. Lines follow changes of
 * state, so where a test wants only the effect of its own change it first runs a frame and throws
 * away what the starting state printed.
 */
#include "app/client_watches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/test_lines.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "testing/game/game_fixture.h"

namespace app {
namespace {

// The front end on the real scene, as the program runs it, with the
// scripted server on the other end.
class ClientWatchesTest : public testing::Test {
 protected:
  // Steps the game one frame at a time so that both front-end hooks run around every frame; a
  // single RunFrames(count) would hide the states in between.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      frontEnd.BeforeFrame();
      game.RunFrames(1);
      frontEnd.AfterFrame();
    }
  }
  std::vector<std::string> Lines() { return TakeLines(out); }
  bool Printed(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The order matters: frontEnd is built from game.scene() and out, and members are destroyed in
  // reverse, so both outlive it.
  testkit::GameFixture game;
  std::ostringstream out;
  FrontEnd frontEnd{game.scene(), out, ClientWatches()};
};

TEST_F(ClientWatchesTest, TheShipsDestinationAndWhereItStandsOrThatItSails) {
  ASSERT_TRUE(game.ConnectWithShip([](game::Player& ship) {
    ship.transform().SetPosition({120, 80, 0});
    ship.hiz.Set(60);
  }));
  Frames(1);
  EXPECT_TRUE(Printed(Lines(), "ship: 120, 80"));

  // The route ends on the centre of the destination's cell.
  game.OnServer(*game.gm().MyShip)->gidileceksonkonum.Set({300.4f, 99.6f, 0});
  Frames(2);
  std::vector<std::string> lines = Lines();
  // Coordinates print as rounded whole numbers: 300.4 gives 300 and 99.6 gives 100, where cutting
  // off would give 99.
  EXPECT_TRUE(Printed(lines, "destination: 300, 100")) << testing::PrintToString(lines);
  EXPECT_TRUE(Printed(lines, "ship: sailing")) << testing::PrintToString(lines);
  Frames(300);
  lines = Lines();
  // Only the last line counts here: once the ship has stopped, its resting place must replace
  // "sailing" and nothing may follow it.
  EXPECT_EQ(lines.back(), "ship: 312, 88") << testing::PrintToString(lines);
}

TEST_F(ClientWatchesTest, LogbookPopupAndTheLinesOnceThePanelIsOpen) {
  ASSERT_TRUE(game.ConnectWithShip());
  Frames(1);
  Lines();
  game.gm().SonOLayYazdir("<color=yellow>Kraken</color> sunk");
  Frames(1);
  std::vector<std::string> lines = Lines();
  EXPECT_TRUE(Printed(lines, "logbook popup: Kraken sunk")) << testing::PrintToString(lines);
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("logbook 1:"); }))
      << "the panel of lines is closed";

  auto* logbook = game.gm().GetComponent<game::Logbook>();
  // The parent of the first text is the panel that holds the lines; it is opened before the lines
  // are filled in, as they print only while it is active.
  logbook->SeyirDefteriText[0]->transform().parent()->gameObject().SetActive(true);
  logbook->SeyirDefteriDoldur();
  Frames(1);
  lines = Lines();
  ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) {
    // Only the two ends are compared, which leaves open what the logbook writes between the number
    // and the message.
    return l.starts_with("logbook 1: ") && l.ends_with("Kraken sunk");
  })) << testing::PrintToString(lines);
}

TEST_F(ClientWatchesTest, TheTargetPanelWithNameAndHealth) {
  ASSERT_TRUE(game.ConnectWithShip());
  game::Player* other = game.SpawnOtherShip({40, 0, 0}, [](game::Player& ship) {
    ship.oyuncuadi.Set("Kaptan");
  });
  ASSERT_TRUE(other);
  // The panel copies the target's own health bar.
  auto* bar = other->transform().Find("OyuncuCanvas/OyuncuAdBilgileri/Slider")->gameObject().GetComponent<engine::Slider>();
  bar->SetMaxValue(20000);
  bar->SetValue(12345);
  game.gm().SelectShip(&other->gameObject());
  Frames(60);
  const std::vector<std::string> lines = Lines();
  // The dot groups thousands, so 12345 of 20000 prints as 12.345/20.000.
  EXPECT_TRUE(Printed(lines, "target: Kaptan 12.345/20.000")) << testing::PrintToString(lines);
}

TEST_F(ClientWatchesTest, TheQuitPanelWithItsCountdown) {
  ASSERT_TRUE(game.ConnectWithShip());
  engine::GameObject& panel = game.gm().OyundanCikmaSayacText->transform().parent()->gameObject();
  // Points the manager at the countdown text's own parent, so that the object switched on and off
  // below is the one it holds as its quit panel.
  game.gm().oyunuKapatArayuzObje = &panel;
  panel.SetActive(false);
  // Lets the closed state print and be dropped, because the checks below compare the whole output
  // and not just one line of it.
  Frames(2);
  Lines();
  panel.SetActive(true);
  game.gm().OyundanCikmaSayacText->text = "15";
  Frames(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"quit panel: 15"}));
  panel.SetActive(false);
  Frames(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"quit panel: -"}));
}

}  // namespace
}  // namespace app
