#include "sailing/assistant_captain.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "sailing/combat_test_world.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

class AssistantCaptainTest : public CombatTest {
 protected:
  AssistantCaptain& captain() { return *AssistantCaptain::Of(gm()); }
  engine::GameObject* Object(const char* name, const char* tag) {
    engine::GameObject* o = game_.scene().CreateObject(name);
    o->SetTag(tag);
    return o;
  }
  int Filled() {
    int n = 0;
    for (const auto& slot : captain().secilebilecekGemiler) n += slot ? 1 : 0;
    return n;
  }
};

// The sensor reports by group, each group behind its own flag; the attacker
// is no sensor group, and nothing is reported while a target exists.
TEST_F(AssistantCaptainTest, TheSensorReportsAnObjectOnlyOfAGroupThatIsOn) {
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    bool reported;
  };
  const Case cases[] = {
      {"a system ship, on by default", "Npc", "npcgemi", true},
      {"a sea creature, on by default", "Canavar", "monster", true},
      {"an admiral, on by default", "Amiral", "raidadmiralgemi", true},
      {"an event ship, off by default", "Etkinlik", "eventnpcgemi", false},
      {"a chest, off by default", "Chest(Clone)", "Zemin", false},
      {"the sea ground is no chest", "Zemin", "Zemin", false},
      {"a player ship", "Diger", "oyuncunick", false},
  };
  Meet();
  for (const Case& c : cases) {
    captain().EmptyCandidates();
    captain().SensorReport(Object(c.name, c.tag));
    EXPECT_EQ(Filled(), c.reported ? 1 : 0) << c.what;
  }
  captain().EmptyCandidates();
  captain().sandikYardimciKaptan = true;
  captain().SensorReport(Object("EventChest(Clone)", "Zemin"));
  EXPECT_EQ(Filled(), 1) << "the chest group switched on";

  captain().EmptyCandidates();
  gm().hedefgemi = &other->gameObject();
  captain().SensorReport(Object("Npc", "npcgemi"));
  EXPECT_EQ(Filled(), 0) << "a target exists";
}

TEST_F(AssistantCaptainTest, CandidatesFillFromSlotZeroOnceEachAndAFullListIgnoresMore) {
  Meet();
  engine::GameObject* bot = Object("Npc", "npcgemi");
  captain().OyuncuRakipSecDizi(bot);
  captain().OyuncuRakipSecDizi(bot);
  EXPECT_EQ(Filled(), 1) << "two reports of one ship fill one slot";
  for (int i = 1; i < AssistantCaptain::kCandidateSlots + 3; ++i) captain().OyuncuRakipSecDizi(Object("Npc", "npcgemi"));
  EXPECT_EQ(Filled(), AssistantCaptain::kCandidateSlots);
  EXPECT_EQ(captain().secilebilecekGemiler[0].get(), bot);
}

TEST_F(AssistantCaptainTest, TheChoiceTakesTheFirstBossElseARandomFilledSlot) {
  Meet();
  EXPECT_FALSE(captain().ChosenCandidate()) << "an empty list offers nothing";
  engine::GameObject* bots[] = {Object("Npc", "npcgemi"), Object("Npc", "monster")};
  engine::GameObject* admiral = Object("Amiral", "admiralgemi");
  for (engine::GameObject* o : bots) captain().OyuncuRakipSecDizi(o);
  for (int draw = 0; draw < 20; ++draw) {
    engine::GameObject* chosen = captain().ChosenCandidate().get();
    EXPECT_TRUE(chosen == bots[0] || chosen == bots[1]) << "only filled slots are drawn";
  }
  captain().OyuncuRakipSecDizi(admiral);
  EXPECT_EQ(captain().ChosenCandidate().get(), admiral) << "the admiral, though it came last";
}

// Far from every point the map's draw gives, as in the bonus rooms, the draw
// gives up after its bound instead of spinning for ever.
TEST_F(AssistantCaptainTest, RoamingFindsNoPointOutOfReachAndGivesUpAfterItsBound) {
  engine::Random::InitState(5);
  const engine::Vector3 onMap = FiloAdasiDisindaSpawnKonumDondur(3);
  EXPECT_TRUE(AssistantCaptain::RoamPoint(3, onMap).has_value());
  EXPECT_FALSE(AssistantCaptain::RoamPoint(3, {1e7f, 1e7f, 0}).has_value());
}

TEST_F(AssistantCaptainTest, TheStateReplySwitchesTheCaptainOnAndOff) {
  Meet();
  for (bool on : {true, false}) {
    game_.server().Reply<&AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu>(*game_.OnServer(*ship), 1, on);
    game_.RunFrames(2);
    EXPECT_EQ(gm().yardimciKaptanAktifmi, on);
  }
}

}  // namespace
}  // namespace game
