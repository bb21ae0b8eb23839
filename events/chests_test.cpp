#include "events/chests.h"

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "events/chest_test_world.h"
#include "moderation/anti_macro.h"
#include "scene/chests.h"

namespace game {
namespace {

// The model a chest shows: the index of the one active model in its holder.
int ShownModel(const ChestBase& chest) {
  const engine::Transform* holder = chest.transform().GetChild(0);
  int shown = -1;
  for (size_t m = 0; m < holder->childCount(); ++m) {
    if (holder->GetChild(m)->gameObject().activeSelf()) shown = shown == -1 ? static_cast<int>(m) : -2;
  }
  return shown;
}

TEST(ChestTier, TheRollSplitsSixtyThirtySevenThree) {
  const std::pair<int, int> cases[] = {{0, 0}, {59, 0}, {60, 1}, {96, 1}, {97, 2}, {99, 2}};
  for (auto [roll, tier] : cases) EXPECT_EQ(ChestTier(roll), tier) << roll;
}

// The tier set up on the server reaches the client with the spawn, which
// shows that model; the server's object is named after the set-up.
TEST_F(ChestTest, AStandardChestShowsTheModelOfItsTier) {
  for (auto [roll, tier] : {std::pair{59, 0}, {96, 1}, {97, 2}}) {
    SandikKontrol* chest = Spawn<SandikKontrol>(kChestTemplate, [roll](SandikKontrol& c) {
      c.DegiskenleriAyarla("Sandik 7", roll, 3);
    });
    ASSERT_TRUE(chest);
    EXPECT_EQ(onServer->gameObject().name(), "Sandik 7");
    EXPECT_EQ(static_cast<SandikKontrol*>(onServer)->Sandikharita, 3);
    EXPECT_EQ(chest->sandikID.get(), tier);
    EXPECT_EQ(ShownModel(*chest), tier) << roll;
    EXPECT_EQ(chest->gameObject().name(), "Chest(Clone)");
  }
}

TEST_F(ChestTest, EachClientDrawsAChristmasModelOfItsOwn) {
  for (int i = 0; i < 10; ++i) {
    auto* chest = Spawn<XmasEventSandikKontrol>(kXmasChestTemplate);
    ASSERT_TRUE(chest);
    EXPECT_GE(chest->sandikID, 0);
    EXPECT_LT(chest->sandikID, 5);
    EXPECT_EQ(ShownModel(*chest), chest->sandikID);
  }
}

// The collider is settled at start: only standard and event chests keep one,
// enabled exactly while the assistant captain ran then.
TEST_F(ChestTest, OnlyChestsStartedWhileTheCaptainRunsCanBeFoundByIt) {
  struct Case {
    const char* kind;
    std::function<ChestBase*()> spawn;
    bool keepsCollider;
  };
  const Case cases[] = {
      {"standard", [this] { return Spawn<SandikKontrol>(kChestTemplate); }, true},
      {"event", [this] { return Spawn<EventSandikKontrol>(kEventChestTemplate); }, true},
      {"christmas", [this] { return Spawn<XmasEventSandikKontrol>(kXmasChestTemplate); }, false},
      {"fortune", [this] { return Spawn<ServetSandigi>(kFortuneChestTemplate); }, false},
      {"pirate", [this] { return Spawn<KorsanSandigiKontrol>(kPirateChestTemplate); }, false},
  };
  for (const Case& c : cases) {
    for (bool captain : {false, true}) {
      gm().yardimciKaptanAktifmi = captain;
      ChestBase* chest = c.spawn();
      ASSERT_TRUE(chest) << c.kind;
      const auto* collider = chest->GetComponent<engine::BoxCollider>();
      ASSERT_EQ(collider != nullptr, c.keepsCollider) << c.kind;
      if (!collider) continue;
      EXPECT_EQ(collider->enabled(), captain) << c.kind;
      gm().yardimciKaptanAktifmi = !captain;
      game_.RunFrames(2);
      EXPECT_EQ(collider->enabled(), captain) << c.kind << ": a later switch does not reach it";
    }
  }
}

// Each kind's reply: what it pulls, the line it writes and whether it counts
// as a pickup for the anti-macro check.
TEST_F(ChestTest, ChestRepliesWriteTheirLineAndPullHotbarAndWallet) {
  struct Case {
    const char* kind;
    std::function<ChestBase*()> spawn;
    std::function<void(ChestBase&, int32_t, int32_t)> reply;
    int32_t amount, item;
    const char* line;
    bool counts;
  };
  auto& server = game_.server();
  const Case cases[] = {
      {"standard", [this] { return Spawn<SandikKontrol>(kChestTemplate); },
       [&](ChestBase& on, int32_t a, int32_t i) {
         server.Reply<&SandikKontrol::SandikDonus>(on, server.Connection(), a, i);
       },
       1500, 198, "You have collected a chest and received: 1500 <b>Gold</b>", true},
      {"event", [this] { return Spawn<EventSandikKontrol>(kEventChestTemplate); },
       [&](ChestBase& on, int32_t a, int32_t i) {
         server.Reply<&EventSandikKontrol::SandikDonus>(on, server.Connection(), a, i);
       },
       20, 199, "You have collected a chest and received: 20 <b>Pearl</b>", true},
      {"christmas", [this] { return Spawn<XmasEventSandikKontrol>(kXmasChestTemplate); },
       [&](ChestBase& on, int32_t a, int32_t i) {
         server.Reply<&XmasEventSandikKontrol::SandikDonus>(on, server.Connection(), a, i);
       },
       1500, 198, "You have collected a chest and received: 1500 <b>Gold</b>", false},
      {"christmas buff", [this] { return Spawn<XmasEventSandikKontrol>(kXmasChestTemplate); },
       [&](ChestBase& on, int32_t a, int32_t i) {
         server.Reply<&XmasEventSandikKontrol::SandikDonus>(on, server.Connection(), a, i);
       },
       7, 572,
       "You have collected a chest and received: <b>Event Buff. It gives %1 speed, %2 repair, %2 block</b>", false},
      {"fortune", [this] { return Spawn<ServetSandigi>(kFortuneChestTemplate); },
       [&](ChestBase& on, int32_t a, int32_t i) {
         server.Reply<&ServetSandigi::SandikDonus>(on, server.Connection(), a, i);
       },
       1500, 198, "You have collected a Chest of Fortune and received: 1500 <b>Gold</b>", false},
  };
  auto* check = ship->GetComponent<AntiMacro>();
  for (const Case& c : cases) {
    ChestBase* chest = c.spawn();
    ASSERT_TRUE(chest) << c.kind;
    const int before = check->piriltiToplamaSayisi;
    c.reply(static_cast<ChestBase&>(*onServer), c.amount, c.item);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"})) << c.kind;
    EXPECT_EQ(LastLine(), c.line) << c.kind;
    EXPECT_EQ(check->piriltiToplamaSayisi - before, c.counts ? 1 : 0) << c.kind;
  }
}

// The item's TextId comes from the server: one outside the table leaves the
// item empty, with a warning, and the rest of the reply runs.
TEST_F(ChestTest, AnItemOutsideTheTextTableIsLeftEmpty) {
  ASSERT_TRUE(Spawn<SandikKontrol>(kChestTemplate));
  engine::LogCapture log;
  game_.server().Reply<&SandikKontrol::SandikDonus>(*onServer, game_.server().Connection(), 5, 9999);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));
  EXPECT_EQ(LastLine(), "You have collected a chest and received: 5 <b></b>");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no text id 9999"));
}

// Without the key only the warning line; with it the amount is grouped and
// the wallet is left alone.
TEST_F(ChestTest, APirateChestNeedsTheKey) {
  struct Case {
    bool key;
    const char* line;
    std::vector<std::string> pulled;
  };
  const Case cases[] = {
      {false, "You don't have the Pirate Key in your inventory!", {}},
      {true, "You have oppened a Pirate Chest and received: 1.500 <b>Pearl</b>", {"hotbar"}},
  };
  for (const Case& c : cases) {
    game_.server().Reply<&ShipPirateChest::KorsanSandikAcDonus>(OnServer(), int32_t{1500}, int32_t{199}, c.key);
    EXPECT_EQ(Heard(), c.pulled) << c.key;
    EXPECT_EQ(LastLine(), c.line);
  }
}

}  // namespace
}  // namespace game
