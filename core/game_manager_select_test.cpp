// Picking targets with the mouse and the target side panel, on the real
// scene with ships the scripted server spawns.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player.h"
#include "core/target_kinds.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "scene/builder.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// Dereferences the ring without a check, so the ship passed in must have that child.
bool RingShown(const engine::GameObject* ship) {
  return ship && ship->transform().Find("default/myshipunder")->gameObject().activeSelf();
}

// Returns the bar on the ship itself, the source of the panel's numbers, not the panel's own
// slider.
engine::Slider& HealthBar(const engine::GameObject& ship) {
  return *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/Slider")->gameObject().GetComponent<engine::Slider>();
}

class TargetTest : public testing::Test {
 protected:
  void SetUp() override {
    // The own ship sits at the origin; the other ships are placed 60 units away, so a click on one
    // does not hit both.
    ASSERT_TRUE(game_.ConnectWithShip([](Player& p) {
      p.oyuncuadi = "Ben";
      p.transform().SetPosition({0, 0, 0});
    }));
  }
  GameManager& gm() { return game_.gm(); }
  // Spawns a named ship and then applies the optional extra setup, which can therefore override
  // the name too.
  Player* Other(std::string name, engine::Vector3 at, std::function<void(Player&)> more = {}) {
    return game_.SpawnOtherShip(at, [name, more](Player& p) {
      p.oyuncuadi = name;
      if (more) more(p);
    });
  }
  // Goes through the screen position, so the whole path from mouse input to TrySelect is
  // exercised.
  void ClickOn(engine::Vector3 world) { game_.Click(game_.ScreenPointOf(world)); }

  // Auto-attack is an option, on by default; the stop-attack rule these
  // cases read runs only with it off.
  testkit::GameFixture game_{[](engine::SettingsStore& s) { s.SetInt("otomatiksaldiri", 0); }};
};

TEST_F(TargetTest, ClicksCycleThroughAStackOfThreeShipsNearestFirst) {
  const engine::Vector3 spot{60, 0, 0};
  // Spawned out of distance order, so the expected sequence can't come from the spawn order.
  Player* far = Other("Far", {60, 0, 2});
  Player* near = Other("Near", {60, 0, 0});
  Player* middle = Other("Middle", {60, 0, 1});
  ASSERT_TRUE(far && near && middle);
  // The fourth click wraps round: the target is at index 2 of 3, and (2 + 1) % 3 = 0 is the
  // nearest ship again.
  const std::vector<engine::GameObject*> expected = {&near->gameObject(), &middle->gameObject(),
                                                     &far->gameObject(), &near->gameObject()};
  for (size_t click = 0; click < expected.size(); ++click) {
    ClickOn(spot);
    EXPECT_EQ(gm().hedefgemi.get(), expected[click]) << "click " << click;
    // Checks all three ships after each click, so a ring left on a former target fails too.
    for (Player* ship : {far, near, middle}) {
      EXPECT_EQ(RingShown(&ship->gameObject()), &ship->gameObject() == expected[click]) << ship->name();
    }
  }
  EXPECT_EQ(gm().hitShips.size(), 3u);
}

TEST_F(TargetTest, TheOwnShipIsSkippedAndTheTargetStays) {
  Player* other = Other("Other", {60, 0, 0});
  ClickOn({60, 0, 0});
  ASSERT_EQ(gm().hedefgemi.get(), &other->gameObject());
  // The own ship's ring is lit although it was never selected; the clicks must leave it that way.
  EXPECT_TRUE(RingShown(&gm().MyShip->gameObject()));
  ClickOn({0, 0, 0});
  EXPECT_EQ(gm().hedefgemi.get(), &other->gameObject());
  // The click did run: TrySelect emptied the list, then filtered the own ship out and returned
  // before changing the target.
  EXPECT_TRUE(gm().hitShips.empty());
  EXPECT_TRUE(RingShown(&gm().MyShip->gameObject()));
}

TEST_F(TargetTest, NoSelectionWhileTheStackKeyIsHeldOverTheUiOrUnderTheAssistant) {
  Other("Other", {60, 0, 0});
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> undo;
  };
  // Declared outside the cases because one lambda creates the blocker and another switches it off.
  engine::Image* blocker = nullptr;
  const Case cases[] = {
      {"stack key held", [&] { game_.input().PressKey(gm().stacktusukeykod); },
       [&] { game_.input().ReleaseKey(gm().stacktusukeykod); }},
      {"assistant captain sails", [&] { gm().yardimciKaptanAktifmi = true; }, [&] { gm().yardimciKaptanAktifmi = false; }},
      {"pointer over a screen element",
       [&] {
         SceneBuilder b(game_.scene());
         blocker = &b.Ui<engine::Image>("Blocker", *gm().oyunicicanvas);
         // Large enough to cover the pointer wherever the ship appears on screen.
         blocker->rectTransform()->SetSizeDelta({4000, 4000});
       },
       [&] { blocker->gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    game_.RunFrames(1);
    ClickOn({60, 0, 0});
    EXPECT_EQ(gm().hedefgemi, nullptr) << c.what;
    // Each condition is undone before the next case, so a refused click has one cause.
    c.undo();
  }
  // The same click now selects, which shows that the conditions above were what held it back.
  ClickOn({60, 0, 0});
  EXPECT_NE(gm().hedefgemi, nullptr);
}

TEST_F(TargetTest, ADeadPlayerTargetIsDropped) {
  Player* other = Other("Other", {60, 0, 0}, [](Player& p) {
    p.MaksCan = 100;
    p.Can = 100;
  });
  gm().SelectShip(&other->gameObject());
  game_.RunFrames(2);
  // StopAttackRule records the target here. It returns early under auto-attack, so this relies on
  // the fixture turning that option off.
  EXPECT_EQ(gm().eskihedefgemi.get(), &other->gameObject());
  // Health is changed on the server's copy; the test waits for the value to reach the client, then
  // gives Update one frame to drop the target.
  game_.OnServer(*other)->Can = 0;
  ASSERT_TRUE(game_.RunUntil([&] { return other->Can.get() == 0; }));
  game_.RunFrames(1);
  EXPECT_EQ(gm().hedefgemi, nullptr);
}

TEST_F(TargetTest, PanelShowsTheTargetsHealthNameAndAvatar) {
  Player* other = Other("Kaptan", {60, 0, 0}, [](Player& p) {
    p.klantagi = "ABC";
    p.hangiGemi = 41;
  });
  // The model change redraws the bar from the ship's health 0.5 s later.
  game_.RunFor(0.6);
  // The bar is set directly, apart from the ship's health, to show that the panel reads the bar.
  HealthBar(other->gameObject()).SetMaxValue(20000);
  HealthBar(other->gameObject()).SetValue(12345.5f);
  gm().SelectShip(&other->gameObject());
  // Longer than the 0.5 s refresh interval, so at least one refresh has happened.
  game_.RunFor(0.6);
  EXPECT_TRUE(gm().Saldirdigimizkisiyanbilgigameobject->activeSelf());
  // The fraction is rounded, 12345.5 to 12346, and dots separate the thousands.
  EXPECT_EQ(gm().Saldirdigimizkisican->text, "12.346/20.000");
  EXPECT_EQ(gm().Saldirdigimizkisislider->maxValue(), 20000);
  EXPECT_EQ(gm().Saldirdigimizkisislider->value(), 12345.5f);
  EXPECT_EQ(gm().Saldirdigimizkisiad->text, "<color=yellow>[ABC]</color> Kaptan");
  EXPECT_EQ(gm().SaldirdigimizkisiAvatar->sprite.name(), "gemi41");

  HealthBar(other->gameObject()).SetValue(100);
  const float refreshed = gm().saldirdigimizArayuzYenilemeZamani;
  // Stops 0.45 s after the last refresh, just short of the interval, so the old text must still
  // stand; the further 0.1 s takes it past.
  game_.RunUntil([&] { return game_.scene().time().time() > refreshed + 0.45f; });
  EXPECT_EQ(gm().Saldirdigimizkisican->text, "12.346/20.000") << "refreshed at most every 0.5 s";
  game_.RunFor(0.1);
  EXPECT_EQ(gm().Saldirdigimizkisican->text, "100/20.000");

  // On this map the panel shows the team in place of the name: RED while hangitakim is false, BLUE
  // once it is true.
  gm().HaritaKac = 53;
  game_.RunFor(0.6);
  EXPECT_EQ(gm().Saldirdigimizkisiad->text, "RED");
  game_.OnServer(*other)->hangitakim = true;
  game_.RunFor(0.6);
  EXPECT_EQ(gm().Saldirdigimizkisiad->text, "BLUE");

  gm().hedefgemi.reset();
  // Hiding does not wait for the refresh interval, so one frame is enough.
  game_.RunFrames(1);
  EXPECT_FALSE(gm().Saldirdigimizkisiyanbilgigameobject->activeSelf());
}

// A stand-in for an NPC controller: its kind number and maximum health.
class FakeNpc : public engine::Component, public TargetAvatarFacts {
 public:
  FakeNpc(int npcid, int maksCan) : npcid_(npcid), maksCan_(maksCan) {}
  int AvatarNpcId() const override { return npcid_; }
  int AvatarMaksCan() const override { return maksCan_; }

 private:
  int npcid_, maksCan_;
};

TEST_F(TargetTest, NpcAvatarsComeFromTheirTablesAndBadIndicesAreSkipped) {
  struct Case {
    const char* tag;
    int npcid;
    int maksCan;
    std::string avatar;
    bool controller = true;
  };
  // A kind with a fixed avatar needs no controller; one whose avatar is read
  // from its controller keeps the shown avatar without one.
  const Case cases[] = {
      {"filoadasi", 0, 12000000, "ozelnpc1"}, {"filoadasi", 0, 3000000, "ozelnpc11"},
      {"bonusnpcgemi", 10, 0, "gemi86"},      {"npcgemi", 20, 0, "standartnpc20"},
      {"npcgemi", 21, 0, "standartnpc20"},    {"monster", -1, 0, "standartnpc20"},
      {"ozeleventnpc", 3, 0, "standartnpc20"}, {"pasta", 0, 0, "ozelnpc13"},
      {"eventnpcgemi", 0, 0, "ozelnpc2", false}, {"npcgemi", 0, 0, "ozelnpc2", false},
      {"filoadasi", 0, 0, "ozelnpc2", false},
  };
  int made = 0;
  // The order of the rows matters, because a row whose avatar can't be found expects the one left
  // by the row before. Index 21 in npcgemi, for example, keeps standartnpc20 from index 20.
  for (const Case& c : cases) {
    SceneBuilder b(game_.scene());
    // The counter gives each object its own name: Npc0, Npc1 and so on.
    engine::GameObject& npc = b.Tagged(b.At("Npc" + std::to_string(made++)), c.tag);
    b.Ui<engine::RichText>("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", npc).text = "Npc";
    b.Ui<engine::Slider>("OyuncuCanvas/OyuncuAdBilgileri/Slider", npc);
    b.At("default/myshipunder", npc);
    if (c.controller) b.Add<FakeNpc>(npc, c.npcid, c.maksCan);
    engine::LogCapture log;
    gm().SelectShip(&npc);
    game_.RunFor(0.6);
    // The tag and kind number in the message tell which row failed.
    EXPECT_EQ(gm().SaldirdigimizkisiAvatar->sprite.name(), c.avatar) << c.tag << " " << c.npcid;
    EXPECT_EQ(gm().Saldirdigimizkisiad->text, "Npc");
  }
}

TEST_F(TargetTest, AChestTargetNeitherRefreshesNorHidesThePanel) {
  Player* other = Other("Other", {60, 0, 0});
  gm().SelectShip(&other->gameObject());
  // Lets the panel open and fill for a ship first, so there is something for the chest to leave
  // alone.
  game_.RunFor(0.6);
  SceneBuilder b(game_.scene());
  engine::GameObject& chest = b.Tagged(b.At("Sandik"), "Zemin");
  b.At("default/myshipunder", chest);
  gm().SelectShip(&chest);
  // A marker that any refresh would overwrite; the full second that follows spans two refresh
  // intervals.
  gm().Saldirdigimizkisiad->text = "kept";
  game_.RunFor(1.0);
  EXPECT_TRUE(gm().Saldirdigimizkisiyanbilgigameobject->activeSelf());
  EXPECT_EQ(gm().Saldirdigimizkisiad->text, "kept");
}

}  // namespace
}  // namespace game
