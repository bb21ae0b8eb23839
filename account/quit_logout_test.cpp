/*
 * Presses the scene's own buttons on a signed-in client and plays the server's part through
 * script, which sends ShipQuit replies and can drop the connection. The results are read from the
 * requests that reached the server, the state of the ship and GameManager, and the application's
 * quit request. Replies and delays need time to take effect, so the tests let it pass with RunFor
 * and RunUntil before they check.
 */
#include "account/quit_logout.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/tilemap.h"
#include "engine/ui_selectable.h"
#include "pathfinding/player_route.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class QuitTest : public ConnectionTest {
 protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    gm = GameManager::gm.get();
    Join();
    SignIn();
    // Waits for the sign-in to have an effect before the request list is emptied, so that later
    // comparisons see what the test itself causes.
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    server.requests.clear();
    gm->oyunicicanvas->SetActive(true);
  }
  void Press(const char* path) {
    engine::GameObject* object = client.scene().Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Compares the whole list, so an extra, missing or reordered request fails. It stops at the
  // first match, so a request sent after that goes unnoticed.
  bool Heard(const Names& names) { return RunUntil([&] { return server.requests == names; }, 2); }
  ShipQuit& OnServer() { return *script.Ship<Player>()->GetComponent<ShipQuit>(); }

  GameManager* gm = nullptr;
};

TEST_F(QuitTest, QuitThenCancelUnlocksTheShipAndHidesThePanel) {
  Player& ship = *LocalShip();
  // Gives the ship a course, so that the empty path below proves the button cleared it.
  ship.path.push_back({1, 2, 0});
  Press("OyunIciCanvas/OyunuKapatButon");
  EXPECT_TRUE(ship.HareketEtmekYasak);
  EXPECT_TRUE(ship.path.empty()) << "the ship stops where it is";
  EXPECT_TRUE(gm->oyunuKapatArayuzObje->activeSelf());
  EXPECT_TRUE(gm->oyundancikmaistegigonderildi);
  script.Reply<&ShipQuit::OyundanCikmaSayacDonus>(*script.Ship<Player>());
  ASSERT_TRUE(RunUntil([&] { return gm->OyundanCikmaSayacText->text == "15"; }, 1));
  EXPECT_EQ(gm->oyundancikmakalansure, 15);
  RunFor(5);
  Press("OyunIciCanvas/OyundanCikma/IptalButon");
  EXPECT_FALSE(ship.HareketEtmekYasak);
  EXPECT_FALSE(gm->oyunuKapatArayuzObje->activeSelf());
  EXPECT_FALSE(gm->oyundancikmaistegigonderildi);
  EXPECT_TRUE(Heard({"OyundanCikmaKontrol", "OyundanCikmaIptalKontrol"}));
}

// The countdown stops the ship as a map change does: its route search ends,
// so no later leg sets it sailing while the countdown runs.
TEST_F(QuitTest, TheCountdownStopsTheShipAndItsRouteSearch) {
  Player& ship = *LocalShip();
  PlayerRoute& route = *ship.GetComponent<PlayerRoute>();
  // Lays a sea of 11 rows by 406 columns around the ship. The target 300 columns away lies inside
  // it and is far enough that the ship is still sailing when the button is pressed.
  auto sea = std::make_shared<engine::Tilemap>();
  const engine::Vector3Int at = sea->WorldToCell(ship.transform().position());
  for (int y = at.y - 5; y <= at.y + 5; ++y)
    for (int x = at.x - 5; x <= at.x + 400; ++x) sea->SetTile({x, y, 0});
  route.tilemap = sea;
  route.MoveToTarget({at.x + 300, at.y, 0});
  RunFor(0.2);
  ASSERT_TRUE(ship.isMoving);
  Press("OyunIciCanvas/OyunuKapatButon");
  EXPECT_FALSE(ship.isMoving);
  EXPECT_FALSE(route.currentPathfinding);
  // Gives a search that had survived the press time to add a new leg, which the checks below would
  // catch.
  RunFor(2);
  EXPECT_TRUE(ship.path.empty());
  EXPECT_FALSE(ship.isMoving);
}

TEST_F(QuitTest, TheServersCancelIsSentBackAsEveryCancelIs) {
  Press("OyunIciCanvas/OyunuKapatButon");
  // This reply runs the same OyunuKapatIptal as the cancel button, which is why the second request
  // appears without a press.
  script.Reply<&ShipQuit::OyuncununOyununuKapatIptalDonus>(*script.Ship<Player>());
  EXPECT_TRUE(Heard({"OyundanCikmaKontrol", "OyundanCikmaIptalKontrol"}));
  EXPECT_FALSE(LocalShip()->HareketEtmekYasak);
  EXPECT_FALSE(gm->oyunuKapatArayuzObje->activeSelf());
}

TEST_F(QuitTest, GrantedQuitConfirmsAndClosesOnceWithoutReconnecting) {
  Press("OyunIciCanvas/OyunuKapatButon");
  script.Reply<&ShipQuit::OyuncununOyununuKapatDonus>(*script.Ship<Player>());
  script.Reply<&ShipQuit::OyuncununOyununuKapatDonus>(*script.Ship<Player>());
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(manager->oyunuKapatCoroutine); }, 1));
  // Kept to tell one wait from another: if the second grant restarted the closing, the manager
  // would hold a different coroutine. Each grant is still confirmed, hence the two equal names
  // expected below.
  const engine::Coroutine closing = manager->oyunuKapatCoroutine;
  const double grantedAt = client.clock().Now();
  EXPECT_FALSE(manager->otomatikBaglantiAktif);
  EXPECT_FALSE(manager->girisBilgileriKayitli);
  RunFor(0.1);
  EXPECT_EQ(manager->oyunuKapatCoroutine, closing) << "a second grant starts no second wait";
  EXPECT_TRUE(Heard({"OyundanCikmaKontrol", "OyuncuOyunuKapatmaDonusSunucuya", "OyuncuOyunuKapatmaDonusSunucuya"}));
  script.Drop();
  // The wait allows 4 seconds, but the next check is stricter: the quit must come within 3 seconds
  // of grantedAt.
  ASSERT_TRUE(RunUntil([] { return engine::Application::QuitRequested(); }, 4));
  EXPECT_LE(client.clock().Now() - grantedAt, 3.0);
  EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
}

TEST_F(QuitTest, QuitNow) {
  struct Case {
    const char* what;
    bool withShip;
    Names sent;
  };
  // The case with a ship has to come first, because the other one clears MyShip and nothing
  // restores it.
  const Case cases[] = {{"in the game", true, {"OyundanHemenCikSunucu"}}, {"without a ship", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The quit request outlasts a case, so without this the second would start with the first
    // one's result.
    engine::Application::Reset();
    server.requests.clear();
    if (!c.withShip) gm->MyShip = nullptr;
    Press("OyunIciCanvas/OyundanHemenCikButon");
    EXPECT_EQ(engine::Application::QuitRequested(), !c.withShip) << "without a ship it quits at once";
    // Stops just short of the 1.5 second delay; the further 0.2 seconds reach 1.6 and pass it.
    // Only the case with a ship tests the delay, since the other has quit from the press on.
    RunFor(1.4);
    EXPECT_EQ(engine::Application::QuitRequested(), !c.withShip);
    RunFor(0.2);
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(server.requests, c.sent);
  }
}

TEST_F(QuitTest, PanelsCloseAtOnce) {
  for (const char* name : {"Menu1", "Menu2", "Arayuz1"}) client.scene().CreateObject(name);
  gm->anaMenuKapanacakObjeler = {client.scene().Find("Menu1"), client.scene().Find("Menu2")};
  // The null entry checks that the closing loop gets past a panel that is not there.
  gm->ArayuzKapanacakObjeler = {client.scene().Find("Arayuz1"), nullptr};
  gm->GetComponent<QuitScreen>()->ArayuzVeAnamenuObjeleriniHemenKapat();
  for (const auto& panel : gm->anaMenuKapanacakObjeler) EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(gm->ArayuzKapanacakObjeler[0]->activeSelf());
}

}  // namespace
}  // namespace game::testing
