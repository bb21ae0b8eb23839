/*
 * Builds the blacklist, profile, rankings and locator screens on the game canvas and connects
 * their buttons to four components on the GameManager's object. BuildSocialScreens adds the
 * components first, then lets one builder per screen create the panel and store its labels, images
 * and fields in the component. The profile panel is shared: ranking rows and the picked chat
 * line's menu lead to it as well, so it is built before them. Many component lists are filled by
 * appending, where an element's position is its slot number, so the builders expect fresh
 * components and must keep their loop order.
 */
#include "scene/social_screens.h"

#include <string>
#include <utility>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "scene/board_parts.h"
#include "scene/screen_parts.h"
#include "social/blacklist.h"
#include "social/player_locator.h"
#include "social/profile_screen.h"
#include "social/ranking_screen.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// The achievement thresholds, bronze, silver and gold of each row, our
// choice: deeds done by the hundred (sinking, firing consumables) ask for
// more than the rarer ones, and the daily login counts a month, a season
// and a year.
struct Thresholds {
  // Each row keeps bronze below silver below gold.
  int32_t bronze, silver, gold;
};
// The row's index is the achievement's number, the same k that names its medals and cover in
// BuildProfile, so reordering rows gives achievements each other's thresholds. The size comes from
// ProfileScreen: too many rows fail to compile, but too few compile and leave zeros at the end.
constexpr Thresholds kAchievementThresholds[ProfileScreen::kAchievements] = {
    {100, 1000, 10000},   // system ships sunk
    {100, 1000, 10000},   // player ships sunk
    {100, 1000, 10000},   // monsters defeated
    {50, 250, 1000},      // missions
    {50, 250, 1000},      // chests
    {10, 50, 250},        // chests of fortune
    {30, 90, 365},        // daily login rewards
    {1000, 10000, 100000},  // healing cannonballs
    {1000, 10000, 100000},  // flame cannonballs
    {1000, 10000, 100000},  // fireworks cannonballs
    {10, 50, 250},        // auctions won
    {100, 1000, 10000},   // rockets
    {100, 1000, 10000},   // speed stones
    {100, 1000, 10000},   // quick repairs
    {50, 500, 5000},      // gunpowders
    {50, 500, 5000},      // shields
};
// Counts the names filo0 to filo11 that BuildRankings adds to the screen.
constexpr int kFleetPictures = 12;

// A hidden screen of the game canvas that a button of the mobile interface
// opens.
GameObject& MobileScreen(SceneBuilder& b, GameObject& canvas, std::string_view path, std::string_view opener) {
  // The panel starts hidden and has no component of its own. Its opener sits under the mobile
  // interface, not next to the panel, and does nothing but show it.
  GameObject& panel = b.Inactive(b.Ui<engine::RectTransform>(path, canvas).gameObject());
  b.Ui<engine::Button>(opener, b.At("MobilArayuz", canvas)).onClick.AddPersistentListener([ref = engine::Ref(&panel)] {
    engine::SetActive(ref, true);
  });
  Closes(b, "Kapat", panel);
  return panel;
}

// Returns a pointer so the label can go straight into a component's field. It takes no raycasts,
// which lets a click reach whatever lies beneath the text. The default height of 30 equals the row
// step of the profile's columns, so those rows touch without overlapping.
template <class Label = engine::Text>
Label* Caption(SceneBuilder& b, const std::string& path, GameObject& parent, Vector2 at, Vector2 size = {200, 30}) {
  Label& label = b.Placed(b.Ui<Label>(path, parent), at, size);
  label.raycastTarget = false;
  return &label;
}

void BuildBlacklist(SceneBuilder& b, GameObject& canvas, BlacklistScreen& screen) {
  // The empty last argument means no callback, where the profile and the rankings pass one that
  // calls their component to fill the page.
  GameObject& panel = ScreenWithOpener<BlacklistScreen>(b, canvas, "KaraListe", "KaraListeButon", screen, {});
  screen.karaListeOyuncuIDInputField = &b.Placed(b.Ui<engine::InputField>("KaraListeId", panel), {-100, 150}, {200, 30});
  // Adding and removing go through the same method and differ only in the action code, kAdd here
  // and kBlacklistRemoveCode for the button below.
  ButtonTo<BlacklistScreen>(b, "KaraListeEkle", panel, screen,
                            [](BlacklistScreen& s) { s.KaraListeEkleCikar(BlacklistScreen::kAdd); });
  ButtonTo<BlacklistScreen>(b, "KaraListeCikar", panel, screen,
                            [](BlacklistScreen& s) { s.KaraListeEkleCikar(kBlacklistRemoveCode); });
  screen.karaListeEklenenOyuncularText = Caption(b, "KaraListeOyuncular", panel, {0, 0}, {500, 250});
}

void BuildProfile(SceneBuilder& b, GameObject& canvas, ProfileScreen& screen) {
  GameObject& panel = ScreenWithOpener<ProfileScreen>(b, canvas, "Profil", "ProfilButon", screen,
                                                      [](ProfileScreen& s) { s.ProfilimiGoster(); });
  for (int slot = 0; slot < ProfileScreen::kSlots; ++slot) {
    // Slots fill columns of 17 rows, from the top down. Slot 16 ends the first column at {-300,
    // -240}, slot 17 starts the second at {100, 240}, and slot 20 is row 3 of column 1, at {100,
    // 150}.
    const float row = static_cast<float>(slot % 17);
    const float column = static_cast<float>(slot / 17);
    screen.ProfilText.emplace_back(
        Caption(b, "ProfilText" + std::to_string(slot), panel, {-300 + 400 * column, 240 - 30 * row}));
  }
  // Lies 50 below the last row of the first column, outside the numbered slots.
  screen.ProfilEposta = Caption(b, "ProfilEposta", panel, {-300, -290});
  screen.ProfilGemiResmiImage = &b.Placed(b.Ui<engine::Image>("ProfilGemiResmi", panel), {0, 200}, {150, 100});
  GameObject& achievements = b.At("Basarimlar", panel);
  for (int k = 0; k < ProfileScreen::kAchievements; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // Each achievement has two medal images side by side in one flat list: achievement k owns
    // elements 2k and 2k + 1, so achievement 5 has Madalya10 and Madalya11.
    for (int side = 0; side < 2; ++side) {
      auto& medal = b.Ui<engine::Image>("Madalya" + std::to_string(2 * k + side), achievements);
      medal.raycastTarget = false;
      screen.profilBasarilarImage.emplace_back(&medal);
    }
    // The cover is kept as an object and not as an image, one for each achievement, so its index
    // is k and not 2k.
    screen.profilBasarilar.emplace_back(&b.Ui<engine::Image>("Kapak" + std::to_string(k), achievements).gameObject());
    // The threshold arrays are written by index and do not grow like the lists above, so they must
    // already hold kAchievements elements.
    screen.profilBasarimMiktarDusuk[at] = kAchievementThresholds[k].bronze;
    screen.profilBasarimMiktarOrta[at] = kAchievementThresholds[k].silver;
    screen.profilBasarimMiktar[at] = kAchievementThresholds[k].gold;
  }
}

void BuildRankings(SceneBuilder& b, GameManager& gm, GameObject& canvas, RankingScreen& screen, GameObject& profile) {
  GameObject& panel = ScreenWithOpener<RankingScreen>(b, canvas, "Siralama", "SiralamaButon", screen,
                                                      [](RankingScreen& s) { s.SiralamaSayfasiniDuzenle(); });
  // The dropdown belongs to the localisation component, which must have it by now. Without that
  // component or its dropdown the test below fails, no listener is added, and the rest of the
  // panel is still built.
  if (DilSistemi* dil = gm.DilSistemiObje.get()) screen.siralamaDropDown = dil->SiralamaDropdown;
  if (auto* dropdown = screen.siralamaDropDown.get()) {
    // The chosen option's index is passed on unchanged as the ranking kind, so the order of the
    // dropdown's options has to match the kinds SiralamaGetir expects.
    dropdown->onValueChanged.AddPersistentListener([ref = engine::Ref(&screen)](int kind) {
      if (ref) ref->SiralamaGetir(kind);
    });
  }
  GameObject& top = b.Ui<engine::RectTransform>("Ilk100", panel).gameObject();
  screen.siralamailk100Obje = &top;
  BuildBoardRows(b, top, screen.ilk100, screen.siralamaListeNumara, 3, true);
  // The top 100 and the later pages are two sibling lists. Only the first is active at the start.
  GameObject& further = b.Inactive(b.Ui<engine::RectTransform>("Sonraki100", panel).gameObject());
  screen.siralama100densonraObje = &further;
  BuildBoardRows(b, further, screen.sonraki100, screen.siralamaListeNumara100denSonrasi, 0, false);
  // Runs after both lists have their rows, since it binds the buttons of rows that exist. The
  // player's own rank rows below get no such binding.
  for (auto* list : {&screen.ilk100, &screen.sonraki100}) {
    BindProfileButtons(*list, profile, screen, &RankingScreen::SiralamaGetirProfil);
  }
  BuildOwnRankRows(b, b.At("Siz", panel), screen.siralamaDiger);
  // Pages count from 1 and the last is included, giving Sayfa1 to Sayfa10. The page is captured by
  // value because the loop variable changes and is gone when the button is pressed.
  for (int page = 1; page <= kRankingPages; ++page) {
    ButtonTo<RankingScreen>(b, "Sayfa" + std::to_string(page), panel, screen,
                            [page](RankingScreen& s) { s.SiralamaGetirBaskaLig(page); });
  }
  for (int i = 0; i < kFleetPictures; ++i) screen.filoResimleri.emplace_back("filo" + std::to_string(i));
}

// One layout of the locator: its id field, search button, location label
// and go-to button, named with the layout's suffix.
void BuildLocatorLayout(SceneBuilder& b, GameObject& panel, PlayerLocator& locator, std::size_t layout,
                        engine::Ref<engine::InputField>& field) {
  // Layout is 0 or 1 and also indexes the locator's label and button arrays. The first layout's
  // names have no suffix, the second's end in 2.
  const std::string suffix = layout == 0 ? "" : "2";
  // The field is a reference to a handle in the GameManager, so this assignment stores the new
  // input there and not in the locator.
  field = &b.Placed(b.Ui<engine::InputField>("CasusId" + suffix, panel), {-100, 60}, {200, 30});
  ButtonTo<PlayerLocator>(b, "CasusAra" + suffix, panel, locator, [layout](PlayerLocator& l) {
    if (layout == 0) {
      l.CasusNeredeBul();
    } else {
      l.CasusNeredeBul2();
    }
  });
  locator.casusNeredeText[layout] = Caption(b, "CasusNerede" + suffix, panel, {0, 0}, {500, 30});
  // Starts hidden in both layouts, and both buttons call the same method, unlike the search
  // buttons, which have one method each.
  locator.casusKonumaGitButon[layout] =
      &b.Inactive(ButtonTo<PlayerLocator>(b, "CasusGit" + suffix, panel, locator,
                                          [](PlayerLocator& l) { l.CasusKonumaYolla(); })
                      .gameObject());
}

// Two panels drive one PlayerLocator. The first has the usual opener, the second is opened from
// the mobile interface, and each writes its input field to its own GameManager handle.
void BuildLocator(SceneBuilder& b, GameManager& gm, GameObject& canvas, PlayerLocator& locator) {
  GameObject& first = ScreenWithOpener<PlayerLocator>(b, canvas, "Casus", "CasusButon", locator, {});
  BuildLocatorLayout(b, first, locator, 0, gm.casusInputField);
  GameObject& second = MobileScreen(b, canvas, "CasusMobil", "CasusMobilButon");
  BuildLocatorLayout(b, second, locator, 1, gm.casusInputField2);
  // The order of the ids counts: the first goes to layout 0, the other two to layout 1.
  locator.casusKorunanId = kLocatorProtectedIds[0];
  locator.casusKorunanId2 = {kLocatorProtectedIds[1], kLocatorProtectedIds[2]};
}

// The picked chat line's menu: the picked player's profile, and the
// blacklist for that player.
void BuildPickButtons(SceneBuilder& b, GameObject& canvas, GameObject& pickMenu, ProfileScreen& profile,
                      BlacklistScreen& blacklist) {
  // The panel is shown before the component is asked to fill it, since this button, unlike the
  // profile's own opener, sits in another menu.
  ButtonTo<ProfileScreen>(b, "BaskasininProfili", pickMenu, profile,
                          [panel = engine::Ref(&b.At("Profil", canvas))](ProfileScreen& s) {
                            engine::SetActive(panel, true);
                            s.BaskasininProfiliniGoster();
                          });
  ButtonTo<BlacklistScreen>(b, "KaraListeyeEkle", pickMenu, blacklist,
                            [](BlacklistScreen& s) { s.KaraListeyeEkleOyuncu(); });
}

}  // namespace

// All four components exist before any panel is built, because the builders take them by reference
// and the pick buttons at the end need both the profile and the blacklist.
void BuildSocialScreens(SceneBuilder& b, GameManager& gm, GameObject& canvas, GameObject& pickMenu) {
  auto& blacklist = b.Add<BlacklistScreen>(gm.gameObject());
  auto& profile = b.Add<ProfileScreen>(gm.gameObject());
  auto& rankings = b.Add<RankingScreen>(gm.gameObject());
  auto& locator = b.Add<PlayerLocator>(gm.gameObject());
  BuildBlacklist(b, canvas, blacklist);
  BuildProfile(b, canvas, profile);
  BuildRankings(b, gm, canvas, rankings, b.At("Profil", canvas));
  BuildLocator(b, gm, canvas, locator);
  BuildPickButtons(b, canvas, pickMenu, profile, blacklist);
}

}  // namespace game
