#include "tools/standin/standin_chests.h"

#include <gtest/gtest.h>

#include "events/chests.h"
#include "events/cursed_captain.h"
#include "engine/ui_dropdown.h"
#include "sailing/click_to_move.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

using game::Player;

class StandinChestsTest : public StandinClientTest {
 protected:
  // Fast enough to cross a map within the rounds a test waits.
  static constexpr float kFast = 400;
  Player& local() { return *gm()->MyShip; }
  const Wallet& wallet() { return server->wallets().Of(local().oyuncununid.get()); }
  std::string LastLine() {
    const auto* logbook = gm()->GetComponent<game::Logbook>();
    return logbook && logbook->SonOlaylarText ? logbook->SonOlaylarText->text : std::string();
  }
  // The client's copy of the first chest of class T.
  template <class T>
  T* Chest() {
    auto found = client.scene().FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  void SailOnto() {
    T* chest = Chest<T>();
    ASSERT_TRUE(chest);
    const engine::Vector3 at = chest->transform().position();
    local().GetComponent<game::ClickToMove>()->KonumaGitOyunda(static_cast<int>(at.x), static_cast<int>(at.y));
  }
};

// The first ship on a chest gets its reward in the wallet and the line in
// its logbook; the chest leaves every client and a fresh one comes later,
// placed at random outside the harbour.
TEST_F(StandinChestsTest, SailingOntoAChestOpensItAndAFreshOneComes) {
  shipSpeed = kFast;
  Start(1);
  ASSERT_TRUE(RunUntil([&] { return Chest<game::SandikKontrol>() != nullptr; }));
  const int tier = Chest<game::SandikKontrol>()->sandikID.get();
  const int64_t gold = wallet().gold;
  SailOnto<game::SandikKontrol>();
  ASSERT_TRUE(RunUntil([&] { return LastLine().starts_with("You have collected a chest"); }));
  EXPECT_EQ(LastLine(), "You have collected a chest and received: " + std::to_string(ChestState::kTierGold[tier]) +
                            " <b>Gold</b>");
  EXPECT_EQ(wallet().gold, gold + ChestState::kTierGold[tier]);
  ASSERT_TRUE(RunUntil([&] { return Chest<game::SandikKontrol>() == nullptr; }));
  for (int i = 0; i < static_cast<int>(ChestState::kAwayFor / testkit::World::kFrame) - 60; ++i) Round();
  EXPECT_FALSE(Chest<game::SandikKontrol>()) << "away for a while";
  ASSERT_TRUE(RunUntil([&] { return Chest<game::SandikKontrol>() != nullptr; })) << "placed again";
  const engine::Vector3 at = Chest<game::SandikKontrol>()->transform().position();
  EXPECT_GE(engine::Vector3::Distance(at, StandinServer::SpawnPoint(1)), StandinServer::kHarbour);
}

// Without a key the pirate chest stays and says so once; with one it opens.
TEST_F(StandinChestsTest, APirateChestOpensOnlyWithAKey) {
  shipSpeed = kFast;
  Start(1);
  ASSERT_TRUE(RunUntil([&] { return Chest<game::KorsanSandigiKontrol>() != nullptr; }));
  SailOnto<game::KorsanSandigiKontrol>();
  ASSERT_TRUE(RunUntil([&] { return LastLine() == "You don't have the Pirate Key in your inventory!"; }));
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_TRUE(Chest<game::KorsanSandigiKontrol>()) << "it stays at sea";
  server->wallets().Of(local().oyuncununid.get()).pirateKeys = 1;
  ASSERT_TRUE(RunUntil([&] { return LastLine().starts_with("You have oppened a Pirate Chest"); }));
  EXPECT_EQ(wallet().pirateKeys, 0);
}

// The count, a batch within it paid into the wallet, and one beyond it that
// exchanges nothing.
TEST_F(StandinChestsTest, TheCursedCaptainExchangesWhatTheAccountHolds) {
  Start(1);
  auto& screen = *gm()->GetComponent<game::CursedCaptain>();
  screen.LanetliKaptanMiktarCek();
  ASSERT_TRUE(RunUntil([&] { return screen.bizdekiSandikSayisiText->text == "100"; }));
  const int64_t gold = wallet().gold;
  screen.kacSandikAcilacakDropDown->SetValue(2);
  screen.LanetliKaptanaSandikVer();
  ASSERT_TRUE(RunUntil([&] { return screen.bizdekiSandikSayisiText->text == "75"; }));
  EXPECT_EQ(wallet().gold, gold + 25 * ChestState::kGoldPerChest);
  EXPECT_TRUE(RunUntil([&] { return screen.sandiktanCikanMiktarlarText[0]->text == "25.000"; }));
  screen.kacSandikAcilacakDropDown->SetValue(3);
  screen.LanetliKaptanaSandikVer();
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_EQ(screen.bizdekiSandikSayisiText->text, "75");
  EXPECT_FALSE(screen.sandiklarObje[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace standin
