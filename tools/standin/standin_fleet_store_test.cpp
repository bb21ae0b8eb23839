// The stand-in's fleet rules: founding, joining, ranks, leaving and
// relations.
#include "tools/standin/standin_fleet_store.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// Far from the fleet ids, which start at 1, so mixing up a player and a fleet would not pass by
// chance.
constexpr int32_t kAnn = 1001, kBob = 1002, kCem = 1003, kDia = 1004;

class FleetStoreTest : public testing::Test {
 protected:
  // Ann leads "Sea Wolves" with Bob and Cem as members.
  void SetUp() override {
    ASSERT_EQ(store.Found(kAnn, "ann", "Sea Wolves", "WLF"), 282);
    // Bob joins before Cem, which the test of a leaving leader depends on.
    for (auto [id, name] : {std::pair{kBob, "bob"}, {kCem, "cem"}}) {
      ASSERT_EQ(store.Apply(id, name, Wolves()), 277);
      ASSERT_TRUE(store.Accept(kAnn, id));
    }
  }
  // Looks the fleet up by tag and follows the result unchecked, so it may be called only while the
  // fleet exists.
  int32_t Wolves() { return store.FindTag("WLF")->id; }

  FleetStore store;
};

TEST_F(FleetStoreTest, FoundingAndApplyingAnswerWithTheTextsTheClientKnows) {
  const struct {
    const char* what;
    int32_t player;
    std::string name, tag;
    int result;
  } founding[] = {{"in a fleet already", kBob, "Orcs", "ORC", 118}, {"a short name", kDia, "Or", "ORC", 279},
                  {"a tag in use", kDia, "Orcs", "WLF", 280},       {"a name in use", kDia, "Sea Wolves", "ORC", 281},
                  {"a new fleet", kDia, "Orcs", "ORC", 282}};
  // The rows share one store and run in order. The first four must be refused without leaving a
  // trace, or the last could not found "Orcs" with the same player and tag.
  for (const auto& c : founding) EXPECT_EQ(store.Found(c.player, "x", c.name, c.tag), c.result) << c.what;
  // Bob is already a member in the fixture's store, so applying needs one where he is free.
  FleetStore fresh;
  ASSERT_EQ(fresh.Found(kAnn, "ann", "Sea Wolves", "WLF"), 282);
  const int32_t id = fresh.FindTag("WLF")->id;
  EXPECT_EQ(fresh.Apply(kBob, "bob", id), 277);
  EXPECT_EQ(fresh.Apply(kBob, "bob", id), 278);
  // A new store has given out one id, so the next number belongs to no fleet.
  EXPECT_EQ(fresh.Apply(kBob, "bob", id + 1), 118) << "no such fleet";
  EXPECT_FALSE(fresh.Accept(kBob, kBob)) << "only the leaders accept";
}

TEST_F(FleetStoreTest, RanksChangeOnlyByTheLeadersAndWithinTheirSeats) {
  EXPECT_FALSE(store.ToggleCoLeader(kBob, kCem)) << "a member names no co-leader";
  EXPECT_TRUE(store.ToggleCoLeader(kAnn, kBob));
  EXPECT_EQ(store.RankOf(kBob), 2);
  EXPECT_TRUE(store.ToggleOfficer(kBob, kCem)) << "a co-leader names officers";
  EXPECT_EQ(store.RankOf(kCem), 3);
  EXPECT_FALSE(store.Kick(kBob, kCem)) << "a co-leader removes plain members only";
  // The same toggle on an officer makes him a member again, which is what lets Bob remove him two
  // steps later.
  EXPECT_TRUE(store.ToggleOfficer(kAnn, kCem));
  EXPECT_EQ(store.RankOf(kCem), 4);
  EXPECT_TRUE(store.Kick(kBob, kCem));
  EXPECT_EQ(store.Of(kCem), nullptr);
  // Ann's rank is leader, and a co-leader may remove rank 4 only.
  EXPECT_FALSE(store.Kick(kBob, kAnn));
}

TEST_F(FleetStoreTest, ALeaderWhoLeavesHandsTheFleetOnAndTheLastEndsIt) {
  // Lifts Cem above Bob. With equal ranks Bob would inherit the fleet, as he stands earlier in the
  // list.
  ASSERT_TRUE(store.ToggleOfficer(kAnn, kCem));
  store.Leave(kAnn);
  EXPECT_EQ(store.RankOf(kCem), 1) << "the officer outranks the member who joined before";
  EXPECT_EQ(store.Find(Wolves())->members.front().playerId, kCem);
  // Kept now, because Wolves() can no longer find the fleet once the last member has left.
  const int32_t id = Wolves();
  // Written straight into the store, as claiming needs a ship on the map; ending the fleet must
  // set it back to 0.
  store.owners[3] = id;
  store.Leave(kBob);
  store.Leave(kCem);
  EXPECT_EQ(store.Find(id), nullptr);
  EXPECT_EQ(store.owners[3], 0) << "an ended fleet holds no island";
}

TEST_F(FleetStoreTest, AnAllianceNeedsTheOtherLeadersYesAndEndsForBoth) {
  ASSERT_EQ(store.Found(kDia, "dia", "Orcs", "ORC"), 282);
  const int32_t orcs = store.FindTag("ORC")->id;
  std::vector<int32_t> changed;
  EXPECT_EQ(store.Diplomacy(kAnn, "ORC", 1, changed), "277");
  EXPECT_EQ(store.Diplomacy(kAnn, "ORC", 1, changed), "278");
  EXPECT_TRUE(changed.empty()) << "a proposal changes nothing yet";
  // The proposal lies with the Orcs, so Ann's own fleet has none from them to accept.
  EXPECT_FALSE(store.AcceptAlliance(kAnn, orcs)) << "the proposer cannot accept its own proposal";
  EXPECT_TRUE(store.AcceptAlliance(kDia, Wolves()));
  EXPECT_TRUE(store.Find(Wolves())->allies.contains(orcs));
  EXPECT_TRUE(store.Find(orcs)->allies.contains(Wolves()));
  // Bob is a plain member, so he gets a sentence and the alliance stays for Ann to end.
  EXPECT_NE(store.Diplomacy(kBob, "ORC", 2, changed), "Done.") << "only the leader";
  EXPECT_EQ(store.Diplomacy(kAnn, "ORC", 2, changed), "Done.");
  // The fleet that acted comes first, then the other.
  EXPECT_EQ(changed, (std::vector<int32_t>{Wolves(), orcs}));
  EXPECT_FALSE(store.Find(orcs)->allies.contains(Wolves()));
}

}  // namespace
}  // namespace standin
