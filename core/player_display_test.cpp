/*
 * Runs a client and a server in one process and checks what a ship looks like after its fields
 * have travelled from one to the other. The first fixture connects the player's own ship; the
 * derived one does so in its set-up and then adds ships of other players. A typical case sets
 * fields before a ship arrives or changes them on the server's copy, runs a few frames and reads
 * labels, sprites and child objects on the client's copy. Options and allies belong to the
 * client's game manager, so the cases set most of those there directly.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "fleets/fleets.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/ui_graphics.h"
#include "net/network_client.h"
#include "net/network_identity.h"
#include "scene/core.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// The label must exist in the ship's template: the lookup is dereferenced at once, and so are
// those of the helpers below.
engine::Label& Plate(const Player& ship) {
  return *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi")->gameObject().GetComponent<engine::Label>();
}
engine::Label& IdLine(const Player& ship) {
  return *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuid")->gameObject().GetComponent<engine::Label>();
}
engine::GameObject& Child(const Player& ship, std::string_view path) { return ship.transform().Find(path)->gameObject(); }
engine::SpriteRenderer& Renderer(const Player& ship, std::string_view path) {
  return *Child(ship, path).GetComponent<engine::SpriteRenderer>();
}
// The ring pulses its opacity; its colour is what the handlers set.
engine::Color RingColour(const Player& ship) {
  const engine::Color c = Renderer(ship, "default/myshipunder").color;
  // Leaves out the opacity, so the result can be compared with a colour built from three
  // components.
  return {c.r, c.g, c.b};
}

class PlayerDisplayTest : public testing::Test {
 protected:
  // The prepare function sets the fields the ship arrives with, so the client's start step already
  // sees them.
  Player& Local(testkit::GameFixture::Prepare prepare = {}) {
    EXPECT_TRUE(game_.ConnectWithShip(std::move(prepare)));
    return *game_.gm().MyShip;
  }
  // Player ids on name plates are an option, on by default; these cases
  // read the plates without them.
  testkit::GameFixture game_{[](engine::SettingsStore& s) { s.SetInt("idgozukmelimi", 0); }};
};

TEST_F(PlayerDisplayTest, LocalShipBecomesMyShipWithItsPlateRingAndSprites) {
  Player& ship = Local([](Player& p) {
    p.oyuncuadi = "Kaptan";
    p.oyuncununid = 7;
    // With both ranks at -1 the plate holds the bare name, without rank icons.
    p.rutbe = "-1";
    p.savasrutbe = "-1";
    p.hangiGemi = 3;
    p.MaksCan = 1000;
    p.Can = 1000;
  });
  EXPECT_EQ(ship.name(), "Kaptan");
  EXPECT_EQ(Plate(ship).text, "Kaptan");
  EXPECT_TRUE(Child(ship, "default/myshipunder").activeSelf());
  EXPECT_EQ(RingColour(ship), engine::Color(0, 1, 1));
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi3_3");
  EXPECT_EQ(game_.gm().mobilOyuncuGemiResmi->sprite.name(), "gemi3");
  // The vector is constructed as 160 zeros, so -1 at both ends shows that it was refilled after
  // construction.
  EXPECT_EQ(ship.oyuncuLagEngelleme.front(), -1.0f);
  EXPECT_EQ(ship.oyuncuLagEngelleme.back(), -1.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class OtherShipTest : public PlayerDisplayTest {
 protected:
  void SetUp() override {
    // The player's own ship comes first, in fleet 5, which gives the ships added later a fleet to
    // be compared with.
    Local([](Player& p) {
      p.oyuncuadi = "Ben";
      p.oyuncununklanid = 5;
    });
  }
  Player& Other(testkit::GameFixture::Prepare prepare, engine::Vector3 at = {60, 0, 0}) {
    // The reference is to the client's copy; the server's copy is reached through OnServer.
    Player* ship = game_.SpawnOtherShip(at, std::move(prepare));
    EXPECT_NE(ship, nullptr);
    return *ship;
  }
  // Changes a field on the server and waits until the client has it.
  template <class F>
  void Change(Player& ship, F change) {
    // The server owns the values, so a change starts on its copy. Fields changed in one call
    // travel together, which the test of the damaged sprites relies on.
    change(*game_.OnServer(ship));
    game_.RunFrames(3);
  }
};

TEST_F(OtherShipTest, NamePlatesThroughTheScene) {
  struct Case {
    const char* what;
    testkit::GameFixture::Prepare prepare;
    bool showIds;
    std::string plate;
  };
  const Case cases[] = {
      {"name only", [](Player& p) { p.oyuncuadi = "Ada"; p.rutbe = "-1"; p.savasrutbe = "-1"; }, false, "Ada"},
      {"name and id", [](Player& p) { p.oyuncuadi = "Ada"; p.rutbe = "-1"; p.savasrutbe = "-1"; p.oyuncununid = 12; },
       true, "Ada\n<size=80%>ID:12</size>"},
      {"fleet rank only", [](Player& p) { p.oyuncuadi = "Ada"; p.rutbe = "3"; p.savasrutbe = "-1"; }, false,
       "<sprite=3> Ada <sprite name=savas-1>"},
      {"team map", [](Player& p) { p.oyuncuadi = "Ada"; p.harita = 53; p.hangitakim = true; p.klantagi = "ABC"; }, true,
       "<color=blue>BLUE</color>"},
  };
  for (const Case& c : cases) {
    // Set before the ship arrives, because the plate is written on arrival and does not watch the
    // option.
    game_.gm().idGozukmelimiMod = c.showIds;
    Player& ship = Other(c.prepare);
    // On map 53 the team word replaces name, tag and id alike, even with ids switched on, while
    // the object itself is still called Ada.
    EXPECT_EQ(Plate(ship).text, c.plate) << c.what;
    EXPECT_EQ(ship.name(), "Ada") << c.what;
  }
}

TEST_F(OtherShipTest, FleetColoursByOwnAlliedAndForeignFleets) {
  // Fleet 9 is an ally before any of the ships arrives, so each gets its colours at its start. The
  // player's own fleet is 5.
  game_.gm().dostKlanIdler = {9};
  struct Case {
    const char* what;
    int fleet;
    int harita;
    std::string plate;
    engine::Color plane;
  };
  const engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1};
  const Case cases[] = {
      {"own fleet keeps yellow", 5, 1, "<color=yellow>[T]</color> Ada", green},
      {"allied fleet turns green", 9, 1, "<color=green>[T]</color> Ada", green},
      {"foreign fleet turns red", 7, 1, "<color=red>[T]</color> Ada", white},
      {"team colour and no plane colour on the team map", 9, 53, "<color=red>RED</color>", white},
  };
  // The last row leaves hangitakim at false, which reads RED, and its plane stays white although
  // fleet 9 is allied.
  for (const Case& c : cases) {
    Player& ship = Other([&](Player& p) {
      p.oyuncuadi = "Ada";
      p.klantagi = "T";
      p.rutbe = "-1";
      p.savasrutbe = "-1";
      p.oyuncununklanid = c.fleet;
      p.harita = static_cast<uint8_t>(c.harita);
    });
    EXPECT_EQ(Plate(ship).text, c.plate) << c.what;
    EXPECT_EQ(Renderer(ship, "Plane").color, c.plane) << c.what;
  }
}

// The server spawns every ship already at sea before the player's own; the
// allies arrive after sign-in, and the player may change fleet later.
TEST_F(PlayerDisplayTest, ShipsAlreadyAtSeaFollowTheOwnFleetAndTheAllies) {
  // The order here is the order of the plates and planes in each step below.
  const int fleets[] = {5, 9, 7};
  std::vector<uint32_t> atSea;
  for (int fleet : fleets) {
    // Spreads the ships out by fleet number: x is 300, 540 and 420.
    engine::GameObject* ship = game_.server().scene().Instantiate(kPlayerTemplate, {60.0f * fleet, 0, 0});
    Player& p = *ship->GetComponent<Player>();
    p.oyuncuadi = "Ada";
    p.klantagi = "T";
    p.rutbe = "-1";
    p.savasrutbe = "-1";
    p.oyuncununklanid = fleet;
    auto& identity = *ship->GetComponent<net::NetworkIdentity>();
    // The fields are set before the spawn, so they are part of the state a client first receives.
    ASSERT_TRUE(game_.server().server().Spawn(identity, kPlayerTemplate));
    // No client is connected yet, so the net id is kept to find the client's copy later.
    atSea.push_back(identity.netId());
  }
  Player& own = Local([](Player& p) {
    p.oyuncuadi = "Ben";
    p.oyuncununklanid = 5;
  });
  auto ship = [&](size_t i) -> Player& {
    // Looks the ship up in the client's spawned objects on each call.
    return *net::NetworkClient::ForScene(game_.scene())->FindSpawned(atSea[i])->GetComponent<Player>();
  };
  const std::string yellow = "<color=yellow>[T]</color> Ada", red = "<color=red>[T]</color> Ada",
                    green = "<color=green>[T]</color> Ada";
  const engine::Color white{1, 1, 1, 1}, greenPlane{0, 1, 0, 1};
  struct Step {
    const char* what;
    std::function<void()> change;
    std::array<std::string, 3> plates;  // fleets 5, 9 and 7
    std::array<engine::Color, 3> planes;
  };
  // The steps build on each other: each expects the fleet and allies left by the one before. In
  // the first, fleet 9 is still foreign and therefore red.
  const Step steps[] = {
      {"own ship started last", [] {}, {yellow, red, red}, {greenPlane, white, white}},
      {"fleet 9 becomes an ally",
       [&] {
         // Sends the allies as the server's reply, so the case covers the message and the
         // recolouring of ships already started.
         game_.server().Reply<&ShipFleet::KlanDiplomasiOyuncuyaEkleme>(*game_.OnServer(own), std::vector<int32_t>{9});
         game_.RunFrames(3);
       },
       {yellow, green, red},
       {greenPlane, greenPlane, white}},
      {"the player joins fleet 7",
       [&] {
         // Only the player's own fleet changes, yet the other three ships must change colour: 5
         // turns foreign and 7 becomes the own fleet.
         game_.OnServer(own)->oyuncununklanid = 7;
         game_.RunFrames(3);
       },
       {red, green, yellow}, {white, greenPlane, greenPlane}},
      {"the alliance ends", [&] { game_.gm().SetAllies({}); }, {red, red, yellow}, {white, white, greenPlane}},
  };
  for (const Step& step : steps) {
    step.change();
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Plate(ship(i)).text, step.plates[i]) << step.what << ", fleet " << fleets[i];
      EXPECT_EQ(Renderer(ship(i), "Plane").color, step.planes[i]) << step.what << ", fleet " << fleets[i];
    }
  }
}

TEST_F(OtherShipTest, HeadingSpritesAndTheDamagedSet) {
  struct Case {
    engine::Vector3 at;
    std::string sprite;
  };
  // Other ships start with their waypoint at the origin, so they face it.
  const Case cases[] = {{{-60, -60, 0}, "gemi4_0"}, {{60, -60, 0}, "gemi4_1"}, {{-60, 60, 0}, "gemi4_2"},
                        {{60, 60, 0}, "gemi4_3"},   {{0, 60, 0}, "gemi4_3"}};
  // A ship at -60,-60 heads up and right, which is sprite 0; up and left is 1, down and right 2,
  // down and left 3. The last row has no sideways part and counts as left.
  for (const Case& c : cases) {
    Player& ship = Other([](Player& p) { p.hangiGemi = 4; }, c.at);
    EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), c.sprite) << c.at.x << "," << c.at.y;
  }
  Player& ship = Other([](Player& p) {
    p.MaksCan = 100;
    p.Can = 30;
  }, {-60, -60, 0});
  // A model change makes the ship choose its sprites again, here with 30 of 100 health.
  Change(ship, [](Player& p) { p.hangiGemi = 6; });
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi6_0_kirik") << "30 % of the maximum is damaged";
  // Model and health arrive together, but the model has the lower bit and its handler runs first,
  // while health still reads 30. Hence the damaged sprite once more.
  Change(ship, [](Player& p) { p.Can = 31; p.hangiGemi = 7; });
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi7_0_kirik") << "the model is applied before the new health";
  // By now health is 31 of 100, so the next model change picks the normal set.
  Change(ship, [](Player& p) { p.hangiGemi = 8; });
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi8_0");
  EXPECT_TRUE(ship.IsInvoking("CaniGecGuncelle"));
  // Longer than the half second after which the health bars are redrawn.
  game_.RunFor(0.6);
  EXPECT_FALSE(ship.IsInvoking("CaniGecGuncelle"));
}

TEST_F(OtherShipTest, Model255BecomesModelZeroAndAnUnknownModelKeepsItsSprites) {
  Player& ship = Other([](Player& p) { p.hangiGemi = 5; }, {-60, -60, 0});
  // The ship starts as model 5, so that 255 reaches the client as a change and runs the handler.
  Change(ship, [](Player& p) { p.hangiGemi = 255; });
  EXPECT_EQ(ship.hangiGemi.get(), 0);
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi0_0");
  engine::LogCapture log;
  // Model 200 would need sprites 800 to 803, which the lists do not hold: a warning is logged and
  // model 0 stays on show.
  Change(ship, [](Player& p) { p.hangiGemi = 200; });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "200"));
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi0_0");
}

TEST_F(OtherShipTest, ModelEffectsFollowTheModelAndTheOption) {
  Player& ship = Other([](Player& p) { p.hangiGemi = 16; });
  ASSERT_TRUE(ship.ozelGemiEfekt);
  EXPECT_EQ(ship.ozelGemiEfekt->name(), "OzelGemiEfekt0(Clone)");
  EXPECT_EQ(ship.ozelGemiEfekt->transform().parent(), &ship.transform());
  Change(ship, [](Player& p) { p.hangiGemi = 88; });
  EXPECT_EQ(ship.ozelGemiEfekt->name(), "OzelGemiEfekt8(Clone)");
  EXPECT_EQ(ship.transform().Find("OzelGemiEfekt0(Clone)"), nullptr);
  game_.gm().gemiozelefektMod = false;
  // Switching the option does not touch ships by itself, so the check is called by hand; the frame
  // after it lets the destroyed effect disappear.
  ship.GemiDegistiktenSonraEfektKontrolu();
  game_.RunFrames(1);
  EXPECT_FALSE(ship.ozelGemiEfekt);
  EXPECT_EQ(ship.transform().Find("OzelGemiEfekt8(Clone)"), nullptr);
  // The option is still off here, so no effect may appear after a model change either.
  Change(ship, [](Player& p) { p.hangiGemi = 17; });
  EXPECT_FALSE(ship.ozelGemiEfekt);
}

TEST_F(OtherShipTest, SpeedStoneEffectRidesOnTheShipUntilTheStoneEnds) {
  Player& ship = Other({}, {60, 20, 0});
  Change(ship, [](Player& p) { p.hiztasiaktif = true; });
  engine::Transform* effect = ship.transform().Find("HizTasiEfekti(Clone)");
  ASSERT_NE(effect, nullptr);
  // The ship lies at 60,20, so a local position of zero shows that the effect hangs on the ship
  // and not at the origin.
  EXPECT_EQ(effect->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(effect->localScale(), engine::Vector3(10, 10, 10));
  Change(ship, [](Player& p) { p.hiztasiaktif = false; });
  EXPECT_EQ(ship.transform().Find("HizTasiEfekti(Clone)"), nullptr);
}

TEST_F(OtherShipTest, SpecialStatesInvulnerabilityAndTheAssistantOnOtherShips) {
  Player& ship = Other([](Player& p) { p.oyuncununkemikguvertesi = 2; });
  EXPECT_EQ(IdLine(ship).text, "<sprite name=kemik2>");
  EXPECT_FALSE(Child(ship, "default/KristalNimet").activeSelf());
  // 6 has the factors 2 and 3: the crystal appears, but the badge has to give way to the bone
  // deck.
  Change(ship, [](Player& p) { p.gemiOzelBirSeyYapti = 6; });
  EXPECT_TRUE(Child(ship, "default/KristalNimet").activeSelf());
  EXPECT_EQ(IdLine(ship).text, "<sprite name=kemik2>") << "a bone deck keeps its own line";
  Change(ship, [](Player& p) { p.gemiOzelBirSeyYapti = 1; });
  EXPECT_TRUE(Child(ship, "default/KristalNimet").activeSelf()) << "odd leaves it as it is";

  Change(ship, [](Player& p) { p.oyuncuGemiDokunulmaz = true; });
  EXPECT_EQ(Plate(ship).color, engine::Color(0, 1, 0, 1));
  Change(ship, [](Player& p) { p.oyuncuGemiDokunulmaz = false; });
  EXPECT_EQ(Plate(ship).color, engine::Color(1, 1, 1, 1));

  Change(ship, [](Player& p) { p.gemibotkullaniyor = true; });
  EXPECT_EQ(IdLine(ship).text, "<color=yellow>Assistant Captain</color>");
  game_.gm().DilSistemiObje->DilDegistir(1);
  // The id line is written only when the field changes, so the assistant is switched off and on
  // again to show its text in the new language.
  Change(ship, [](Player& p) { p.gemibotkullaniyor = false; });
  EXPECT_EQ(IdLine(ship).text, "<sprite name=kemik2>");
  Change(ship, [](Player& p) { p.gemibotkullaniyor = true; });
  EXPECT_EQ(IdLine(ship).text, "<color=yellow>" + game_.gm().DilSistemiObje->ReadString(669) + "</color>");
  // Guards the comparison above, which would also hold if the language had not changed.
  EXPECT_NE(IdLine(ship).text, "<color=yellow>Assistant Captain</color>");
}

TEST_F(OtherShipTest, CrystalStaysOffOnTheTeamMapAndWithTheOptionOff) {
  // 2 would show the crystal elsewhere, so only the map can be keeping it off. The next ship does
  // the same for the option.
  Player& onTeamMap = Other([](Player& p) { p.harita = 53; p.gemiOzelBirSeyYapti = 2; });
  EXPECT_FALSE(Child(onTeamMap, "default/KristalNimet").activeSelf());
  game_.gm().kristalnimetmod = false;
  Player& optionOff = Other([](Player& p) { p.gemiOzelBirSeyYapti = 2; });
  EXPECT_FALSE(Child(optionOff, "default/KristalNimet").activeSelf());
  // 9 is 3 times 3: it carries the badge flag without the crystal flag.
  Player& badge = Other([](Player& p) { p.gemiOzelBirSeyYapti = 9; });
  EXPECT_EQ(IdLine(badge).text, "<sprite name=savas63>");
}

TEST_F(OtherShipTest, AHiddenAccountCanNeitherBeSeenNorClicked) {
  Player& ship = Other([](Player& p) { p.oyuncuadi = "kkkkkk"; });
  // Gives the destroyed collider a frame to go before it is looked for.
  game_.RunFrames(1);
  for (engine::Transform* child : ship.transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
  EXPECT_EQ(ship.GetComponent<engine::BoxCollider>(), nullptr);
  // Clicks the point where the ship was placed; with no collider there, no target is selected.
  game_.Click(game_.ScreenPointOf({60, 0, 0}));
  EXPECT_EQ(game_.gm().hedefgemi, nullptr);
}

TEST_F(PlayerDisplayTest, SpecialStatesAndTheAssistantOnTheLocalShip) {
  Player& ship = Local();
  auto change = [&](auto set) {
    set(*game_.OnServer(ship));
    game_.RunFrames(3);
  };
  change([](Player& p) { p.gemiOzelBirSeyYapti = 6; });
  EXPECT_TRUE(Child(ship, "default/KristalNimet").activeSelf());
  EXPECT_EQ(IdLine(ship).text, "<sprite name=savas63>");
  // 3 drops the factor 2 but keeps the 3: on the player's own ship the crystal goes off, where
  // another ship would keep it, and the badge stays.
  change([](Player& p) { p.gemiOzelBirSeyYapti = 3; });
  EXPECT_FALSE(Child(ship, "default/KristalNimet").activeSelf());
  EXPECT_EQ(IdLine(ship).text, "<sprite name=savas63>");

  change([](Player& p) { p.gemibotkullaniyor = true; });
  EXPECT_TRUE(game_.gm().yardimciKaptanAktifmi);
  EXPECT_EQ(RingColour(ship), engine::Color(0, 1, 0));
  change([](Player& p) { p.gemibotkullaniyor = false; });
  EXPECT_FALSE(game_.gm().yardimciKaptanAktifmi);
  EXPECT_EQ(RingColour(ship), engine::Color(0, 1, 1));
}

TEST_F(PlayerDisplayTest, AHiddenAccountStillSeesItsOwnHull) {
  Player& ship = Local([](Player& p) { p.oyuncuadi = "kkkkkk"; });
  // Child 0 holds what the owner still sees; the collider stays too, since only other clients
  // remove it.
  EXPECT_TRUE(ship.transform().GetChild(0)->gameObject().activeSelf());
  for (size_t child = 1; child <= 3; ++child) EXPECT_FALSE(ship.transform().GetChild(child)->gameObject().activeSelf());
  EXPECT_NE(ship.GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(PlayerDisplayTest, TheCameraOutlivesTheShipItFollows) {
  // On map 1, whose frame holds the camera at the ship.
  Player& ship = Local([](Player& p) {
    p.transform().SetPosition({120, 80, 0});
    p.harita.Set(1);
  });
  engine::Transform& camera = game_.gm().maincamera->transform();
  // Hangs the camera on the ship, so that destroying the ship would take the camera along unless
  // it is detached first.
  camera.SetParent(&ship.transform());
  camera.SetLocalPosition({0, 0, -10});
  // Losing the connection removes the ship from the client.
  game_.server().Drop();
  game_.RunFrames(5);
  ASSERT_FALSE(game_.gm().MyShip);
  ASSERT_TRUE(game_.gm().maincamera);
  EXPECT_EQ(camera.parent(), nullptr);
  // The ship's position plus the local offset: the camera keeps its place in the world when it is
  // detached.
  EXPECT_EQ(camera.position(), engine::Vector3(120, 80, -10));
}

TEST_F(PlayerDisplayTest, TheServersCopyDropsItsVisualsAndCollider) {
  Player& ship = Local();
  Player& onServer = *game_.OnServer(ship);
  // The four children left are what the server's copy keeps after its start step.
  EXPECT_EQ(onServer.transform().childCount(), 4u);
  EXPECT_EQ(onServer.GetComponent<engine::BoxCollider>(), nullptr);
  // An entry from the middle of the vector shows that the server's copy is refilled with -1 too.
  EXPECT_EQ(onServer.oyuncuLagEngelleme[42], -1.0f);
}

}  // namespace
}  // namespace game
