// The front end on the real scene with the connection manager and a
// scripted server: the screens a player opens, the connection line and the
// login status, read and worked through the generic commands alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/client_watches.h"
#include "app/front_end.h"
#include "app/test_lines.h"
#include "engine/camera.h"
#include "net/network_identity.h"
#include "sailing/grid_coordinates.h"
#include "testing/game/connection_fixture.h"

namespace app {
namespace {

class FrontEndSceneTest : public game::testing::ConnectionTest {
 protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    frontEnd.emplace(client.scene(), out, ClientWatches());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      script.Frame();
      frontEnd->BeforeFrame();
      client.Step();
      frontEnd->AfterFrame();
    }
  }
  // Runs the command and the frames it takes; the lines it printed.
  std::vector<std::string> Run(const std::string& line, int frames = 4) {
    frontEnd->Submit(line);
    Frames(frames);
    return TakeLines(out);
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool Refused(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("? "); });
  }
  void SignedIn() {
    server.answer = [this](game::ShipSignIn& ship) { server.Accept(ship); };
    Run("type KullaniciAdiText kaptan1");
    Run("type SifreText parola1");
    for (int frame = 0; frame < 600 && !Has(seen, "screen: game"); ++frame) {
      if (frame == 0) frontEnd->Submit("press GirisYapButon");
      Frames(1);
      for (std::string& line : TakeLines(out)) seen.push_back(line);
    }
    ASSERT_TRUE(Has(seen, "screen: game")) << testing::PrintToString(seen);
  }

  std::ostringstream out;
  std::optional<FrontEnd> frontEnd;
  std::vector<std::string> seen;
};

TEST_F(FrontEndSceneTest, RegistrationAndAccountPanelsOpenFromTheLoginPanelAndBack) {
  Frames(2);
  TakeLines(out);
  struct Case {
    std::string opener;
    std::string panel;
  };
  const Case cases[] = {{"KayitOlButon", "LoginCanvas/RegisterPlace"}, {"HesapAyarlariButon", "LoginCanvas/ReplacePlace"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(Refused(Run("press " + c.opener))) << c.opener;
    std::vector<std::string> screens = Run("screens");
    EXPECT_TRUE(Has(screens, "panel: " + c.panel)) << testing::PrintToString(screens);
    EXPECT_FALSE(Has(screens, "panel: LoginCanvas/LoginPlace")) << c.opener;
    EXPECT_FALSE(Refused(Run("press " + c.panel + "/GeriButon")));
    screens = Run("screens");
    EXPECT_TRUE(Has(screens, "panel: LoginCanvas/LoginPlace")) << testing::PrintToString(screens);
  }
}

TEST_F(FrontEndSceneTest, TheSavedLoginsShowOnRequest) {
  Join();
  SignedIn();
  EXPECT_EQ(game::ClientPrefs().GetString("oyuncuadi0"), "kaptan1");
  Run("press CikisYapButon", 30);
  EXPECT_TRUE(Run("look GirisKayitliBilgi0").front().starts_with("? ")) << "hidden until asked for";
  Run("press KayitliGirislerButon");
  const std::vector<std::string> slot = Run("look GirisKayitliBilgi0");
  EXPECT_TRUE(Has(slot, "text GirisBilgisiText: kaptan1"))
      << testing::PrintToString(slot);
}

TEST_F(FrontEndSceneTest, TheOptionsOpenFromTheMenuAndTheirControlsWork) {
  Join();
  SignedIn();
  EXPECT_TRUE(Run("look Ayarlar").front().starts_with("? "));
  Run("press AnaMenuButon");
  Run("press AyarlarButon");
  EXPECT_TRUE(Has(Run("screens"), "panel: OyunIciCanvas/AnaMenu/Ayarlar"));
  const std::vector<std::string> options = Run("look Ayarlar");
  EXPECT_TRUE(Has(options, "toggle FpsGoster: on")) << testing::PrintToString(options);
  EXPECT_TRUE(Has(options, "slider SesSeviyesi: 80 (0 to 100)")) << testing::PrintToString(options);

  EXPECT_FALSE(Refused(Run("look OyunIciCanvas/Fps")));
  Run("toggle FpsGoster");
  EXPECT_EQ(game::ClientPrefs().GetInt("fpsgostermod"), 0);
  EXPECT_TRUE(Refused(Run("look OyunIciCanvas/Fps"))) << "the frame rate is hidden";
  Run("select OyunIciCanvas/AnaMenu/Ayarlar/Fps 5");
  EXPECT_EQ(game::ClientPrefs().GetInt("fpsayarikacta"), 5);
  Run("slide SesSeviyesi 35");
  EXPECT_EQ(game::ClientPrefs().GetInt("sesseviyesi"), 35);
  EXPECT_TRUE(Has(Run("look SesSeviyesi"), "text Deger: 35"));

  // A rebinding goes through the key pad, which opens over the game.
  const std::vector<std::string> rebind = Run("press saldirkeykod");
  EXPECT_FALSE(Refused(rebind)) << testing::PrintToString(rebind);
  const std::vector<std::string> pad = Run("screens");
  EXPECT_TRUE(Has(pad, "canvas: KlavyeCanvas")) << testing::PrintToString(pad);
  Run("press Tus13");
  EXPECT_EQ(game::ClientPrefs().GetString("saldirkeykod"), "Q") << "R is the repair key: refused";
  Run("press Tus14");
  EXPECT_EQ(game::ClientPrefs().GetString("saldirkeykod"), "T");

  Run("press KapatButon");
  EXPECT_TRUE(Run("look Ayarlar").front().starts_with("? "));
}

// The on-screen joystick is worked by a drag like any other control.
TEST_F(FrontEndSceneTest, ADragOnTheJoystickPansTheCamera) {
  Join();
  SignedIn();
  Frames(120);
  TakeLines(out);
  EXPECT_FALSE(game::GameManager::gm->EkranKaydirmali);
  EXPECT_FALSE(Refused(Run("drag Joystick 400,160", 30)));
  EXPECT_TRUE(game::GameManager::gm->EkranKaydirmali) << "the camera left the ship";
}

// A world point under the joystick is clicked as a player would click it:
// the joystick takes the press and the camera leaves the ship, which the
// front end says, since the ship is not sent anywhere.
TEST_F(FrontEndSceneTest, AWorldClickThatFallsOnTheJoystickSaysSo) {
  Join();
  SignedIn();
  Frames(120);
  TakeLines(out);
  const engine::Camera* camera = engine::Camera::Main(client.scene());
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 under = camera->ScreenToWorldPoint({240, 240, 0});
  const std::vector<std::string> lines =
      Run("click-world " + std::to_string(under.x) + " " + std::to_string(under.y));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.ends_with(" falls on 'Joystick'"); }))
      << testing::PrintToString(lines);
  EXPECT_TRUE(game::GameManager::gm->EkranKaydirmali);
}

// A second refusal with the same text is news to the player all the same.
TEST_F(FrontEndSceneTest, TheLoginStatusPrintsAgainWhenSetAgain) {
  Join();
  server.answer = [this](game::ShipSignIn& ship) { server.Refuse(ship, "1"); };
  for (int attempt = 0; attempt < 2; ++attempt) {
    SignIn();
    std::vector<std::string> lines;
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      for (std::string& line : TakeLines(out)) lines.push_back(line);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "login status: You entered an incorrect username or password"), 1)
        << "attempt " << attempt << ": " << testing::PrintToString(lines);
  }
}

TEST_F(FrontEndSceneTest, TheConnectionFromConnectingThroughARetryBack) {
  std::vector<std::string> lines;
  std::vector<std::string> all;
  auto connection = [&] {
    for (std::string& line : TakeLines(out)) {
      all.push_back(line);
      if (line.starts_with("connection: ")) lines.push_back(line);
    }
  };
  // The in-memory transport connects within the first frame.
  for (int frame = 0; frame < 300 && !(LocalShip() && game::GameManager::gm->MyShip); ++frame) {
    Frames(1);
    connection();
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"connection: connected"}));
  lines.clear();
  script.Drop();
  for (int frame = 0; frame < 900 && !Has(lines, "connection: connected"); ++frame) {
    Frames(1);
    connection();
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"connection: retrying in 1 s", "connection: connecting to memory",
                                             "connection: connected"}))
      << testing::PrintToString(all);
}

// What is at sea goes by the start of its name, nearest first, with its
// place and grid square; scene objects and unnamed things are not found.
TEST_F(FrontEndSceneTest, FindListsWhatIsAtSeaByTheStartOfItsNameNearestFirst) {
  Frames(2);
  TakeLines(out);
  auto atSea = [this](const std::string& name, engine::Vector3 at, uint64_t sceneId = 0) {
    engine::GameObject* object = client.scene().CreateObject(name);
    object->transform().SetPosition(at);
    object->AddComponent<net::NetworkIdentity>()->SetSceneId(sceneId);
  };
  atSea("Chest(Clone)", {1800, 1300, 0});
  atSea("EventChest(Clone)", {1300, 1300, 0});
  atSea("Chest(Clone)", {300, 400, 0});
  atSea("ChestKeeper", {100, 100, 0}, 7);
  std::vector<std::string> found = Run("find Chest", 1);
  std::erase_if(found, [](const std::string& l) { return !l.starts_with("found "); });
  ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
  // The ship waits at the world origin.
  EXPECT_EQ(found[0], "found Chest(Clone) at 300, 400 (" + game::KonumCıktıAl(300, 400) + "), 500 from the ship");
  EXPECT_EQ(found[1], "found Chest(Clone) at 1800, 1300 (" + game::KonumCıktıAl(1800, 1300) + "), 2220 from the ship");
  EXPECT_TRUE(Refused(Run("find Kraken", 1)));
  EXPECT_TRUE(Refused(Run("click-on Kraken")));
}

}  // namespace
}  // namespace app
