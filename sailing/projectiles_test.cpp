/*
 * Checks the shots on screen from launch to landing: first the arc's arithmetic alone, then whole
 * shots in a running test world. Most tests bring the two ships together, make a shot at the other
 * ship's position aimed at a target, let game time pass, and count the texts and effects left in
 * the scene. Many waiting times are chosen to fall between two events, such as a landing and the
 * end of an effect, so they depend on the flight times and lifetimes of the shots. The last test
 * covers the networked text instead.
 */
#include "sailing/projectiles.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/ui_graphics.h"
#include "net/network_reader.h"
#include "net/network_writer.h"
#include "sailing/combat_test_world.h"
#include "sailing/damage_texts.h"
#include "scene/combat.h"

namespace game {
namespace {

TEST(ArcFlightTest, FromTheLaunchOverTheMiddleOntoTheTarget) {
  struct Case {
    float t;
    engine::Vector3 at;
  };
  // Launched at time 2 for a journey of 1 with a height of 15. Halfway, x is 100 + 20 = 120 and y
  // is 200 - 10 + 15 = 205; the z values 7 and 3 must not show up in the result.
  const ArcFlight arc{2, 1, 15, {100, 200, 7}};
  const engine::Vector3 target{140, 180, 3};
  const Case cases[] = {{0, {100, 200, 0}}, {0.5f, {120, 205, 0}}, {1, {140, 180, 0}}};
  for (const Case& c : cases) {
    const engine::Vector3 at = arc.PointAt(target, c.t);
    EXPECT_NEAR(at.x, c.at.x, 1e-4) << c.t;
    EXPECT_NEAR(at.y, c.at.y, 1e-4) << c.t;
    EXPECT_EQ(at.z, 0) << "every projectile rests at z 0";
  }
  EXPECT_EQ(arc.Progress(1.5f), 0) << "before the launch";
  EXPECT_EQ(arc.Progress(2.5f), 0.5f);
  EXPECT_EQ(arc.Progress(4), 1) << "after the flight";
}

// The tests call Meet first, since shots are launched from the position of `other` and mostly
// aimed at `ship`.
class ProjectilesTest : public CombatTest {
 protected:
  // A cannonball made on this client, as a broadcast handler makes it.
  GulleHareket& Fire(int projectile, engine::GameObject& target, std::function<void(GulleHareket&)> fill = {}) {
    // No frame runs between making the ball and filling it, so its start step already sees the
    // target and the flags.
    engine::GameObject* made = game_.scene().Instantiate(ProjectileTemplate(projectile), other->transform().position());
    auto& ball = *made->GetComponent<GulleHareket>();
    ball.hedef = &target;
    ball.gulleid = projectile;
    // Comes last, so that a test can override the kind set above.
    if (fill) fill(ball);
    return ball;
  }
  // Runs until the ball has arrived and gone.
  void Land(GulleHareket& ball) {
    // The reference turns empty when the ball is destroyed, which is what the wait looks for. The
    // caller must not use the ball after this.
    const engine::Ref<GulleHareket> flying(&ball);
    ASSERT_TRUE(game_.RunUntil([&] { return !flying; }, 120));
  }
  // A bare object with a tag and a position, which is all a shot reads from its target.
  engine::GameObject& Npc(std::string_view tag) {
    engine::GameObject* npc = game_.scene().CreateObject("Npc");
    npc->SetTag(std::string(tag));
    npc->transform().SetPosition({1300, 1300, 0});
    return *npc;
  }
  // Collects local texts only; the networked kind is a different component.
  std::vector<std::string> TextsShown() {
    std::vector<std::string> texts;
    for (auto* text : game_.scene().FindObjectsOfType<DamageTextSayilarLocal>()) texts.push_back(text->hasartext);
    return texts;
  }
};

TEST_F(ProjectilesTest, ACannonballFliesItsArcAndEndsOnTheMovingTarget) {
  Meet();
  GulleHareket& ball = Fire(0, ship->gameObject());
  // One frame lets the start step run, which draws the journey time and notes the launch.
  game_.RunFrames(1);
  // A copy, because the start and journey times are still needed once the ball is gone.
  const ArcFlight arc = ball.flight();
  EXPECT_GE(arc.journeyTime, 1);
  EXPECT_LE(arc.journeyTime, 1.2f);
  EXPECT_EQ(arc.baslangicKonumu, other->transform().position());
  const engine::Vector3 moved{1200, 1260, 0};
  // Moved after the launch: the ball has to end here and not where the ship stood when it was
  // fired.
  ship->transform().SetPosition(moved);
  game_.RunFor(0.5 * arc.journeyTime);
  const float t = arc.Progress(Now());
  EXPECT_LT(t, 1);
  // The y axis is compared because it carries the lift as well as the way to the target.
  EXPECT_NEAR(ball.transform().position().y, arc.PointAt(moved, t).y, 1e-3);
  Land(ball);
  const auto texts = Clones(kDamageTextTemplates[0]);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(engine::Vector3::Distance(texts[0]->transform().position(), moved), 0, 1e-3);
  EXPECT_GE(Now() - arc.startTime, arc.journeyTime - 1e-4f);
}

// The text variant by shield, gunpowder and critical hit.
TEST_F(ProjectilesTest, TheDamageTextTemplateFollowsTheThreeFlags) {
  struct Case {
    bool kalkan, barut, kritik;
    std::string_view variant;
  };
  const Case cases[] = {{false, false, false, "HasarText"},
                        {false, false, true, "HasarTextKritikli"},
                        {false, true, false, "HasarTextBarutlu"},
                        {false, true, true, "HasarTextBarutKritikli"},
                        {true, false, false, "HasarTextKalkan"},
                        {true, false, true, "HasarTextKalkanKritikli"},
                        {true, true, false, "HasarTextKalkanBarutlu"},
                        {true, true, true, "HasarTextBarutKritikKalkan"}};
  Meet();
  for (const Case& c : cases) {
    GulleHareket& ball = Fire(0, ship->gameObject(), [&](GulleHareket& b) {
      b.kalkanaktiflikdurumu = c.kalkan;
      b.barutaktiflikdurumu = c.barut;
      b.kritikgelmedurumu = c.kritik;
      b.hasar = 321;
    });
    Land(ball);
    // The text is made during the landing; one more frame lets its own start step fill the label.
    game_.RunFrames(1);
    const auto shown = Clones(c.variant);
    ASSERT_EQ(shown.size(), 1u) << c.variant;
    EXPECT_EQ(shown[0]->GetComponent<DamageTextSayilarLocal>()->hasartext, "321");
    EXPECT_EQ(shown[0]->transform().GetChild(0)->gameObject().GetComponent<engine::Label>()->text, "321")
        << "the label shows it from the text's start";
    engine::Destroy(shown[0]);
    game_.RunFrames(1);
  }
}

// What a cannonball shows when it lands: its text and the impact effect.
TEST_F(ProjectilesTest, TheLandingShowsTheTextAndTheImpactOfItsKind) {
  struct Case {
    const char* what;
    std::string_view targetTag;
    int projectile;
    int hasar;
    std::vector<std::string> texts;
    std::string_view effect;
    // The range in which the impact may lie from the target: 2 to 6 for a hit, 8 to 11 for a miss.
    float minDistance, maxDistance;
  };
  const Case cases[] = {
      {"a hit on a ship", "oyuncunick", 0, 250, {"250"}, kShipImpactTemplate, 2, 6},
      {"blocked", "oyuncunick", 0, 0, {"BLOCK"}, kSplashTemplate, 8, 11},
      {"healing a player", "oyuncunick", 0, -250, {"+250"}, kShipImpactTemplate, 2, 6},
      {"healing an NPC", "npcgemi", 0, -250, {}, kShipImpactTemplate, 2, 6},
      {"a hit on a creature", "dragonnpc", 0, 90, {"90"}, kCreatureImpactTemplate, 2, 6},
      {"the quiet projectile", "oyuncunick", 1, 250, {"250"}, "", 0, 0},
  };
  Meet();
  for (const Case& c : cases) {
    // An NPC is made anew for its case, while the player cases share the one ship.
    engine::GameObject& target = c.targetTag == "oyuncunick" ? ship->gameObject() : Npc(c.targetTag);
    GulleHareket& ball = Fire(c.projectile, target, [&](GulleHareket& b) {
      b.hasar = c.hasar;
      // Keeps the decorative balls away, so that each effect counted below is the cannonball's
      // own.
      b.npcAtisi = true;
    });
    Land(ball);
    EXPECT_EQ(TextsShown(), c.texts) << c.what;
    // All three effects are looked for, so a wrong one in the scene fails the case just as a
    // missing one does.
    for (std::string_view effect : {kShipImpactTemplate, kCreatureImpactTemplate, kSplashTemplate}) {
      const auto shown = Clones(effect);
      ASSERT_EQ(shown.size(), effect == c.effect ? 1u : 0u) << c.what << ": " << effect;
      if (shown.empty()) continue;
      const float r = engine::Vector3::Distance(shown[0]->transform().position(), target.transform().position());
      EXPECT_GE(r, c.minDistance - 1e-3f) << c.what;
      EXPECT_LE(r, c.maxDistance + 1e-3f) << c.what;
    }
    // Longer than the 3 s a text lives, so the next case starts with an empty scene.
    game_.RunFor(3.1);
    EXPECT_TRUE(TextsShown().empty()) << "texts live 3 s and effects 1 s";
    EXPECT_EQ(Count(c.effect), 0);
  }
}

TEST_F(ProjectilesTest, ATargetThatSinksInFlightGetsNoTextAndNoEffect) {
  Meet();
  engine::GameObject& npc = Npc("npcgemi");
  GulleHareket& ball = Fire(0, npc, [](GulleHareket& b) { b.hasar = 500; });
  // Shorter than the shortest flight of 1 s, so the ball is still in the air when its target goes.
  game_.RunFor(0.5);
  engine::Destroy(&npc);
  // The ball ends in the first step that finds no target, without passing through its arrival.
  Land(ball);
  EXPECT_TRUE(TextsShown().empty());
  EXPECT_EQ(Count(kShipImpactTemplate) + Count(kSplashTemplate), 0);
}

// A player's cannonball adds three decorative balls beside it; some kinds
// draw them from templates of their own and take that kind on.
TEST_F(ProjectilesTest, DecorativeBallsByKindAndSetting) {
  struct Case {
    const char* what;
    int gulleid;
    bool npcAtisi;
    bool tekGulleMod;
    // The template numbers the balls may come from. They are a single number for an ordinary kind,
    // and 3 to 8 for the mixed one, where each ball draws its own.
    int lowTemplate, highTemplate;
    int balls;
    int gulleidAfter;
  };
  const Case cases[] = {
      {"kind 0", 0, false, false, 0, 0, 3, 0},     {"kind 6", 6, false, false, 11, 11, 3, 11},
      {"kind 9", 9, false, false, 14, 14, 3, 14},  {"kind 3, mixed", 3, false, false, 3, 8, 3, 3},
      {"an NPC shot", 6, true, false, 0, 0, 0, 6}, {"one ball only", 6, false, true, 0, 0, 0, 6},
      {"no such template", 20, false, false, 0, 0, 0, 20},
  };
  Meet();
  for (const Case& c : cases) {
    gm().tekGulleMod = c.tekGulleMod;
    const engine::Vector3 from = other->transform().position();
    // The cannonball's own template stays that of projectile 0; only the kind number varies, set
    // by the fill step.
    GulleHareket& ball = Fire(0, ship->gameObject(), [&](GulleHareket& b) {
      b.gulleid = c.gulleid;
      b.npcAtisi = c.npcAtisi;
      b.hasar = 77;
    });
    // The decorative balls are made in the cannonball's start step, so one frame is enough.
    game_.RunFrames(1);
    EXPECT_EQ(ball.gulleid, c.gulleidAfter) << c.what;
    const auto balls = game_.scene().FindObjectsOfType<SahteGulleUret>();
    ASSERT_EQ(static_cast<int>(balls.size()), c.balls) << c.what;
    for (SahteGulleUret* decoy : balls) {
      const std::string& name = decoy->gameObject().name();
      // The template's number is read from the end of the object's name: \"SahteGulle11\" gives
      // 11.
      const int index = std::stoi(name.substr(std::string("SahteGulle").size()));
      EXPECT_GE(index, c.lowTemplate) << c.what;
      EXPECT_LE(index, c.highTemplate) << c.what;
      EXPECT_EQ(decoy->hedef.get(), &ship->gameObject());
      EXPECT_EQ(decoy->gulleid, c.gulleidAfter);
      EXPECT_EQ(decoy->hasar, 77);
      const engine::Vector3 at = decoy->transform().position();
      // The balls are scattered up to 7 sideways and 6 up or down around the launch point.
      EXPECT_LE(std::abs(at.x - from.x), 7) << c.what;
      EXPECT_LE(std::abs(at.y - from.y), 6) << c.what;
    }
    Land(ball);
    // Past the 4 s lifetime, so even a ball that never landed would be gone.
    game_.RunFor(4.1);
    EXPECT_TRUE(game_.scene().FindObjectsOfType<SahteGulleUret>().empty()) << "within 4 s every ball is gone";
  }
}

// A decorative ball shows no text; at a fleet tower a miss shows nothing.
TEST_F(ProjectilesTest, DecorativeBallsShowImpactsOnly) {
  Meet();
  int impacts = 0, splashes = 0;
  // Ten shots with three decorative balls each give thirty chances for a wrong impact to appear,
  // as the impact of a decorative ball is partly a matter of chance.
  for (int shot = 0; shot < 10; ++shot) {
    GulleHareket& ball = Fire(0, ship->gameObject(), [](GulleHareket& b) { b.hasar = 0; });
    Land(ball);
    // Decorative balls fly 1.1 to 1.5 s and the cannonball 1 to 1.2 s, so the last lands at most
    // 0.5 s after it. At 0.6 s all four splashes have appeared, and none has yet reached the end
    // of its 1 s.
    game_.RunFor(0.6);
    EXPECT_EQ(TextsShown(), std::vector<std::string>{"BLOCK"}) << "only the cannonball's";
    impacts += Count(kShipImpactTemplate);
    splashes += Count(kSplashTemplate);
    // Clears the texts and splashes, so that nothing is counted twice in the next round.
    game_.PassQuickly(3);
  }
  EXPECT_EQ(impacts, 0) << "a blocked shot only splashes";
  EXPECT_EQ(splashes, 40) << "the ball and its three";

  // The tag plays no part in the missing splashes: the flag set on the ball does, and it is handed
  // on to the decorative balls.
  engine::GameObject& tower = Npc("filoadasi");
  for (int shot = 0; shot < 3; ++shot) {
    GulleHareket& ball = Fire(0, tower, [](GulleHareket& b) {
      b.hasar = 0;
      b.filoAdasimi = true;
    });
    Land(ball);
    game_.RunFor(0.6);
    // The cannonball ignores the fleet tower flag when it lands, while its three decorative balls
    // obey it, which leaves one splash instead of four.
    EXPECT_EQ(Count(kSplashTemplate), 1) << "the cannonball's own splash";
    game_.PassQuickly(3);
  }
}

TEST_F(ProjectilesTest, RocketsAndElmosFire) {
  struct Case {
    std::string_view shot;
    int hasar;
    std::vector<std::string> texts;
    std::string_view explosion;
  };
  // Unlike a cannonball, a rocket shows zero and negative damage as plain numbers. The 500 of
  // Elmo's fire is not handed to the shot, which has no damage field and shows no text.
  const Case cases[] = {{kRocketTemplate, 0, {"0"}, kRocketExplosionTemplate},
                        {kRocketTemplate, -40, {"-40"}, kRocketExplosionTemplate},
                        {kElmosFireTemplate, 500, {}, kElmosFireExplosionTemplate}};
  Meet();
  for (const Case& c : cases) {
    engine::GameObject* made = game_.scene().Instantiate(c.shot, other->transform().position());
    // The component found on the shot tells the two kinds apart.
    if (auto* rocket = made->GetComponent<RoketKontrolYeni>()) {
      rocket->hedef = &ship->gameObject();
      rocket->hasar = c.hasar;
    } else {
      made->GetComponent<ElmosFireKontrol>()->hedef = &ship->gameObject();
    }
    const engine::Ref<engine::GameObject> flying(made);
    // The flight takes 1.7 s, so the checks at 1.6 s and 1.8 s lie just before and just after the
    // landing.
    game_.RunFor(1.6);
    EXPECT_TRUE(flying) << c.shot << " is still flying";
    game_.RunFor(0.2);
    EXPECT_FALSE(flying) << c.shot << " arrived after 1.7 s";
    EXPECT_EQ(TextsShown(), c.texts) << c.shot;
    EXPECT_EQ(Count(c.explosion), 1) << c.shot;
    // The explosion is gone by now, but the text, which lives 3 s, is not; the further second
    // below lets it go before the next case.
    game_.RunFor(2.1);
    EXPECT_EQ(Count(c.explosion), 0) << "explosions last 2 s";
    game_.RunFor(1);
  }
}

TEST_F(ProjectilesTest, AShotWithNoTargetIsGoneAtOnce) {
  Meet();
  for (const std::string& shot : {ProjectileTemplate(0), std::string(kRocketTemplate), std::string(kElmosFireTemplate)}) {
    const engine::Ref<engine::GameObject> made(game_.scene().Instantiate(shot, other->transform().position()));
    // The shots get no target, so they have to remove themselves in their first steps instead of
    // waiting for their lifetime to run out.
    game_.RunFrames(2);
    EXPECT_FALSE(made) << shot;
  }
  EXPECT_TRUE(TextsShown().empty());
}

TEST_F(ProjectilesTest, TheCannonSoundGoesWhenItHasPlayed) {
  Meet();
  GulleHareket& ball = Fire(0, ship->gameObject());
  game_.RunFrames(1);
  // The sound is made as a child of the ball, and is its only child: the decorative balls are not
  // attached to it.
  ASSERT_EQ(ball.transform().childCount(), 1u);
  engine::GameObject& sound = ball.transform().GetChild(0)->gameObject();
  ASSERT_NE(sound.GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_TRUE(sound.GetComponent<engine::AudioSource>()->isPlaying());
  const engine::Ref<engine::GameObject> playing(&sound);
  // Longer than the sound but shorter than the shortest flight of 1 s, so the sound must have
  // ended by itself and not together with the ball.
  game_.RunFor(0.9);
  EXPECT_FALSE(playing) << "its sound is 0.8 s long";
  EXPECT_TRUE(engine::Ref<GulleHareket>(&ball)) << "the ball flies on";
}

// The networked text: its one synchronised string is its full state, and a
// delta carries it behind bit 0 of the mask.
TEST_F(ProjectilesTest, TheNetworkedTextCarriesItsString) {
  Meet();
  engine::GameObject* sent = game_.scene().Instantiate(kNetworkedTextTemplate, ship->transform().position());
  // Two separate objects stand for the sending and the receiving side, so the string can reach the
  // copy only through the written bytes.
  engine::GameObject* copy = game_.scene().Instantiate(kNetworkedTextTemplate, other->transform().position());
  auto& from = *sent->GetComponent<DamageTextSayilar>();
  auto& to = *copy->GetComponent<DamageTextSayilar>();
  from.hasartext.Set("Ahoy!");
  // Setting the string marks bit 0, the only one in use, so the mask is 1.
  EXPECT_EQ(from.DirtyMask(), 1u);
  net::NetworkWriter delta;
  from.WriteDelta(delta);
  net::NetworkReader reader(delta.Data());
  ASSERT_TRUE(to.ReadDelta(reader, {}));
  EXPECT_EQ(to.hasartext.get(), "Ahoy!");
  // The received string reaches the label once the copy has run a frame.
  game_.RunFrames(1);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetComponent<engine::Label>()->text, "Ahoy!");
  const engine::Ref<engine::GameObject> shown(copy);
  game_.RunFor(3.1);
  EXPECT_FALSE(shown) << "it goes after 3 s";
}

}  // namespace
}  // namespace game
