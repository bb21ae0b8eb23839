/*
 * Builds the quest window and the side menu on the game canvas and fills the target and reward
 * tables of DailyQuests and QuestTracker, the two components it adds to the controller's object.
 * BuildQuestScene drives it all and needs the controller to exist already, since it uses it
 * unchecked. Rows and buttons go into the components' lists in index order, and those positions
 * tie them to quest kinds and rows. Clicks reach the components through Refs that are tested
 * first. AddQuestShipParts stands apart and equips a ship.
 */
#include "scene/quests.h"

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "events/daily_quests.h"
#include "events/quests_exam.h"

namespace game {
namespace {

using engine::GameObject;

// The length is tied to kKinds: a new kind without a numeral here would still compile and leave
// its button labelled "Daily Quest " with nothing after it.
constexpr std::array<std::string_view, DailyQuests::kKinds> kNumerals = {"I", "II", "III", "IV", "V"};

// Binds a button to an action on the quests. The Ref is tested at each click, so a click after the
// component is gone does nothing.
engine::Button& Does(SceneBuilder& b, std::string_view path, GameObject& parent, DailyQuests& quests,
                     std::function<void(DailyQuests&)> run) {
  engine::Button& button = b.Ui<engine::Button>(path, parent);
  button.onClick.AddPersistentListener([ref = engine::Ref(&quests), run = std::move(run)] {
    if (ref) run(*ref);
  });
  return button;
}

// A confirmation: its question, Yes (which closes it and runs `yes`) and No.
GameObject& Confirmation(SceneBuilder& b, std::string_view path, GameObject& parent, DailyQuests& quests,
                         std::function<void(DailyQuests&)> yes) {
  GameObject& panel = b.Inactive(b.Ui<engine::RectTransform>(path, parent).gameObject());
  // BuildQuestScene looks this text up by its name "Soru", so the two must change together.
  b.Ui<engine::Text>("Soru", panel);
  Does(b, "Evet", panel, quests, [yes = std::move(yes), ref = engine::Ref(&panel)](DailyQuests& q) {
    // The panel closes before the action runs, so if the action shows it again, it stays open.
    engine::SetActive(ref, false);
    yes(q);
  });
  b.Ui<engine::Button>("Hayir", panel).onClick.AddPersistentListener([ref = engine::Ref(&panel)] { engine::SetActive(ref, false); });
  return panel;
}

// Targets are kept per kind with one entry per map level. Rewards are flattened to three entries
// per level, experience, gold, pearls, starting at 3 * level counted from 0: map level 3 has 4000,
// 55000 and 2500 at 6 to 8. Targets are assigned but rewards appended, so this must run once per
// component.
void SetTables(DailyQuests& quests) {
  for (size_t kind = 0; kind < kDailyQuestTargets.size(); ++kind) {
    quests.gunlukGorevMaxDeger[kind].assign(kDailyQuestTargets[kind].begin(), kDailyQuestTargets[kind].end());
    for (size_t level = 0; level < kDailyQuestGold.size(); ++level) {
      quests.gunlukGorevOduller[kind].insert(quests.gunlukGorevOduller[kind].end(),
                                             {kDailyQuestExperience[level], kDailyQuestGold[level], kDailyQuestPearls[level]});
    }
  }
  for (int i = 0; i < 7; ++i) quests.gorevlerSprite.emplace_back("gorevodul" + std::to_string(i));
}

// The side menu with its quest panel, hidden until its button shows it and
// runs the tracker.
void BuildSideMenu(SceneBuilder& b, GameManager& gm, GameObject& canvas, QuestTracker& tracker) {
  // The exam tables become flat lists of six entries per level, so task t of level n, with t from
  // 0 and n from 1, is at 6 * (n - 1) + t. Level 3, task 3 is index 15: target 9, and in the
  // rewards 300.
  for (const auto& level : kExamTargets) tracker.korsanGorevleriMaxDeger.insert(tracker.korsanGorevleriMaxDeger.end(), level.begin(), level.end());
  for (const auto& level : kExamRewards) tracker.korsanGorevleriOduller.insert(tracker.korsanGorevleriOduller.end(), level.begin(), level.end());
  GameObject& menu = b.Inactive(b.At("KenarMenu", canvas));
  GameObject& panel = b.At("GorevPaneli", menu);
  for (int line = 0; line < kSideMenuLines; ++line) {
    tracker.kenarMenuGunlukGorevTextleri.emplace_back(&b.Ui<engine::Text>("GorevSatiri" + std::to_string(line), panel));
  }
  tracker.kenarMenu = &menu;
  tracker.kenarMenuGunlukGorevNesne = &panel;
  b.Ui<engine::Button>("KenarMenuButon", canvas).onClick.AddPersistentListener(
      [menu = engine::Ref(&menu), gm = engine::Ref(&gm)] {
        if (!menu || !gm) return;
        // The flag is flipped first, so the check below sees the menu's new state; it runs on
        // closing as well as on opening.
        menu->SetActive(!menu->activeSelf());
        KenarMenuGunlukGorevlerAcikmiKontrol(*gm);
      });
}

}  // namespace

void AddQuestShipParts(SceneBuilder& b, GameObject& ship) {
  b.Add<ShipDailyQuests>(ship);
  b.Add<ShipQuestTracker>(ship);
}

void BuildQuestScene(SceneBuilder& b) {
  // The component is used without a test, so the core scene must have put it on this object
  // before.
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  GameObject& canvas = gm.oyunicicanvas ? *gm.oyunicicanvas : b.At("OyunIciCanvas");
  auto& quests = b.Add<DailyQuests>(gm.gameObject());
  SetTables(quests);
  GameObject& window = b.Inactive(b.At("Gorevler", canvas));
  b.Ui<engine::Button>("GorevlerButon", canvas).onClick.AddPersistentListener([ref = engine::Ref(&window)] {
    engine::SetActive(ref, true);
  });
  b.Ui<engine::Button>("Kapat", window).onClick.AddPersistentListener([ref = engine::Ref(&window)] {
    engine::SetActive(ref, false);
  });
  for (int kind = 0; kind < DailyQuests::kKinds; ++kind) {
    // The kind is captured by value, and the button's place in solGorevButonlariNesne is the same
    // number.
    engine::Button& button = Does(b, "GunlukGorev" + std::to_string(kind), window, quests,
                                  [kind](DailyQuests& q) { q.GunlukGorevBilgiGoster(kind); });
    b.Ui<engine::Text>("GorevAdi", button.gameObject()).text = "Daily Quest " + std::string(kNumerals[static_cast<size_t>(kind)]);
    quests.solGorevButonlariNesne.emplace_back(&button.gameObject());
  }
  for (int row = 0; row < kQuestRows; ++row) {
    // Task and reward rows start hidden. Only the row objects are stored, not their texts or
    // picture, so whatever fills a row has to reach those through it; keep the child names and
    // nesting.
    GameObject& task = b.Inactive(b.At("GorevSatir" + std::to_string(row), window));
    b.Ui<engine::Text>("GorevAdi", task);
    b.Ui<engine::Text>("GorevIlerlemesi", task);
    quests.gorevBilgiNesne.emplace_back(&task);
    GameObject& reward = b.Inactive(b.At("OdulSatir" + std::to_string(row), window));
    b.Ui<engine::Text>("Sayilar/OdulMiktar", reward);
    b.Ui<engine::Image>("OdulGorsel", reward);
    quests.gorevBilgiOdullerNesne.emplace_back(&reward);
  }
  GameObject& info = b.Inactive(b.At("GorevBilgileri", window));
  b.Ui<engine::Text>("GorevBilgi", info);
  // One button serves the whole info panel and passes no kind, so GunlukGorevEylem must work out
  // from the component's own state what the press means.
  engine::Button& action = Does(b, "EsyaVazgecButton", info, quests, [](DailyQuests& q) { q.GunlukGorevEylem(); });
  b.Ui<engine::Text>("GorevButonText", action.gameObject());
  quests.gorevBilgileriNesne = &info;
  quests.gorevBaslatNesne = &Confirmation(b, "GorevBaslat", window, quests, [](DailyQuests& q) { q.GunlukGorevBaslat(); });
  // Confirmation returns only its panel, so the question is fetched by name; neither the lookup
  // nor the component is tested.
  quests.gunlukGorevHaritaBilgisiText = quests.gorevBaslatNesne->transform().Find("Soru")->gameObject().GetComponent<engine::Text>();
  quests.gorevVazgecNesne = &Confirmation(b, "GorevVazgec", window, quests, [](DailyQuests& q) { q.GunlukGorevVazgec(); });
  auto& tracker = b.Add<QuestTracker>(gm.gameObject());
  b.Ui<engine::Button>("KorsanSinaviButon", window).onClick.AddPersistentListener([ref = engine::Ref(&tracker)] {
    if (ref) ref->KorsanSinaviGorevBilgiGoster();
  });
  BuildSideMenu(b, gm, canvas, tracker);
}

}  // namespace game
