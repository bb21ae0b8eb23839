// DilSistemi on the real scene: its drop-downs, the language choice and the
// achievement tooltips.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "scene/core.h"
#include "scene/sailing.h"
#include "scene/settings.h"
#include "ship/equipment_item.h"
#include "testing/game/game_fixture.h"
#include "testing/world.h"

namespace game {
namespace {

// Copies the texts in list order, so one comparison covers the count, the order and the wording of
// a drop-down.
std::vector<std::string> Options(const engine::Dropdown& dropdown) {
  std::vector<std::string> texts;
  for (const auto& option : dropdown.options) texts.push_back(option.text);
  return texts;
}

// Reads through the live object, so the result follows the language stored at the moment of the
// call.
std::vector<std::string> Texts(const DilSistemi& dil, std::initializer_list<int> ids) {
  std::vector<std::string> texts;
  for (int id : ids) texts.push_back(dil.ReadString(id));
  return texts;
}

TEST(LocalisationScene, AFreshInstallStartsInEnglishWithTheRankingListsFilled) {
  testkit::GameFixture game;
  DilSistemi& dil = *game.gm().DilSistemiObje;
  // The default of -1 tells a stored 0 from a missing key: had the start step written nothing,
  // this would read -1.
  EXPECT_EQ(game.prefs().GetInt("dil", -1), 0);
  EXPECT_EQ(dil.dilDropdownLogin->value(), 0);
  EXPECT_EQ(dil.dilDropdownMenu->value(), 0);
  EXPECT_EQ(dil.dilDropdownLogin->captionText->text, "English");
  EXPECT_EQ(Options(*dil.etkinlikSiralamaDropdown), (std::vector<std::string>{"Event Player Rank", "Event Fleet Rank"}));
  EXPECT_EQ(dil.etkinlikSiralamaDropdown->captionText->text, "Event Player Rank");
  EXPECT_EQ(Options(*dil.SiralamaDropdown),
            (std::vector<std::string>{"Experience Point", "Battle Point", "Elite Point", "Fleet (Sunken Player)", "Quests",
                                      "Daily Login", "NPC", "Monster", "Chest", "Fleet (Experience Point)"}));
  EXPECT_EQ(dil.SiralamaDropdown->captionText->text, "Chest") << "the ninth option's text";
}

TEST(LocalisationScene, PickingALanguageStoresItAndRebuildsTheLists) {
  testkit::GameFixture game;
  DilSistemi& dil = *game.gm().DilSistemiObje;
  // No method of DilSistemi is called here: setting the drop-down's value must by itself store the
  // language and refill both ranking lists.
  dil.dilDropdownMenu->SetValue(1);
  EXPECT_EQ(game.prefs().GetInt("dil"), 1);
  // The ids stand in option order, which puts 352 at index 8, the option the caption shows.
  EXPECT_EQ(Options(*dil.SiralamaDropdown), Texts(dil, {197, 259, 321, 349, 140, 128, 350, 351, 352, 353}));
  // Without this line the comparison above would also pass if both sides still read English.
  EXPECT_NE(Options(*dil.SiralamaDropdown)[0], "Experience Point");
  EXPECT_EQ(dil.SiralamaDropdown->captionText->text, dil.ReadString(352));
  EXPECT_EQ(dil.etkinlikSiralamaDropdown->captionText->text, dil.ReadString(444));
  // An input of 59 comes out as 0 before text 189 and 59 before text 190, so a zero part is still
  // printed.
  EXPECT_EQ(game.gm().GelenZamaniGunSaatDakikaYap("59"), dil.ReadString(191) + " 0 " + dil.ReadString(189) + " 59 " +
                                                             dil.ReadString(190));
}

TEST(LocalisationScene, TheNextRunStartsInTheStoredLanguageAndABadOneInEnglish) {
  struct Case {
    int stored;
    int shown;
  };
  // 7 is a valid row, 12 lies past the rows and -3 before them; both bad values must end at 0.
  for (const Case c : {Case{7, 7}, Case{12, 0}, Case{-3, 0}}) {
    // Made before the fixture, so that a warning logged while the scene starts is captured.
    engine::LogCapture log;
    testkit::GameFixture game([&](engine::SettingsStore& store) { store.SetInt("dil", c.stored); });
    DilSistemi& dil = *game.gm().DilSistemiObje;
    EXPECT_EQ(dil.dilDropdownLogin->value(), c.shown) << c.stored;
    EXPECT_EQ(dil.dilDropdownMenu->value(), c.shown) << c.stored;
    // The two numbers are equal just for the valid case, so this one line demands a warning for 12
    // and -3 and its absence for 7.
    EXPECT_EQ(c.stored == c.shown, !log.Contains(engine::LogLevel::Warning, "stored language")) << c.stored;
  }
}

// Looks a text up in its start step, as the chat window does for its first
// line.
class FirstLineAtStart : public engine::Component {
 public:
  void Start() override {
    // The separate text for a missing manager or localisation object keeps that failure apart from
    // a look-up in an unfilled table.
    const GameManager* gm = GameManager::gm.get();
    line = gm && gm->DilSistemiObje ? gm->DilSistemiObje->ReadString(2) : "no localisation";
  }
  std::string line;
};

// The reader is made before the localisation object, so creation order alone
// would start it first, against empty tables.
TEST(LocalisationScene, TablesAreBuiltBeforeAnyOtherStartStepReadsThem) {
  // Declared first and so destroyed last: the preference scope and the world both go away before
  // the store they use.
  engine::SettingsStore prefs = engine::SettingsStore::InMemory();
  ScopedClientPrefs usePrefs(prefs);
  testkit::World world;
  FirstLineAtStart* reader = nullptr;
  world.Load([&](engine::Scene& s) {
    RegisterCoreTemplates(s);
    RegisterSettingsTemplates(s);
    RegisterSailingTemplates(s);
    SceneBuilder b(s);
    reader = &b.Add<FirstLineAtStart>("Reader", nullptr);
    BuildCoreScene(b);
    BuildSettingsScene(b);
    BuildSailingScene(b);
  });
  // The store holds no language, so the start step settles on English and id 2 must read "Login".
  world.Step();
  EXPECT_EQ(reader->line, "Login");
}

TEST(LocalisationScene, AchievementTooltipsTakeTheirGoals) {
  testkit::GameFixture game;
  DilSistemi& dil = *game.gm().DilSistemiObje;
  auto* item = game.scene().CreateObject("Basarim0")->AddComponent<EquipmentItem>();
  // Replaces the list with a single item, which makes index 0 the one valid achievement and index
  // 1, used below, the first one past the end.
  dil.basarilarEquipmentItem = {item};
  dil.BasarimYenile("250", 0, "500", true);
  EXPECT_EQ(item->CanEklediDamage, "Sink 250 system ships");
  EXPECT_EQ(item->CanEklediSaldiriHizi, "Next Level:");
  EXPECT_EQ(item->rateOfFire, "500");
  // The same item is reused so that there are old texts to clear; fields left untouched would
  // still read "Next Level:" and "500".
  dil.BasarimYenile("250", 0, "500", false);
  EXPECT_EQ(item->CanEklediSaldiriHizi, "");
  EXPECT_EQ(item->rateOfFire, "");
  // Started only now, so the warning found can come only from the call with index 1.
  engine::LogCapture log;
  dil.BasarimYenile("1", 1, "2", true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "achievement 1"));
}

}  // namespace
}  // namespace game
