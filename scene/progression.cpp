// The skill and talent window, the bone deck window and the blacksmith
// window, each opened by a HUD button that also asks for what fills it.
#include "scene/progression.h"

#include <string>

#include "core/game_manager.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "scene/ship.h"
#include "ship/blacksmith.h"
#include "ship/deck_crew.h"
#include "ship/skills.h"

namespace game {
namespace {

// The bar starts empty, and its fill amount is the only thing a screen has to change to show
// progress. It takes no raycasts, so it cannot catch a click meant for something beneath it.
engine::Image& Bar(SceneBuilder& b, std::string_view path, engine::GameObject& parent, engine::Vector2 at) {
  auto& bar = b.Placed(b.Ui<engine::Image>(path, parent), at, {120, 12});
  bar.type = engine::Image::Type::Filled;
  bar.raycastTarget = false;
  bar.SetFillAmount(0);
  return bar;
}

// An object the scene may already hold (a tooltip icon or a screen text
// holder), placed where this window wants it.
engine::GameObject& PlacedAt(SceneBuilder& b, std::string_view path, engine::GameObject& parent, engine::Vector2 at,
                             engine::Vector2 size) {
  engine::RectTransform& rect = b.Ui<engine::RectTransform>(path, parent);
  // Size and position are set on every call, so an object the scene already held loses its earlier
  // layout and takes this window's.
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect.gameObject();
}

// The window comes back hidden, and the builders hang its children on it in that state; an opener
// has to activate it. An Image is added only where the object has none, so an object that already
// had a picture keeps that one and does not get a second.
engine::GameObject& Window(SceneBuilder& b, std::string_view name, engine::GameObject& canvas, engine::Vector2 size) {
  engine::GameObject& window = PlacedAt(b, name, canvas, {0, 0}, size);
  if (!window.GetComponent<engine::Image>()) b.Add<engine::Image>(window);
  return b.Inactive(window);
}

// A yes/no dialog above a window: its question and, when asked, a price.
struct Dialog {
  // Both point at objects the scene holds. The struct only carries them from YesNo to the builder,
  // which adds price labels to the panel and hands the question to its screen.
  engine::GameObject* panel;
  engine::Text* question;
};
template <class C, class F>
Dialog YesNo(SceneBuilder& b, std::string_view name, engine::GameObject& canvas, C& target, F yes) {
  // The dialog is a child of the canvas, not of the window it belongs to, so hiding that window
  // does not hide the dialog.
  engine::GameObject& panel = Window(b, name, canvas, {500, 260});
  engine::Text& question = Label(b, "Soru", panel, {0, 60}, {460, 60});
  Clickable(b, "Evet", panel, {-90, -80}, {140, 40}, target,
            [yes, ref = engine::Ref<engine::GameObject>(&panel)](C& c) {
              // The action runs first and the panel closes after it, whatever the action did,
              // since no result comes back. The panel is held by a Ref and tested because it is
              // used only after the action has run.
              yes(c);
              if (ref) ref->SetActive(false);
            });
  Clickable(b, "Hayir", panel, {90, -80}, {140, 40}, panel, [](engine::GameObject& p) { p.SetActive(false); });
  return {&panel, &question};
}

// Null is accepted because the click handlers pass whatever their Ref gives at the moment of the
// click.
void Show(engine::GameObject* panel) {
  if (panel) panel->SetActive(true);
}

// Builds one row per skill and one dialog that all the rows share. The row number is also the
// index into the three vectors filled here and the argument of YetenekGelistirmeArayuzGetir, so
// rows must be added in order. The dialog's Yes passes no index: which skill is meant is settled
// by the row button pressed before it.
void BuildSkills(SceneBuilder& b, engine::GameObject& canvas, engine::GameObject& window, SkillsScreen& screen) {
  const Dialog dialog = YesNo(b, "YetenekGelistirme", canvas, screen, [](SkillsScreen& s) { s.YetenekleriGelistir(); });
  screen.gelistirilecekYetenekText = dialog.question;
  screen.gelistirilecekYetenekUcretText = &Label(b, "Ucret", *dialog.panel, {0, 0});
  for (int i = 0; i < kSkills; ++i) {
    // Rows are 36 high and 40 apart, going down from y 300: row 0 stands at 300, row 3 at 180.
    engine::GameObject& row =
        PlacedAt(b, "Yetenek" + std::to_string(i), window, {-380, 300 - 40.0f * static_cast<float>(i)}, {60, 36});
    screen.skillTamamlamaYuzdeText.push_back(&Label(b, "Seviye", row, {60, 0}, {60, 30}));
    screen.skillTamamlamaYuzdeImage.push_back(&Bar(b, "Bar", row, {160, 0}));
    screen.skillTamamlamaButton.push_back(&Clickable(
        b, "Gelistir", row, {270, 0}, {80, 30}, screen, [i, panel = engine::Ref<engine::GameObject>(dialog.panel)](SkillsScreen& s) {
          // The screen is told which skill was picked before the shared dialog appears, so Yes
          // cannot be pressed on a fresh dialog without a choice behind it.
          s.YetenekGelistirmeArayuzGetir(i);
          Show(panel.get());
        }));
  }
}

// The talents share the window with the skills, so their rows need names of their own: a second
// "Yetenek0" under the same parent would name the skill's row. Three dialogs serve upgrading,
// buying a point and resetting.
void BuildTalents(SceneBuilder& b, engine::GameObject& canvas, engine::GameObject& window, TalentsScreen& screen) {
  const Dialog upgrade =
      YesNo(b, "YeniYetenekGelistirme", canvas, screen, [](TalentsScreen& s) { s.YeniYetenekleriGelistir(); });
  const Dialog buy = YesNo(b, "YetenekPuaniSatinAlma", canvas, screen, [](TalentsScreen& s) { s.YeniYetenekSatinAl(); });
  const Dialog reset = YesNo(b, "YetenekSifirlama", canvas, screen, [](TalentsScreen& s) { s.YeniYetenekSifirla(); });
  // The screen gets these texts by position, so the order must stay: 0 is the upgrade question, 1
  // and 2 are the labels in the window, 3 to 5 the buy dialog's labels and 6 the reset dialog's.
  // The two "Kristal" labels do not clash because they have different parents. The questions of
  // the buy and reset dialogs are not handed over.
  screen.yeniYetenekTextler = {upgrade.question,
                               &Label(b, "KalanPuan", window, {250, -300}),
                               &Label(b, "AlinanPuan", window, {250, -330}),
                               &Label(b, "Altin", *buy.panel, {0, 20}),
                               &Label(b, "Elmas", *buy.panel, {0, -10}),
                               &Label(b, "Kristal", *buy.panel, {0, -40}),
                               &Label(b, "Kristal", *reset.panel, {0, 0})};
  for (int i = 0; i < kTalents; ++i) {
    // Talent rows start at x 80, to the right of the skill rows at -380, and are 50 apart: row 2
    // stands at y 200.
    engine::GameObject& row =
        PlacedAt(b, "YeniYetenek" + std::to_string(i), window, {80, 300 - 50.0f * static_cast<float>(i)}, {60, 40});
    screen.YeniSkillTamamlamaYuzdeText.push_back(&Label(b, "Seviye", row, {60, 0}, {60, 30}));
    screen.YeniSkillTamamlamaYuzdeImage.push_back(&Bar(b, "Bar", row, {160, 0}));
    screen.YeniSkillTamamlamaButton.push_back(&Clickable(
        b, "Gelistir", row, {270, 0}, {80, 30}, screen, [i, panel = engine::Ref<engine::GameObject>(upgrade.panel)](TalentsScreen& s) {
          s.YeniYetenekGelistirmeArayuzGetir(i);
          Show(panel.get());
        }));
  }
  Clickable(b, "PuanSatinAlButon", window, {60, -300}, {160, 36}, screen,
            [panel = engine::Ref<engine::GameObject>(buy.panel)](TalentsScreen& s) {
              // Here the panel is shown first and the screen's call follows, the reverse of the
              // row buttons. Whatever that call does to the panel therefore has the last word.
              Show(panel.get());
              s.YeniYetenekSatinAlmaArayuzGetir();
            });
  Clickable(b, "SifirlaButon", window, {60, -340}, {160, 36}, screen,
            [panel = engine::Ref<engine::GameObject>(reset.panel)](TalentsScreen& s) {
              Show(panel.get());
              s.YeniYetenekSifirlamaArayuzGetir();
            });
  // Splits the price table into three parallel vectors with one index: entry 0 is 50000 gold, 500
  // pearls and 5 crystals, entry 36 is 1850000, 18500 and 185. The values are appended, so a
  // second run on the same screen would double the table.
  for (const TalentPointPrice& price : TalentPointPrices()) {
    screen.yetenekPuanForAltin.push_back(price.gold);
    screen.yetenekPuanForElmas.push_back(price.pearls);
    screen.yetenekPuanForKristal.push_back(price.crystals);
  }
}

// Fills two lists that are read by position. Texts 0 to 2 belong to the deck and text 3 + i to
// crew member i. Objects 0 and 1 are the upgrade button and the icon, then each member adds a
// pair, 2 + 2i for the button and 3 + 2i for the badge. Member 2 thus has text 5 and objects 6 and
// 7. Inserting anything earlier shifts all that follows.
void BuildDeck(SceneBuilder& b, engine::GameObject& window, DeckScreen& screen) {
  screen.guverteSistemiTextler = {&Label(b, "Seviye", window, {-200, 250}), &Label(b, "Ucret", window, {-200, 200}),
                                  &Label(b, "Kazanc", window, {-200, 150})};
  auto& upgrade = Clickable(b, "GelistirButon", window, {200, 200}, {160, 40}, screen,
                            [](DeckScreen& s) { s.GuverteSisteminiGelistir(); });
  auto& icon = b.Placed(b.Ui<engine::Image>("ParaIcon", window), {-20, 200}, {30, 30});
  icon.raycastTarget = false;
  screen.guverteSistemiObjeler = {&upgrade.gameObject(), &icon.gameObject()};
  for (int i = 0; i < kCrew; ++i) {
    // The member object only groups its parts and is given no position here; the row's height is
    // in the y of each child, for example -70 for member 2.
    engine::GameObject& member = b.At("Korsan" + std::to_string(i), window);
    const float y = 50 - 60.0f * static_cast<float>(i);
    screen.guverteSistemiTextler.push_back(&Label(b, "Seviye", member, {-200, y}));
    auto& hire = Clickable(b, "KiralaButon", member, {200, y}, {120, 36}, screen,
                           [i](DeckScreen& s) { s.YeniKorsanGelistir(i); });
    auto& badge = b.Placed(b.Ui<engine::Image>("KiralaCerceve", member), {320, y}, {40, 36});
    badge.raycastTarget = false;
    screen.guverteSistemiObjeler.push_back(&hire.gameObject());
    screen.guverteSistemiObjeler.push_back(&badge.gameObject());
  }
  screen.altinSprite = engine::Sprite("altin");
  screen.elmasSprite = engine::Sprite("elmas");
  icon.sprite = screen.altinSprite;
}

// Seven buttons, 100 wide and 110 apart, run from x -330 to 330 in a window 900 wide. An eighth
// would be centred at 440 and stick out past the edge at 450.
constexpr int kCrafts = 7;

void BuildBlacksmith(SceneBuilder& b, engine::GameObject& canvas, engine::GameObject& window, BlacksmithScreen& screen) {
  for (int i = 0; i < kRequirementTexts; ++i) {
    screen.demirciMenusuTextler.push_back(&Label(b, "Gereksinim" + std::to_string(i), window,
                                                 {-300 + 200.0f * static_cast<float>(i % 4),
                                                  250 - 50.0f * static_cast<float>(i / 4)},
                                                 {190, 30}));
  }
  for (int craft = 0; craft < kCrafts; ++craft) {
    Clickable(b, "Uret" + std::to_string(craft), window, {-330 + 110.0f * static_cast<float>(craft), -250}, {100, 36},
              screen, [craft](BlacksmithScreen& s) { s.DemirciMenusunuGelistir(craft); });
  }
  // The notice hangs on the canvas, so it can be seen while the blacksmith window is closed.
  engine::GameObject& notice = Window(b, "EnvanterBildirim", canvas, {500, 200});
  screen.envanterBildirimObje = &notice;
  screen.envanterBildirimText = &Label(b, "Text", notice, {0, 30}, {460, 60});
  Clickable(b, "Tamam", notice, {0, -60}, {140, 40}, notice, [](engine::GameObject& n) { n.SetActive(false); });
}

// The panel every purchase of these windows reports in.
void BuildPurchaseNotice(SceneBuilder& b, engine::GameObject& canvas, GameManager& gm) {
  // A panel the controller already has is left alone with its text and button, so a second call
  // builds nothing.
  if (gm.menuSatinAlmaBilidirmObje) return;
  engine::GameObject& notice = Window(b, "SatinAlmaBildirim", canvas, {500, 200});
  gm.menuSatinAlmaBilidirmObje = &notice;
  gm.menuSatinAlmaBilidirmText = &Label(b, "Text", notice, {0, 30}, {460, 60});
  Clickable(b, "Tamam", notice, {0, -60}, {140, 40}, notice, [](engine::GameObject& n) { n.SetActive(false); });
}

// A second column of game-screen openers, beside the first at x 880.
template <class C, class Open>
void HudButton(SceneBuilder& b, std::string_view name, engine::GameObject& canvas, float y, engine::GameObject& window,
               engine::Vector2 close, C& screen, Open open) {
  Clickable(b, name, canvas, {770, y}, {100, 40}, screen,
            [window = engine::Ref<engine::GameObject>(&window), open](C& s) {
              // The window is active before the screen's refresh runs. The opener never toggles:
              // pressing it again only refreshes, and closing is left to the button inside the
              // window.
              if (window) window->SetActive(true);
              open(s);
            });
  Clickable(b, "Kapat", window, close, {40, 40}, window, [](engine::GameObject& w) { w.SetActive(false); });
}

}  // namespace

// The four screens are components of the controller's object, not of the windows, so hiding a
// window does not deactivate the screen behind it. They are added first because the builders store
// pointers in them and bind buttons to them.
void BuildProgressionScreens(SceneBuilder& b, engine::GameObject& canvas, GameManager& gm) {
  auto& skills = b.Add<SkillsScreen>(gm.gameObject());
  auto& talents = b.Add<TalentsScreen>(gm.gameObject());
  auto& deck = b.Add<DeckScreen>(gm.gameObject());
  auto& smith = b.Add<BlacksmithScreen>(gm.gameObject());

  engine::GameObject& tree = Window(b, "YetenekAgaci", canvas, {1000, 760});
  BuildSkills(b, canvas, tree, skills);
  BuildTalents(b, canvas, tree, talents);
  // One button opens the window that skills and talents share, so it has to refresh both.
  // HudButton carries a single screen; the talents come along in a Ref.
  HudButton(b, "YetenekButon", canvas, -250, tree, {470, 350}, skills, [ref = engine::Ref<TalentsScreen>(&talents)](SkillsScreen& s) {
    s.YetenekleriGoster();
    if (ref) ref->YeniYetenekleriGoster();
  });

  engine::GameObject& deckWindow = Window(b, "GemiGuvertesi", canvas, {800, 600});
  BuildDeck(b, deckWindow, deck);
  HudButton(b, "GuverteButon", canvas, -200, deckWindow, {370, 270}, deck, [](DeckScreen& s) { s.GuverteSisteminiGoster(); });

  engine::GameObject& forge = Window(b, "Demirci", canvas, {900, 600});
  BuildBlacksmith(b, canvas, forge, smith);
  HudButton(b, "DemirciButon", canvas, -150, forge, {420, 270}, smith, [](BlacksmithScreen& s) { s.DemirciMenusunuGoster(); });
  BuildPurchaseNotice(b, canvas, gm);
}

}  // namespace game
