// The shipyard window with its four buy places and confirmation dialog, and
// the inventory's ship-level and appearance tabs.
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "scene/ship.h"
#include "ship/equipment_item.h"
#include "ship/levels.h"
#include "ship/rank_rewards.h"
#include "scene/texts.h"
#include "ship/ship_models.h"
#include "ship/shipyard.h"
#include "ship/tooltip_trigger.h"

namespace game {
namespace {

// Five rows to a line make six lines, the last holding four.
constexpr int kShipLevelRows = 29;

// The one elite table of the shipyard and the reward ladder: entry 0 labels
// no level, entry k + 1 is the threshold of elite profile level k + 2.
std::vector<int64_t> EliteLadderTable() {
  const auto thresholds = EliteThresholds();
  // The leading 0 shifts the thresholds by one place: the first threshold lands in entry 1, which
  // belongs to level 2. Without it every level would show its neighbour's threshold.
  std::vector<int64_t> table{0};
  table.insert(table.end(), thresholds.begin(), thresholds.end());
  return table;
}
// Seven buttons to a line make 20 lines, the last holding five.
constexpr int kAppearanceButtons = 138;

// Makes a small picture that lets the pointer through, so one lying over a button does not block
// its clicks. It also serves for the ship picture of an appearance button, not just for frames.
engine::Image& Frame(SceneBuilder& b, std::string_view path, engine::GameObject& parent) {
  auto& frame = b.Placed(b.Ui<engine::Image>(path, parent), {0, 0}, {10, 10});
  frame.raycastTarget = false;
  return frame;
}

// Returns the hidden window so that the caller can connect the button that opens it. The places
// and the dialog are reached through the screen's fields instead.
engine::GameObject& BuildShipyard(SceneBuilder& b, engine::GameObject& canvas, ShipyardScreen& screen) {
  engine::GameObject& window =
      b.Inactive(b.Placed(b.Ui<engine::Image>("Tersane", canvas), {0, 0}, {900, 500}).gameObject());
  // The places stand at x -330, -110, 110 and 330. The index passed to TersaneSatinAlmaMenusunuAc
  // is also the place's index in tersaneSatinAlmaYeriObje, so the two must keep the same order.
  for (int place = 0; place < 4; ++place) {
    auto& slot = b.Placed(b.Ui<engine::Image>("SatinAlmaYeri" + std::to_string(place), window),
                          {-330 + 220.0f * static_cast<float>(place), 0}, {200, 300});
    Clickable(b, "SatinAl", slot.gameObject(), {0, -120}, {160, 40}, screen,
              [place](ShipyardScreen& s) { s.TersaneSatinAlmaMenusunuAc(place); });
    screen.tersaneSatinAlmaYeriObje.push_back(&slot.gameObject());
  }
  Clickable(b, "TersaneKapat", window, {420, 220}, {40, 40}, window, [](engine::GameObject& w) { w.SetActive(false); });

  // The dialog is a child of the canvas and not of the window, so hiding the window does not hide
  // the dialog. It is made after the window so that it is drawn above it.
  engine::GameObject& dialog =
      b.Inactive(b.Placed(b.Ui<engine::Image>("TersaneSatinAlma", canvas), {0, 0}, {500, 250}).gameObject());
  screen.tersaneSatinAlmaObje = &dialog;
  screen.tersaneSatinAlmaMenusuText = &Label(b, "Soru", dialog, {0, 50});
  Clickable(b, "Evet", dialog, {-90, -70}, {140, 40}, screen, [](ShipyardScreen& s) {
    // The purchase call comes first, and the dialog is then hidden whatever its outcome, since
    // TersaneAl's result is not looked at here.
    s.TersaneAl();
    if (s.tersaneSatinAlmaObje) s.tersaneSatinAlmaObje->SetActive(false);
  });
  // Only hides the dialog; the place chosen on the screen is not reset here.
  Clickable(b, "Hayir", dialog, {90, -70}, {140, 40}, dialog, [](engine::GameObject& d) { d.SetActive(false); });
  return window;
}

// Makes a fixed pool of hidden rows and records the parts of each in envanterTersaneObjeler, so
// that the screen can fill and show rows by index without searching the scene.
void BuildShipLevelTab(SceneBuilder& b, engine::GameObject& page, ShipyardScreen& screen) {
  auto& content = b.Placed(b.Ui<engine::RectTransform>("Scroll/Content", page), {0, 0}, {1000, 300});
  screen.envanterTersaneContent = &content;
  for (int i = 0; i < kShipLevelRows; ++i) {
    auto& row = b.Placed(b.Ui<engine::Image>("Satirlar/Satir" + std::to_string(i), content.gameObject()),
                         {-380 + 190.0f * static_cast<float>(i % 5), -100 - 200.0f * static_cast<float>(i / 5)},
                         {180, 190});
    engine::GameObject& object = row.gameObject();
    ShipLevelRowObjects objects;
    objects.row = &object;
    objects.label = &Label(b, "Ustcerceve/ElitPuanText", object, {0, 80});
    auto& select = b.Placed(b.Ui<engine::Button>("altcerceve/SecButton", object), {0, -80}, {120, 30});
    // A button is hit through a graphic, and this one has no label to serve as one, so it gets an
    // image of its own.
    b.Add<engine::Image>(select.gameObject());
    objects.select = &select.gameObject();
    // The order of the paths fixes the index of each frame in objects.frames: the row's own frame,
    // the upper one, then the one on the select button.
    for (const char* path : {"cerceve", "Ustcerceve/Cerceve", "altcerceve/SecButton/Cerceve"}) {
      objects.frames.push_back(&Frame(b, path, object));
    }
    auto& picture = b.Placed(b.Ui<engine::Image>("Resim", object), {0, 0}, {120, 100});
    objects.item = &b.Add<EquipmentItem>(picture.gameObject());
    b.Add<TooltipTrigger>(picture.gameObject());
    // The vector stores a copy, so every field of objects has to be set before this line.
    screen.envanterTersaneObjeler.push_back(objects);
    b.Inactive(object);
  }
  screen.envanterTersaneElitPuanSuanText = &Label(b, "ElitPuanSuan", page, {-300, -330});
  screen.envanterTersaneElitPuanSonrakiText = &Label(b, "ElitPuanSonraki", page, {300, -330});
  auto& bar = b.Placed(b.Ui<engine::Slider>("ElitBar", page), {0, -330}, {400, 16});
  bar.interactable = false;
  screen.envanterTersaneElitBarObje = &bar;
  screen.envanterTersaneElitGemiSuan = &b.Placed(b.Ui<engine::Image>("ElitGemiSuan", page), {-300, -380}, {80, 60});
  screen.envanterTersaneElitGemiSonraki = &b.Placed(b.Ui<engine::Image>("ElitGemiSonraki", page), {300, -380}, {80, 60});
  // The same table goes to the rewards screen in BuildGifts, which keeps the thresholds of both
  // screens equal.
  screen.Gemielitpuanlar = EliteLadderTable();
}

void BuildAppearanceTab(SceneBuilder& b, engine::GameObject& page, AppearanceScreen& screen) {
  auto& content = b.Placed(b.Ui<engine::RectTransform>("Scroll/Content", page), {0, 0}, {1000, 430});
  screen.envanterGorunumContent = &content;
  for (int i = 0; i < kAppearanceButtons; ++i) {
    auto& button = b.Placed(b.Ui<engine::Button>("Gemi" + std::to_string(i), content.gameObject()),
                            {-420 + 140.0f * static_cast<float>(i % 7), -60 - 104.0f * static_cast<float>(i / 7)},
                            {120, 90});
    b.Add<engine::Image>(button.gameObject());
    AppearanceButton slot;
    slot.button = &button.gameObject();
    // Made before the frame, so the frame is drawn over the picture.
    slot.picture = &Frame(b, "TopResim", button.gameObject());
    slot.frame = &Frame(b, "cerceve", button.gameObject());
    screen.envanterGorunumObjeler.push_back(slot);
    b.Inactive(button.gameObject());
  }
}

// One bar for each elite level from 2 on.
constexpr int kEliteLadderLevels = 23;

// Rows of 11 down the page; the elite ladder's 23 rows stand in columns of
// 12 side by side.
void Ladder(SceneBuilder& b, engine::GameObject& page, int levels, RankRewardsScreen& screen, bool elite) {
  const int perColumn = elite ? 12 : 11;
  const float width = elite ? 200.0f : 300.0f;
  // Row k adds one entry to each of three lists, so index k means the same row in all of them. The
  // elite flag selects which three lists are filled.
  for (int k = 0; k < levels; ++k) {
    engine::GameObject& row = b.At("Satir" + std::to_string(k), page);
    // Elite row 12 starts the second column, at x -200 + 400 = 200 and y 300 again; row 22, the
    // last, is at y -300.
    const float x = elite ? -200.0f + 400.0f * static_cast<float>(k / perColumn) : 0.0f;
    const float y = 300 - 60.0f * static_cast<float>(k % perColumn);
    // The position goes to the bar, caption and button and not to the row object, which only
    // groups them.
    auto& bar = b.Placed(b.Ui<engine::Slider>("Bar", row), {x, y}, {width, 16});
    bar.interactable = false;
    auto& caption = Label(b, "BarText", row, {x, y + 20});
    engine::GameObject& mark = b.Inactive(b.At("Tamamlandi", row));
    // The button's centre is 100 past the bar's right end: x 0 for the first elite column, 400 for
    // the second and 250 for the other ladder. The claim methods receive the row index k counted
    // from 0, not a level number.
    Clickable(b, "Al", row, {x + width / 2 + 100, y}, {80, 30}, screen,
              [k, elite](RankRewardsScreen& s) { elite ? s.ElitPuanAtlamaOdulAl(k) : s.SavasPuaniLevelAtlamaOdulAl(k); });
    (elite ? screen.giftsElitSlider : screen.giftsSavasSlider).push_back(&bar);
    (elite ? screen.giftsElitSliderText : screen.giftsSavasSliderText).push_back(&caption);
    (elite ? screen.giftsTamamlananElitObjeler : screen.giftsTamamlananSavasObjeler).push_back(&mark);
  }
}

void BuildGifts(SceneBuilder& b, engine::GameObject& canvas, GameManager& gm) {
  auto& screen = b.Add<RankRewardsScreen>(gm.gameObject());
  engine::GameObject& window =
      b.Inactive(b.Placed(b.Ui<engine::Image>("Hediyeler", canvas), {0, 0}, {900, 760}).gameObject());
  // All the pages start hidden along with the window, so activating the window alone would show no
  // ladder. The tab handlers call the screen methods that select a page.
  engine::GameObject& elite = b.Inactive(b.At("ElitPuan", window));
  engine::GameObject& war = b.Inactive(b.At("SavasPuani", window));
  screen.giftsElitPointObje = &elite;
  screen.giftsBattlePointObje = &war;
  screen.giftsBattlePointObje2 = &b.Inactive(b.At("SavasPuanOdulleri2", window));
  screen.giftsBattlePointObje3 = &b.Inactive(b.At("SavasPuanOdulleri3", window));
  Ladder(b, elite, kEliteLadderLevels, screen, true);
  // One bar fewer than there are levels, because the first level has no bar.
  Ladder(b, war, kWarPointLevels - 1, screen, false);
  // Entry 0 of each table labels no bar.
  screen.Gemielitpuanlar = EliteLadderTable();
  // These thresholds are copied as they come, with no extra 0 in front, unlike the elite ones.
  for (int points : WarPointThresholds()) screen.savasPuanlari.push_back(points);
  Clickable(b, "ElitSekme", window, {-200, 350}, {160, 36}, screen,
            [](RankRewardsScreen& s) { s.ElitPuanOdulleriSayafasiniAc(); });
  Clickable(b, "SavasSekme", window, {0, 350}, {160, 36}, screen,
            [](RankRewardsScreen& s) { s.SavasPuaniLevelAtlamaGoster(); });
  Clickable(b, "HediyelerKapat", window, {420, 350}, {40, 40}, window,
            [](engine::GameObject& w) { w.SetActive(false); });
  // Opening always goes through the elite page, whichever tab was used last.
  Clickable(b, "HediyelerButon", canvas, {880, -450}, {100, 40}, screen,
            [window = engine::Ref<engine::GameObject>(&window)](RankRewardsScreen& s) {
              if (window) window->SetActive(true);
              s.ElitPuanOdulleriSayafasiniAc();
            });
}

}  // namespace

void BuildShipyardScreens(SceneBuilder& b, engine::GameObject& canvas, engine::GameObject& inventory, GameManager& gm) {
  auto& shipyard = b.Add<ShipyardScreen>(gm.gameObject());
  auto& appearance = b.Add<AppearanceScreen>(gm.gameObject());
  // Adds only the pictures that are not there yet, so index and model number stay equal: with 3
  // already in the list, the first one added is gemi3. A list that is already long enough is left
  // alone.
  for (int model = static_cast<int>(gm.GemiResimleri.size()); model < kAppearanceModels; ++model) {
    gm.GemiResimleri.emplace_back("gemi" + std::to_string(model));
  }
  engine::GameObject& window = BuildShipyard(b, canvas, shipyard);
  // The window is shown before TersaneAc runs, so the screen's objects are active when it starts
  // to fill them.
  Clickable(b, "TersaneButon", canvas, {880, -400}, {100, 40}, shipyard,
            [window = engine::Ref<engine::GameObject>(&window)](ShipyardScreen& s) {
              if (window) window->SetActive(true);
              s.TersaneAc();
            });

  // Both tab pages live inside the inventory panel, so closing the inventory hides them too. Each
  // page's own active flag survives that, and the open tab is still set when the panel returns.
  engine::GameObject& levels = b.Inactive(b.At("TersaneSekmesi", inventory));
  engine::GameObject& looks = b.Inactive(b.At("GorunumSekmesi", inventory));
  BuildShipLevelTab(b, levels, shipyard);
  BuildAppearanceTab(b, looks, appearance);
  BuildGifts(b, canvas, gm);
  // The two tab buttons hold handles to both pages. Each hides the other page before showing its
  // own, so the pages never overlap, and calls its screen's method last, when the page is already
  // active.
  Clickable(b, "Sekmeler/Tersane", inventory, {-200, -350}, {140, 36}, shipyard,
            [levels = engine::Ref<engine::GameObject>(&levels), looks = engine::Ref<engine::GameObject>(&looks)](
                ShipyardScreen& s) {
              if (looks) looks->SetActive(false);
              if (levels) levels->SetActive(true);
              s.EnvanterTersaneAc();
            });
  Clickable(b, "Sekmeler/Gorunum", inventory, {0, -350}, {140, 36}, appearance,
            [levels = engine::Ref<engine::GameObject>(&levels), looks = engine::Ref<engine::GameObject>(&looks)](
                AppearanceScreen& s) {
              if (levels) levels->SetActive(false);
              if (looks) looks->SetActive(true);
              s.EnvanterGorunumAc();
            });
}

}  // namespace game
