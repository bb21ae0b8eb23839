/*
 * Exercises the assistant captain against a simulated server and scene, from sensor report to
 * target choice and from state reply to screen. The sensor tests create tagged objects and count
 * the filled candidate slots, and the choice test draws from those slots. The screen tests replace
 * the server's answers, press real buttons and run frames before checking what changed. Tests that
 * need a ship first call Meet, which also supplies the other ship used as a target.
 */
#include "sailing/assistant_captain.h"

#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "sailing/combat_test_world.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

class AssistantCaptainTest : public CombatTest {
 protected:
  AssistantCaptain& captain() { return *AssistantCaptain::Of(gm()); }
  // The tag matters as much as the name here, since the sensor cases are told apart by tag, and
  // chests by name as well.
  engine::GameObject* Object(const char* name, const char* tag) {
    engine::GameObject* o = game_.scene().CreateObject(name);
    o->SetTag(tag);
    return o;
  }
  // Counts filled slots wherever they lie, so it says nothing about order; a test that cares about
  // position looks at the slot itself.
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
  // The two Zemin rows share a tag and differ in name, and neither is reported while the chest
  // group is off. The check after the loop switches that group on and expects a chest to be
  // reported.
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
    // Emptied before each case, so the count is 1 or 0 for this object alone and not a running
    // total.
    captain().EmptyCandidates();
    captain().SensorReport(Object(c.name, c.tag));
    EXPECT_EQ(Filled(), c.reported ? 1 : 0) << c.what;
  }
  captain().EmptyCandidates();
  captain().sandikYardimciKaptan = true;
  captain().SensorReport(Object("EventChest(Clone)", "Zemin"));
  EXPECT_EQ(Filled(), 1) << "the chest group switched on";

  captain().EmptyCandidates();
  // The same kind of object was reported in the first case, so only the existing target can
  // explain the empty list.
  gm().hedefgemi = &other->gameObject();
  captain().SensorReport(Object("Npc", "npcgemi"));
  EXPECT_EQ(Filled(), 0) << "a target exists";
}

// Covers duplicates and overflow of the candidate list, which has a fixed number of slots.
TEST_F(AssistantCaptainTest, CandidatesFillFromSlotZeroOnceEachAndAFullListIgnoresMore) {
  Meet();
  engine::GameObject* bot = Object("Npc", "npcgemi");
  captain().OyuncuRakipSecDizi(bot);
  captain().OyuncuRakipSecDizi(bot);
  EXPECT_EQ(Filled(), 1) << "two reports of one ship fill one slot";
  // Starting at 1 accounts for the ship already stored. The loop offers kCandidateSlots + 2 new
  // objects, so with the first one there are three more than the list can hold.
  for (int i = 1; i < AssistantCaptain::kCandidateSlots + 3; ++i) captain().OyuncuRakipSecDizi(Object("Npc", "npcgemi"));
  EXPECT_EQ(Filled(), AssistantCaptain::kCandidateSlots);
  // The first ship still holds slot zero, so the surplus reports were dropped and did not
  // overwrite older entries.
  EXPECT_EQ(captain().secilebilecekGemiler[0].get(), bot);
}

// Checks the choice in three states: an empty list, a list without a boss, and a list where a boss
// was added last.
TEST_F(AssistantCaptainTest, TheChoiceTakesTheFirstBossElseARandomFilledSlot) {
  Meet();
  EXPECT_FALSE(captain().ChosenCandidate()) << "an empty list offers nothing";
  engine::GameObject* bots[] = {Object("Npc", "npcgemi"), Object("Npc", "monster")};
  engine::GameObject* admiral = Object("Amiral", "admiralgemi");
  for (engine::GameObject* o : bots) captain().OyuncuRakipSecDizi(o);
  // The pick is random, so one draw could miss a fault by luck; twenty draws make it likely that a
  // pick from an empty slot would show.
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
  // A fixed seed makes the drawn points the same on every run, so the result does not depend on
  // chance.
  engine::Random::InitState(5);
  // The starting point comes from the map's own draw, which places it among the points that
  // roaming can pick.
  const engine::Vector3 onMap = FiloAdasiDisindaSpawnKonumDondur(3);
  EXPECT_TRUE(AssistantCaptain::RoamPoint(3, onMap).has_value());
  EXPECT_FALSE(AssistantCaptain::RoamPoint(3, {1e7f, 1e7f, 0}).has_value());
}

// The state reply shows on the screen and puts the sensor and the effect on
// the ship exactly while it says on; the button can be pressed only when the
// player may use the captain.
TEST_F(AssistantCaptainTest, TheStateReplyShowsOnTheScreenAndTheShip) {
  struct Case {
    const char* what;
    int available;
    bool on;
    const char* label;
  };
  // The rows run in order on one ship and each builds on the state left by the last. The second on
  // would show a duplicated sensor, and off must remove what both on rows left behind.
  const Case cases[] = {
      {"on", 1, true, "Stop"},
      {"a second on keeps one sensor", 1, true, "Stop"},
      {"off", 1, false, "Start"},
      {"not allowed", 0, false, "Start"},
  };
  Meet();
  // Counts direct children by exact name, so a duplicate gives 2 where a plain lookup would still
  // succeed.
  auto children = [&](const char* name) {
    int n = 0;
    for (engine::Transform* child : ship->transform().children()) n += child->gameObject().name() == name;
    return n;
  };
  for (const Case& c : cases) {
    game_.server().Reply<&AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu>(*game_.OnServer(*ship),
                                                                                           c.available, c.on);
    // Frames must pass before the checks, so that the reply has been handled and destroyed
    // children are gone.
    game_.RunFrames(2);
    EXPECT_EQ(gm().yardimciKaptanAktifmi, c.on) << c.what;
    EXPECT_EQ(captain().yardimciKaptanObjeler[3]->GetComponent<engine::Label>()->text, c.label) << c.what;
    EXPECT_EQ(captain().yardimciKaptanObjeler[0]->GetComponent<engine::Button>()->interactable, c.available == 1)
        << c.what;
    EXPECT_EQ(children("OyuncuBotYardim(Clone)"), c.on ? 1 : 0) << c.what;
    EXPECT_EQ(children("botkullanimi(Clone)"), c.on ? 1 : 0) << c.what;
  }
}

// The HUD button opens the screen and asks for the state; the start button
// asks to switch; the toggles set their groups' flags.
TEST_F(AssistantCaptainTest, TheScreenAsksSwitchesAndSetsTheGroups) {
  // Both answers write to one list, so it records the order of the requests as well as their
  // number.
  std::vector<std::string> asked;
  game_.server().Answer<&SignInRequests::YardimciKaptanBilgiGosterSQL>(
      [&](net::NetworkConnection&, SignInRequests&) { asked.push_back("state"); });
  game_.server().Answer<&AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu>(
      [&](net::NetworkConnection&, AssistantCaptainCalls&) { asked.push_back("switch"); });
  Meet();
  engine::Transform& canvas = gm().oyunicicanvas->transform();
  // Pressed through onClick, so the test also covers the wiring between the button and the screen.
  canvas.Find("YardimciKaptanButon")->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(canvas.Find("AsistanKaptan")->gameObject().activeSelf());
  captain().yardimciKaptanObjeler[0]->GetComponent<engine::Button>()->onClick.Invoke();
  game_.RunFrames(2);
  // Comparing the whole list fails on a missing, repeated or swapped request.
  EXPECT_EQ(asked, (std::vector<std::string>{"state", "switch"}));

  // Each toggle is moved away from its default, event ships from off to on and system ships from
  // on to off, so neither flag could pass without the toggle's change reaching it.
  captain().etkinlikGemiToggle->SetIsOn(true);
  captain().sistemGemiToggle->SetIsOn(false);
  EXPECT_TRUE(captain().etkinlikGemiYardimciKaptan);
  EXPECT_FALSE(captain().sistemGemiYardimciKaptan);
  EXPECT_EQ(captain().sistemGemiToggle->transform().Find("Text1262")->gameObject().GetComponent<engine::Label>()->text,
            "Attack system ships")
      << "each toggle is labelled by its text slot";
}

// The health bar's value, rounded half to even; a missing ship reads 0.
TEST_F(AssistantCaptainTest, TheHealthBarReadsRoundedHalfToEven) {
  struct Case {
    float bar;
    int read;
  };
  // The halves separate the rounding rules: rounding half up would turn 0.5 into 1 and 2.5 into 3,
  // while cutting off the fraction would turn 1.5 into 1 and 999.6 into 999.
  const Case cases[] = {{0.4f, 0}, {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {999.6f, 1000}};
  Meet();
  engine::Slider* bar = other->transform().Find("OyuncuCanvas/OyuncuAdBilgileri/Slider")->gameObject().GetComponent<engine::Slider>();
  // Stops the test here, because the loop below uses the slider without a check.
  ASSERT_NE(bar, nullptr);
  for (const Case& c : cases) {
    bar->SetValue(c.bar);
    EXPECT_EQ(AssistantCaptain::SaldirilacakGemininCanBittimiKontrolEt(&other->gameObject()), c.read) << c.bar;
  }
  EXPECT_EQ(AssistantCaptain::SaldirilacakGemininCanBittimiKontrolEt({}), 0);
}

}  // namespace
}  // namespace game
