/*
 * Builds one screen with two pages that take turns, home and pirate chests, and connects both to a
 * component on the controller's object. Pressing a tab swaps the pages and then calls the
 * component's method for the page now shown. The opener on the game canvas is such a tab with one
 * more listener, which shows the whole screen. Both pages must exist before the tabs are made,
 * since each tab holds one to show and one to hide.
 */
#include "scene/event_pages.h"

#include <string>

#include "core/game_manager.h"
#include "engine/ui_slider.h"
#include "events/event_pages.h"
#include "events/token_shops.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

using engine::GameObject;

// The reward number each claim button passes (our choice): reward 1 for the
// damage goal, reward 2 for twenty-five times it.
constexpr int kFirstReward = 1;
constexpr int kSecondReward = 2;

GameObject& Page(SceneBuilder& b, std::string_view path, GameObject& screen) {
  return b.Ui<engine::RectTransform>(path, screen).gameObject();
}

// A tab of the screen: shows its page, hides the other and asks for it.
engine::Button& Tab(SceneBuilder& b, std::string_view path, GameObject& parent, EventPages& pages, GameObject& shown,
                    GameObject& hidden, void (EventPages::*open)()) {
  // Returning the button lets the caller add a further listener, as the opener does to show the
  // screen around the pages.
  return ButtonTo<EventPages>(b, path, parent, pages,
                       [open, show = engine::Ref(&shown), hide = engine::Ref(&hidden)](EventPages& p) {
                         engine::SetActive(hide, false);
                         engine::SetActive(show, true);
                         (p.*open)();
                       });
}

GameObject& BuildHomePage(SceneBuilder& b, GameObject& screen, EventPages& pages, TokenShops* shops) {
  GameObject& home = Page(b, "AnaSayfa", screen);
  pages.skullbonesOyuncuHasarText = &b.Ui<engine::Text>("Hasar", home);
  auto& slider = b.Ui<engine::Slider>("HasarSlider", home);
  // The bar is full at the goal of the first reward; damage beyond that, towards the second, no
  // longer moves it.
  slider.SetMaxValue(static_cast<float>(EventPages::kDamageGoal));
  // The bar only displays damage, so the player must not be able to drag it.
  slider.interactable = false;
  pages.skullbonesOyuncuHasarSlider = &slider;
  // This button is kept because its object goes into slot 0 of the token shops' list. That needs
  // the shops to exist and the list to have an entry by now; otherwise the button works but stays
  // unlinked.
  engine::Button& first =
      ButtonTo<EventPages>(b, "OdulAl1", home, pages, [](EventPages& p) { p.SkullBonesOdulAl(kFirstReward); });
  ButtonTo<EventPages>(b, "OdulAl2", home, pages, [](EventPages& p) { p.SkullBonesOdulAl(kSecondReward); });
  // The home reply's flag says whether the first reward may be claimed.
  if (shops && !shops->SkullBonesGosterObjeler.empty()) shops->SkullBonesGosterObjeler[0] = &first.gameObject();
  return home;
}

GameObject& BuildChestPage(SceneBuilder& b, GameObject& screen, EventPages& pages) {
  // The chest page starts hidden while the home page does not, so the two never begin on top of
  // each other.
  GameObject& chests = b.Inactive(Page(b, "KorsanSandigi", screen));
  pages.skullbonesKorsanSandigiText = &b.Ui<engine::Text>("SandikSayisi", chests);
  ButtonTo<EventPages>(b, "SandikAc", chests, pages, [](EventPages& p) { p.SkullAndBonesKorsanSandigiAc(); });
  // Lines are appended in order, so entry i of the list is "Satir" i: five lines give Satir0 to
  // Satir4.
  for (int i = 0; i < kPirateChestOpeningLines; ++i) {
    auto& line = b.Ui<engine::Text>("SonAcilanlar/Satir" + std::to_string(i), chests);
    // The text lets presses pass to whatever lies beneath it.
    line.raycastTarget = false;
    pages.skullbonesKorsanSandigiVerilerText.emplace_back(&line);
  }
  return chests;
}

}  // namespace

void AddEventPagesShipParts(SceneBuilder& b, GameObject& ship) { b.Add<ShipEventPages>(ship); }

void BuildEventPagesScene(SceneBuilder& b) {
  auto* gm = b.At("GameManager").GetComponent<GameManager>();
  if (!gm) return;
  GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& pages = b.Add<EventPages>(gm->gameObject());
  // The screen starts hidden, and its pages keep their own active state inside it.
  GameObject& screen = b.Inactive(b.Ui<engine::RectTransform>("DivodOriZuvur", canvas).gameObject());
  // The shops may be null here; the home page is then built without the link to its first claim
  // button.
  GameObject& home = BuildHomePage(b, screen, pages, TokenShops::Of(*gm));
  GameObject& chests = BuildChestPage(b, screen, pages);
  // The opener shows the screen on its home page.
  Tab(b, "DivodOriZuvurButon", canvas, pages, home, chests, &EventPages::SkullAndBonesAnaSayfaGoster)
      .onClick.AddPersistentListener([ref = engine::Ref(&screen)] { engine::SetActive(ref, true); });
  Tab(b, "AnaSayfaButon", screen, pages, home, chests, &EventPages::SkullAndBonesAnaSayfaGoster);
  // The page arguments are swapped against the home tab: the first is shown, the second hidden.
  Tab(b, "KorsanSandigiButon", screen, pages, chests, home, &EventPages::SkullAndBonesKorsanSandigiSayfaGoster);
  Closes(b, "Kapat", screen);
  // One entry is enough, because hiding the screen hides both pages with it.
  gm->ArayuzKapanacakObjeler.emplace_back(&screen);
}

}  // namespace game
