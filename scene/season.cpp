/*
 * Builds the season window with a quest tab and a progress tab, and ties both to SeasonScreens,
 * which receives the buttons and locks in lists ordered by quest or row number. Captions are not
 * written here: SlotLabel takes them from the window's numbered text slots and moves each to the
 * tab, row or button it belongs to. BuildSeasonScene makes the window and its tabs first, lets
 * BuildQuestTab and BuildProgressTab fill them, then adds the dates and the tab buttons. The
 * GameManager object must already carry its component.
 */
#include "scene/season.h"

#include <string>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "events/season.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

using engine::GameObject;

// Ten to a column.
engine::Vector2 GridAt(int k, engine::Vector2 origin, float columnWidth) {
  // The integer division picks the column and the remainder the row, 60 apart. Entry 23 from
  // (-800, 300) with columns of 200 lands in column 2, row 3: x = -800 + 400 = -400, y = 300 - 180
  // = 120.
  return {origin.x + columnWidth * static_cast<float>(k / 10), origin.y - 60.0f * static_cast<float>(k % 10)};
}

// The window's screen text slots that the language pass writes.
constexpr int kQuestCaptions = 770;  // "Season Quest 1" .. "Season Quest 30"
// The thirty quest captions take slots 770 to 799, so the headings start right after them.
constexpr int kQuestsHeading = 800, kRewardsHeading = 801;
constexpr int kQuestTabEndDate = 802, kProgressTabTitle = 803, kQuestTabTitle = 804, kProgressTabEndDate = 806;
constexpr int kLevelCaption = 807, kFreeCaption = 808;
// Every claim button has a slot of its own: rows 0 to 29 use 809 to 838 for the free buttons and
// 839 to 868 for the pass buttons. More rows would run the first block into the second.
constexpr int kFreeClaimCaptions = 809, kPassClaimCaptions = 839;  // "Get Award"
constexpr int kWindowEndDate = 871;

// Moves the window's label of `slot` to `parent`, named `name` when given;
// a scene without the slot labels makes a label of its own there.
engine::Text& SlotLabel(SceneBuilder& b, GameObject& window, int slot, GameObject& parent, engine::Vector2 at,
                        const std::string& name = "") {
  // A slot is found by its object's name under the window, such as Text800 for the quests heading.
  engine::Transform* found = window.transform().Find("Text" + std::to_string(slot));
  if (!found) return b.Ui<engine::Text>(name.empty() ? "Text" + std::to_string(slot) : name, parent);
  // The label is moved, not copied, so a language switch writes the text where it now stands. The
  // new parent is set before the position, which is relative to it.
  found->SetParent(&parent.transform(), false);
  if (!name.empty()) found->gameObject().SetName(name);
  found->SetLocalPosition({at.x, at.y, 0});
  // A slot object has to carry a Text, because the result is handed back as a reference.
  return *found->gameObject().GetComponent<engine::Text>();
}

engine::Text& Label(SceneBuilder& b, const std::string& name, GameObject& parent, engine::Vector2 at) {
  return b.Placed(b.Ui<engine::Text>(name, parent), at, {300, 40});
}

// An end-date label, dated by the device until a progress reply writes the
// server's date.
engine::Text& EndDate(SceneBuilder& b, const std::string& name, GameObject& parent, engine::Vector2 at) {
  engine::Text& label = Label(b, name, parent, at);
  // Every date label gets the same day, so they agree with each other before a reply arrives.
  b.Add<SezonGorevleriZamanOtoYazma>(label.gameObject()).Day = kSeasonEndDay;
  return label;
}

void BuildQuestTab(SceneBuilder& b, GameObject& window, GameObject& tab, SeasonScreens& s) {
  SlotLabel(b, window, kQuestsHeading, tab, {-600, 380});
  for (int k = 0; k < kSeasonQuests; ++k) {
    // k is captured by value, so each button keeps its own quest number after the loop has moved
    // on.
    engine::Button& button = b.Placed(ButtonTo<SeasonScreens>(b, "SezonGorev" + std::to_string(k), tab, s,
                                                              [k](SeasonScreens& screens) { screens.SezonGorevBilgiGoster(k); }),
                                      GridAt(k, {-800, 300}, 200), {190, 50});
    // The caption is the quest's screen text, so that a language switch
    // writes it.
    SlotLabel(b, window, kQuestCaptions + k, button.gameObject(), {0, 0}, "GorevAdi");
    // The first quests are always open: their lock never shows.
    engine::Image& lock = b.Ui<engine::Image>("Kilit", button.gameObject());
    // The lock lies over the button but lets the press through, so the button of a locked quest
    // still answers.
    lock.raycastTarget = false;
    if (k < kSeasonFirstLockedQuest) b.Inactive(lock.gameObject());
    // Appended in quest order, so an index in this list is the quest number.
    s.sezonSolGorevButonlariNesne.emplace_back(&button.gameObject());
  }
  // Copies the targets under the same index the buttons pass: quest 0 needs 3, quest 1 needs 5000.
  s.sezonGorevLimitler.assign(kSeasonQuestTargets.begin(), kSeasonQuestTargets.end());
  // One name label and one progress label serve the whole tab, instead of a pair for each quest.
  s.sezonGorevAdi = &Label(b, "SezonGorevAdi", tab, {300, 200});
  s.sezonGorevProgress = &Label(b, "SezonGorevProgress", tab, {300, 140});
}

void BuildProgressTab(SceneBuilder& b, GameObject& window, GameObject& tab, SeasonScreens& s) {
  SlotLabel(b, window, kRewardsHeading, tab, {-600, 380});
  SlotLabel(b, window, kLevelCaption, tab, {-450, 400});
  SlotLabel(b, window, kFreeCaption, tab, {-730, 340});
  // Each pass appends once to the locks, the free buttons and the pass buttons, so index k means
  // the same row in all three lists. Skipping one of them for a row would shift the lists against
  // each other.
  for (int k = 0; k < kSeasonRewardRows; ++k) {
    // Columns are 450 apart and rows 440 wide, which leaves 10 between them. Row 12 lands at x =
    // -700 + 450 = -250 and y = 300 - 120 = 180.
    GameObject& row = b.Placed(b.Ui<engine::RectTransform>("SezonOdul" + std::to_string(k), tab), GridAt(k, {-700, 300}, 450),
                               {440, 50})
                          .gameObject();
    // Levels count from 1 and rows from 0: the first row reads 1 while its claim buttons pass 0.
    b.Placed(b.Ui<engine::Text>("Seviye", row), {-170, 0}, {80, 50}).text = std::to_string(k + 1);
    engine::Image& lock = b.Placed(b.Ui<engine::Image>("Kilit", row), {0, 0}, {440, 50});
    // The lock is as large as the row, claim buttons included, so it must not catch their presses.
    lock.raycastTarget = false;
    s.sezonProgressKilitObjeler.emplace_back(&lock.gameObject());
    GameObject& free = b.Placed(ButtonTo<SeasonScreens>(b, "SezonOdulAl" + std::to_string(k), row, s,
                                                        [k](SeasonScreens& screens) { screens.SezonProgressOdulAl(k); }),
                                {-30, 0}, {130, 50})
                           .gameObject();
    GameObject& pass = b.Placed(ButtonTo<SeasonScreens>(b, "SezonPassOdulAl" + std::to_string(k), row, s,
                                                        [k](SeasonScreens& screens) { screens.SezonProgressPassOdulAl(k); }),
                                {120, 0}, {130, 50})
                           .gameObject();
    // Row 4, for example, takes slots 813 and 843 for its two captions.
    SlotLabel(b, window, kFreeClaimCaptions + k, free, {0, 0});
    SlotLabel(b, window, kPassClaimCaptions + k, pass, {0, 0});
    s.sezonProgressOdulAl.emplace_back(&free);
    s.sezonProgressOdulAlPass.emplace_back(&pass);
  }
}

}  // namespace

void AddSeasonShipParts(SceneBuilder& b, GameObject& ship) { b.Add<ShipSeason>(ship); }

void BuildSeasonScene(SceneBuilder& b) {
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  GameObject& canvas = gm.oyunicicanvas ? *gm.oyunicicanvas : b.At("OyunIciCanvas");
  auto& s = b.Add<SeasonScreens>(gm.gameObject());
  // The empty last argument means no extra step: ScreenWithOpener tests it, and the opener then
  // only shows the window.
  GameObject& window = ScreenWithOpener<SeasonScreens>(b, canvas, "Sezon", "SezonButon", s, {});
  // Escape closes it as it closes the other screens.
  gm.ArayuzKapanacakObjeler.emplace_back(&window);
  GameObject& quests = b.Ui<engine::RectTransform>("SezonGorevleri", window).gameObject();
  // Just the progress tab starts hidden, so the window first opens on the quests.
  GameObject& progress = b.Inactive(b.Ui<engine::RectTransform>("SezonIlerleme", window).gameObject());
  BuildQuestTab(b, window, quests, s);
  BuildProgressTab(b, window, progress, s);
  // Each caption stands at x = 100 and its date label at x = 300 on the same height: -300, -330
  // and -380.
  SlotLabel(b, window, kQuestTabEndDate, quests, {100, -300});
  SlotLabel(b, window, kProgressTabEndDate, progress, {100, -330});
  SlotLabel(b, window, kWindowEndDate, window, {100, -380});
  // Level labels, then the end dates: one on each tab and one for the
  // ranking tab, on the window.
  s.sezonAltMenuTextler = {&Label(b, "SezonSeviye", progress, {-300, 400}), &Label(b, "SezonSeviye", quests, {300, 400}),
                           &EndDate(b, "SezonBitisTarihi", quests, {300, -300}),
                           &EndDate(b, "SezonBitisTarihi", progress, {300, -330}),
                           &EndDate(b, "SezonBitisTarihi", window, {300, -380})};
  auto& questsTab = ButtonTo<SeasonScreens>(b, "SezonGorevleriButon", window, s,
                                            [quests = engine::Ref(&quests), progress = engine::Ref(&progress)](SeasonScreens&) {
                                              // The tabs share the window's space, so one is
                                              // hidden whenever the other is shown.
                                              engine::SetActive(progress, false);
                                              engine::SetActive(quests, true);
                                            });
  auto& progressTab =
      ButtonTo<SeasonScreens>(b, "SezonIlerlemeButon", window, s,
                              [quests = engine::Ref(&quests), progress = engine::Ref(&progress)](SeasonScreens& screens) {
                                engine::SetActive(quests, false);
                                engine::SetActive(progress, true);
                                // Runs at every press, after the tab is shown. The quest button
                                // has no such call and only switches panels.
                                screens.SezonProgressGoster();
                              });
  // The titles come last because the buttons they move onto have to exist first.
  SlotLabel(b, window, kQuestTabTitle, questsTab.gameObject(), {0, 0});
  SlotLabel(b, window, kProgressTabTitle, progressTab.gameObject(), {0, 0});
}

}  // namespace game
