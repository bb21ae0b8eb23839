/*
 * Tests the settings screen against a whole game built by GameFixture. The fixture can be handed a
 * function that fills the settings store, and the start then applies what it finds there, so
 * several tests check the scene without calling anything first. Other tests move the controls and
 * look for the effect in three places: the store, the GameManager's flags and the scene objects.
 * Tests that need a ship derive from OptionsOnTheShip and connect by calling Ship(), at the moment
 * that suits them.
 */
#include "settings/options_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "settings/options.h"
#include "core/player.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_slider.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

using Store = engine::SettingsStore;

OptionsScreen& Options(testkit::GameFixture& game) { return *OptionsScreen::Of(game.gm()); }

// A missing object counts as not shown, here and in the component version below.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
template <class T>
bool Shown(const engine::Ref<T>& c) {
  return c && c->gameObject().activeSelf();
}

// The fallbacks passed to the getters (-1 and "x") differ from the expected values, so a key that
// was never written cannot pass for a stored 0 or an empty string.
TEST(OptionsAtStart, AFreshInstallStoresEveryDefaultAndRunsAt75FramesPerSecond) {
  testkit::GameFixture game;
  Store& store = game.prefs();
  EXPECT_EQ(store.GetInt("dil", -1), 0);
  for (int k = 0; k < 4; ++k) {
    const std::string slot = std::to_string(k);
    EXPECT_TRUE(store.HasKey("oyuncuadi" + slot));
    EXPECT_EQ(store.GetString("oyuncuadi" + slot, "x"), "");
    EXPECT_EQ(store.GetString("oyuncusifresi" + slot, "x"), "");
  }
  EXPECT_EQ(store.GetInt("oyuncununsectigikayit", -1), 0);
  // Walks the same table as the game, so an option added to kStartOptions is checked without a
  // change here.
  for (const OptionEntry& option : kStartOptions) EXPECT_EQ(store.GetInt(option.key, -1), option.defaultValue) << option.key;
  EXPECT_EQ(store.GetInt("fpsayarikacta", -1), 3);
  // The stored value is an index into the frame-rate choices, not a rate: 3 stands for 75, and 6
  // for 144 in a later test.
  EXPECT_EQ(engine::Application::Settings().targetFrameRate, 75);
}

TEST(OptionsAtStart, DefaultsAreAppliedToTheScene) {
  testkit::GameFixture game;
  GameManager& gm = game.gm();
  OptionsScreen& o = Options(game);
  // The defaults are percentages: 80 gives 0.8 here, and the sea's 0.1 comes from 10.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
  EXPECT_FLOAT_EQ(o.denizSesi->volume(), 0.1f);
  EXPECT_EQ(o.sesSeviyesiSliderText->text, "80");
  EXPECT_EQ(o.joystickSliderText->text, "25");
  EXPECT_EQ(o.oyuncuAdiSliderText->text, "35");
  EXPECT_FLOAT_EQ(o.miniMapBoyutuSlider->value(), 100);
  EXPECT_FALSE(Shown(gm.KordinatArayuzObje));
  EXPECT_TRUE(Shown(o.olumChat));
  EXPECT_TRUE(Shown(gm.SisObjesi));
  EXPECT_FALSE(Shown(o.postProcressObje));
  EXPECT_FALSE(gm.maincamera->renderPostProcessing);
  EXPECT_FLOAT_EQ(gm.maincamera->nearClipPlane, 1);
  EXPECT_TRUE(Shown(o.otomatikGulleImage) && Shown(o.otomatikRoketMobilImage));
  EXPECT_TRUE(Shown(gm.Fpstext) && Shown(gm.msText));
  EXPECT_TRUE(Shown(o.miniMapObjeler[0]));
  // The three are joined with "or" inside EXPECT_FALSE, so a single visible part of the menu-size
  // row fails the test.
  EXPECT_FALSE(Shown(o.menuBoyutSlider) || Shown(o.menuBoyutSliderText) || Shown(o.menuBoyutText));
  struct Flag {
    const char* name;
    bool value, expected;
  };
  // The rows copy the flags when the table is built, which is why it stands after the fixture has
  // run its start. The name is printed when a row fails.
  const Flag flags[] = {
      {"gulleMod", gm.gulleMod, false},
      {"efektMod", gm.efektMod, true},
      {"kristalnimetmod", gm.kristalnimetmod, true},
      {"tekGulleMod", gm.tekGulleMod, false},
      {"gemiozelefektMod", gm.gemiozelefektMod, true},
      {"otomatikSaldiriMod", gm.otomatikSaldiriMod, true},
      {"OtomatikRoketMod", gm.OtomatikRoketMod, true},
      {"fpsgosterMod", gm.fpsgosterMod, true},
      {"dalgaEfektiModu", gm.dalgaEfektiModu, true},
      {"idGozukmelimiMod", gm.idGozukmelimiMod, true},
      {"gemiSohbetAcikmiMod", gm.gemiSohbetAcikmiMod, true},
      {"renkkalitesimod", o.renkkalitesimod, false},
      {"bilgisayarMenuKilit", gm.bilgisayarMenuKilit, false},
  };
  for (const Flag& f : flags) EXPECT_EQ(f.value, f.expected) << f.name;
  EXPECT_TRUE(o.efektToggle->isOn());
  EXPECT_FALSE(o.gulleToggle->isOn());
  EXPECT_EQ(o.fpsdropdown->value(), 3);
  EXPECT_EQ(o.seaQualityDropdown->value(), 1);
}

// Repair takes different forms. The frame-rate index 99 falls back to the default 3, while the
// ship size 150 is brought down to the upper limit 100 and the quality -5 ends up as 0. Text where
// a number belongs gives the default volume 80, and the toggle value 7 counts as on and becomes 1.
TEST(OptionsAtStart, DamagedStoredValuesAreRepairedBeforeUse) {
  testkit::GameFixture game([](Store& s) {
    s.SetInt("fpsayarikacta", 99);
    s.SetInt("gemiboyutlari", 150);
    s.SetInt("grafikkalitesi", -5);
    s.SetString("sesseviyesi", "loud");
    s.SetInt("efektmod", 7);
  });
  Store& store = game.prefs();
  EXPECT_EQ(engine::Application::Settings().targetFrameRate, 75);
  // The store is checked too: the repaired number replaces the damaged one, and is not just used
  // for this run.
  EXPECT_EQ(store.GetInt("fpsayarikacta"), 3);
  EXPECT_EQ(store.GetInt("gemiboyutlari"), 100);
  EXPECT_EQ(engine::Application::Settings().qualityLevel, 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
  EXPECT_TRUE(game.gm().efektMod);
  EXPECT_EQ(store.GetInt("efektmod"), 1);
}

// Values that survive a restart: copied out of one run's store into the next.
std::vector<std::pair<std::string, int>> StoredOptions(Store& store) {
  std::vector<std::pair<std::string, int>> values;
  for (const OptionEntry& option : kStartOptions) values.emplace_back(option.key, store.GetInt(option.key));
  values.emplace_back("fpsayarikacta", store.GetInt("fpsayarikacta"));
  return values;
}

TEST(OptionsControls, EveryKindOfControlStoresAndAppliesAndAStartAppliesItAgain) {
  // Lives outside the inner block because the first game is destroyed at its end. Only these
  // copied numbers reach the second game, so what it shows must come from the stored values.
  std::vector<std::pair<std::string, int>> kept;
  {
    testkit::GameFixture game;
    GameManager& gm = game.gm();
    OptionsScreen& o = Options(game);
    // SetValue and SetIsOn run the bound handlers, unlike the WithoutNotify setters used by the
    // start, so these lines act as a player's input would.
    o.sesSeviyesiSlider->SetValue(40);
    o.efektToggle->SetIsOn(false);
    o.koordinatToggle->SetIsOn(true);
    o.renkkalitesiModToggle->SetIsOn(true);
    o.fpsdropdown->SetValue(6);
    o.qualitydropdown->SetValue(2);
    o.seaQualityDropdown->SetValue(0);
    // Moving this slider scales the menu to 0.6 at once. The second game checks the other side:
    // its start leaves the scale at 1.
    o.menuBoyutSlider->SetValue(100);

    Store& store = game.prefs();
    EXPECT_EQ(store.GetInt("sesseviyesi"), 40);
    EXPECT_EQ(o.sesSeviyesiSliderText->text, "40");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
    EXPECT_EQ(store.GetInt("efektmod"), 0);
    EXPECT_FALSE(gm.efektMod);
    EXPECT_TRUE(Shown(gm.KordinatArayuzObje));
    EXPECT_TRUE(o.renkkalitesimod);
    EXPECT_TRUE(Shown(o.postProcressObje));
    EXPECT_TRUE(gm.maincamera->renderPostProcessing);
    EXPECT_EQ(store.GetInt("fpsayarikacta"), 6);
    EXPECT_EQ(engine::Application::Settings().targetFrameRate, 144);
    EXPECT_EQ(store.GetInt("grafikkalitesi"), 2);
    EXPECT_EQ(engine::Application::Settings().qualityLevel, 2);
    EXPECT_EQ(store.GetInt("denizseviyesi"), 0);
    // Renderer 5 lies in the band 4 to 7, and quality 0 picks that band's low sprite.
    EXPECT_EQ(o.denizGorseller[5]->sprite.name(), "lowKoyuMaviDeniz");
    EXPECT_FLOAT_EQ(o.altArayuzBoyutObje->transform().localScale().x, 0.6f);
    kept = StoredOptions(store);
  }
  // Fills the new store from the copied pairs, and the start then has to rebuild the same state
  // without a control being touched.
  testkit::GameFixture again([&](Store& s) {
    for (const auto& [key, value] : kept) s.SetInt(key, value);
  });
  GameManager& gm = again.gm();
  OptionsScreen& o = Options(again);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
  EXPECT_FLOAT_EQ(o.sesSeviyesiSlider->value(), 40);
  EXPECT_FALSE(gm.efektMod);
  EXPECT_FALSE(o.efektToggle->isOn());
  EXPECT_TRUE(Shown(gm.KordinatArayuzObje));
  EXPECT_TRUE(gm.maincamera->renderPostProcessing);
  EXPECT_EQ(engine::Application::Settings().targetFrameRate, 144);
  EXPECT_EQ(o.fpsdropdown->value(), 6);
  EXPECT_EQ(engine::Application::Settings().qualityLevel, 2);
  EXPECT_EQ(o.denizGorseller[5]->sprite.name(), "lowKoyuMaviDeniz");
  EXPECT_FLOAT_EQ(o.altArayuzBoyutObje->transform().localScale().x, 1.0f) << "the menu size waits for its slider";
}

// The store says locked while the flag begins false. The button flips the stored value, so the
// first press goes from 1 to 0 and the second back to 1. The flag is false both before and after
// the first press; the store and the two icons are what show that the press worked.
TEST(OptionsControls, TheLockButtonAfterARestartWithTheLockStored) {
  testkit::GameFixture game([](Store& s) { s.SetInt("kilitlimenu", 1); });
  OptionsScreen& o = Options(game);
  EXPECT_FALSE(game.gm().bilgisayarMenuKilit) << "the lock begins off";
  o.BilgisayarMenuKilitAcKapat();
  EXPECT_EQ(game.prefs().GetInt("kilitlimenu"), 0);
  EXPECT_TRUE(Shown(o.kilitsizObje));
  EXPECT_FALSE(Shown(o.kilitliObje));
  EXPECT_FALSE(game.gm().bilgisayarMenuKilit);
  o.BilgisayarMenuKilitAcKapat();
  EXPECT_EQ(game.prefs().GetInt("kilitlimenu"), 1);
  EXPECT_TRUE(Shown(o.kilitliObje));
  EXPECT_TRUE(game.gm().bilgisayarMenuKilit);
}

class OptionsOnTheShip : public ::testing::Test {
 protected:
  // Connects and waits for the own ship, so a test can first act without one. The check is an
  // EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
  // that returns a reference.
  Player& Ship() {
    EXPECT_TRUE(game.ConnectWithShip([](Player& p) { p.oyuncuadi = "Kaptan"; }));
    return *game.gm().MyShip;
  }
  testkit::GameFixture game;
};

TEST_F(OptionsOnTheShip, SizeSlidersScaleTheOwnShip) {
  Player& ship = Ship();
  OptionsScreen& o = Options(game);
  engine::Transform& sprite = *ship.transform().Find("default");
  engine::Transform& plate = *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri");
  struct Case {
    float slider;
    float ship, plate, plateY;
  };
  // The expected numbers are linear in the slider value v: the ship is 1 + 0.003v, the plate 0.5 +
  // 0.015v and its height -8 + 0.23v. At 35 that makes 1.105, 1.025 and 0.05. The row for 150
  // repeats the one for 100, the end of the sliders' range.
  const Case cases[] = {{0, 1, 0.5f, -8}, {35, 1.105f, 1.025f, 0.05f}, {100, 1.3f, 2, 15}, {150, 1.3f, 2, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    o.gemiBoyutuSlider->SetValue(c.slider);
    o.oyuncuAdiSlider->SetValue(c.slider);
    EXPECT_FLOAT_EQ(sprite.localScale().y, c.ship);
    EXPECT_FLOAT_EQ(plate.localScale().x, c.plate);
    // Compared with a fixed tolerance, because 0.05 is a small difference of larger numbers and
    // rounding weighs more there.
    EXPECT_NEAR(plate.GetComponent<engine::RectTransform>()->anchoredPosition().y, c.plateY, 1e-5f);
  }
  EXPECT_EQ(game.prefs().GetInt("gemiboyutlari"), 100) << "the slider keeps to its range";
  // Needs the ship as well: without one the handler stores the value but leaves the mini map's
  // size alone.
  o.miniMapBoyutuSlider->SetValue(0);
  EXPECT_FLOAT_EQ(o.miniMapObjeler[0]->transform().localScale().x, 0.5f);
}

// The toggle is first switched off before Ship() is called, when there is no sprite to carry foam.
// Once the ship is there, switching on adds the foam under its "default" child and switching off
// removes it.
TEST_F(OptionsOnTheShip, FoamBeforeTheShipOnlyStores) {
  OptionsScreen& o = Options(game);
  o.dalgaEfektToggle->SetIsOn(false);
  EXPECT_EQ(game.prefs().GetInt("dalgaefektmod"), 0);
  EXPECT_FALSE(game.gm().dalgaEfektiModu);
  Player& ship = Ship();
  o.dalgaEfektToggle->SetIsOn(true);
  game.RunFrames(1);
  EXPECT_NE(ship.transform().Find("default/KopukPrefap(Clone)"), nullptr);
  o.dalgaEfektToggle->SetIsOn(false);
  game.RunFrames(1);
  EXPECT_EQ(ship.transform().Find("default/KopukPrefap(Clone)"), nullptr);
}

TEST_F(OptionsOnTheShip, SnowComesWithTheNextMapChangeAndGoesAtOnce) {
  Player& ship = Ship();
  // Map 14 is inside the winter range 13 to 16. It is set on the server's copy of the ship, and
  // the frames that follow give it time to reach the client.
  game.OnServer(ship)->harita = 14;
  game.RunFrames(3);
  OptionsScreen& o = Options(game);
  o.renkkalitesiModToggle->SetIsOn(true);
  game.RunFrames(1);
  // The ship is already on a winter map, yet switching colour quality on brings no snow: the
  // handler checks the weather only when the option goes off.
  EXPECT_EQ(game.scene().Find("SnowHard(Clone)"), nullptr);
  // Called directly, in place of a real map change.
  o.HavaDurumunuKontrolEt(14);
  game.RunFrames(1);
  engine::GameObject* snow = game.scene().Find("SnowHard(Clone)");
  ASSERT_NE(snow, nullptr);
  EXPECT_EQ(snow->transform().parent(), &game.gm().maincamera->transform());
  EXPECT_FLOAT_EQ(snow->transform().localScale().x, 25);
  EXPECT_EQ(snow->transform().localPosition(), (engine::Vector3{0, 0, 100}));
  // 15 is a winter map too, so the existing object is kept and no second one is made.
  o.HavaDurumunuKontrolEt(15);
  game.RunFrames(1);
  EXPECT_NE(game.scene().Find("SnowHard(Clone)"), nullptr) << "snow already falling stays";
  o.renkkalitesiModToggle->SetIsOn(false);
  game.RunFrames(1);
  EXPECT_EQ(game.scene().Find("SnowHard(Clone)"), nullptr);
}

TEST_F(OptionsOnTheShip, IdAndCrystalTogglesRedrawTheOwnShip) {
  Player& ship = Ship();
  game.OnServer(ship)->oyuncununid = 7;
  game.OnServer(ship)->gemiOzelBirSeyYapti = 2;
  // Both values are set on the server and arrive over the connection, so the test waits for them
  // before it touches the toggles. State 2 is even, which means the crystal may show.
  ASSERT_TRUE(game.RunUntil([&] { return ship.gemiOzelBirSeyYapti.get() == 2 && ship.oyuncununid.get() == 7; }));
  OptionsScreen& o = Options(game);
  // Held by reference, so the text read after each switch is the label's current one.
  engine::Label& plate =
      *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi")->gameObject().GetComponent<engine::Label>();
  engine::GameObject& crystal = ship.transform().Find("default/KristalNimet")->gameObject();
  o.idGozukmelimiToggle->SetIsOn(false);
  EXPECT_EQ(plate.text.find("ID:7"), std::string::npos) << plate.text;
  o.idGozukmelimiToggle->SetIsOn(true);
  EXPECT_NE(plate.text.find("ID:7"), std::string::npos) << plate.text;

  o.kristalnimetToggle->SetIsOn(false);
  EXPECT_FALSE(crystal.activeSelf());
  EXPECT_EQ(game.prefs().GetInt("kristalnimetmod"), 0);
  o.kristalnimetToggle->SetIsOn(true);
  EXPECT_TRUE(crystal.activeSelf()) << "the blessing's state is shown again";
}

// The crystal blessing shows on the own ship only while its state is even
// and the option is on; switching the option on again redraws the state.
TEST_F(OptionsOnTheShip, CrystalOptionFollowsTheOwnShipsState) {
  Player& ship = Ship();
  OptionsScreen& o = Options(game);
  engine::GameObject& crystal = ship.transform().Find("default/KristalNimet")->gameObject();
  // Changes the state on the server and returns once the client's ship has it. A failed ASSERT
  // leaves only this lambda, not the test, and the steps after it still run.
  auto state = [&](int v) {
    game.OnServer(ship)->gemiOzelBirSeyYapti = v;
    ASSERT_TRUE(game.RunUntil([&] { return ship.gemiOzelBirSeyYapti.get() == v; }));
  };
  auto option = [&](bool on) { o.kristalnimetToggle->SetIsOn(on); };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool shown;
  };
  // The steps build on each other and must stay in this order. "Blessed again while off" leaves
  // the state at 2 with nothing shown, for example, so that the next step can prove that switching
  // the option on redraws it.
  const Step steps[] = {
      {"blessed with the option on", [&] { state(2); }, true},
      {"option off", [&] { option(false); }, false},
      {"blessing ends while off", [&] { state(3); }, false},
      {"blessed again while off", [&] { state(2); }, false},
      {"option on again", [&] { option(true); }, true},
      {"blessing ends", [&] { state(3); }, false},
      {"option off and on without a blessing", [&] { option(false), option(true); }, false},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(crystal.activeSelf(), step.shown) << step.what;
    // Checked after the blessing steps as well, which must leave the stored option as it was.
    EXPECT_EQ(game.prefs().GetInt("kristalnimetmod"), o.kristalnimetToggle->isOn() ? 1 : 0) << step.what;
  }
}

// Either way the automatic-rocket option turns, the rocket button's state is
// cleared.
TEST(OptionsControls, AutoRocketToggleClearsTheRocketButtonsState) {
  testkit::GameFixture game;
  GameManager& gm = game.gm();
  OptionsScreen& o = Options(game);
  // The option has to begin on, so that turning it off and then on again are both real changes.
  ASSERT_TRUE(o.OtomatikRoketToggle->isOn());
  for (bool on : {false, true}) {
    // Set again in each round; otherwise the second round would find it already cleared and prove
    // nothing.
    gm.roketAtisIzin = true;
    o.OtomatikRoketToggle->SetIsOn(on);
    EXPECT_FALSE(gm.roketAtisIzin) << on;
    EXPECT_EQ(gm.OtomatikRoketMod, on);
    EXPECT_EQ(game.prefs().GetInt("otomatikroket"), on ? 1 : 0);
    EXPECT_EQ(Shown(o.otomatikRoketImage) && Shown(o.otomatikRoketMobilImage), on);
  }
}

TEST(SeaLook, EachMapKeepsItsSeaUnlessOneBlueSeaIsChosen) {
  testkit::GameFixture game;
  OptionsScreen& o = Options(game);
  struct Case {
    size_t renderer;
    const char* normal;
  };
  // The indexes are mostly the edges of the bands, such as 3 and 4 or 11 and 12, where a band
  // shifted by one would show the wrong sea.
  const Case cases[] = {{0, "ortaMaviDeniz"},   {3, "ortaMaviDeniz"},  {4, "koyuMaviDeniz"},  {11, "acikYesilDeniz"},
                        {12, "acikMaviDeniz"},  {16, "kirmiziDeniz"},  {17, "kirmiziDeniz"},  {18, "koyuYesilDeniz"},
                        {22, "koyuYesilDeniz"}};
  for (const Case& c : cases) EXPECT_EQ(o.denizGorseller[c.renderer]->sprite.name(), c.normal) << c.renderer;
  EXPECT_EQ(o.bonusDenizGorseller[1]->sprite.name(), "koyuYesilDeniz");
  o.maviDenizToggle->SetIsOn(true);
  for (const auto& r : o.denizGorseller) EXPECT_EQ(r->sprite.name(), "ortaMaviDeniz");
  EXPECT_EQ(o.bonusDenizGorseller[0]->sprite.name(), "ortaMaviDeniz");
  // One blue sea is still chosen, so renderer 20 takes the low blue sprite and not the low dark
  // green of its own band.
  o.seaQualityDropdown->SetValue(0);
  EXPECT_EQ(o.denizGorseller[20]->sprite.name(), "lowOrtaMaviDeniz");
}

TEST(MobileScale, TheTableScalesTheMobilePanels) {
  testkit::GameFixture game;
  OptionsScreen& o = Options(game);
  // The scales are written out by hand, since the table is private to its source file. The test
  // calls nothing itself: the panels are already scaled when the fixture is ready.
  const std::pair<size_t, float> cases[] = {{0, 1.75f}, {3, 1.25f}, {8, 2},     {12, 1.15f},
                                            {18, 1.5f}, {19, 1.15f}, {21, 1.2f}, {23, 1.5f}};
  for (const auto& [i, scale] : cases) EXPECT_FLOAT_EQ(o.mobilArayuzScaleObjeler[i]->transform().localScale().y, scale) << i;
}

}  // namespace
}  // namespace game
