/*
 * Builds three ranking pages on the game canvas and ties them to one board component on the
 * controller's object. Each page goes through the same steps: a panel with its opener, the ranked
 * rows, the player's own row and, where a profile screen exists, profile buttons. Two of the pages
 * then get a second opener inside another screen. Screens looked up this way must be built
 * beforehand, or their links are left out.
 */
#include "scene/event_boards.h"

#include <functional>
#include <string_view>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_dropdown.h"
#include "events/event_boards.h"
#include "scene/board_parts.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

using engine::GameObject;

// The first three rows of each list show medals; the numbers begin at the
// fourth.
constexpr int kMedalRows = 3;

GameObject& BuildPage(SceneBuilder& b, GameObject& canvas, std::string_view path, std::string_view opener,
                      EventBoards& boards, EventBoardPage& page, std::function<void(EventBoards&)> open) {
  GameObject& panel = ScreenWithOpener<EventBoards>(b, canvas, path, opener, boards, std::move(open));
  // The rows fill page.rows, which the profile binding below reads, so they have to be built
  // first.
  BuildBoardRows(b, b.Ui<engine::RectTransform>("Ilk100", panel).gameObject(), page.rows, page.listeNumara,
                 kMedalRows, true);
  BuildOwnRankRows(b, b.At("Siz", panel), page.own);
  // Find gives null when there is no profile screen; the page is then still complete, only its
  // rows lead to no profile.
  if (engine::Transform* profile = canvas.transform().Find("Profil")) {
    BindProfileButtons(page.rows, profile->gameObject(), boards, &EventBoards::SiralamaGetirProfil);
  }
  return panel;
}

// A second opener in the screen the board belongs to, where that screen is
// part of the scene.
void AlsoOpensFrom(SceneBuilder& b, GameObject& canvas, std::string_view screen, std::string_view opener,
                   GameObject& page, EventBoards& boards, void (EventBoards::*open)()) {
  engine::Transform* host = canvas.transform().Find(screen);
  if (!host) return;
  // The opener sits in another screen, so it shows the page itself before asking for the list. The
  // member pointer lets the same helper serve different boards.
  ButtonTo<EventBoards>(b, opener, host->gameObject(), boards, [shown = engine::Ref(&page), open](EventBoards& s) {
    engine::SetActive(shown, true);
    (s.*open)();
  });
}

}  // namespace

void AddEventBoardShipParts(SceneBuilder& b, GameObject& ship) { b.Add<ShipEventBoards>(ship); }

void BuildEventBoardScene(SceneBuilder& b) {
  auto* gm = b.At("GameManager").GetComponent<GameManager>();
  // Without a controller there is nowhere to put the board component, so nothing is built.
  if (!gm) return;
  GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& boards = b.Add<EventBoards>(gm->gameObject());
  GameObject& event = BuildPage(b, canvas, "EtkinlikSiralama", "EtkinlikSiralamaButon", boards, boards.etkinlik,
                                [](EventBoards& s) { s.EtkinlikSiralamaSayfasiniDuzenle(); });
  // The drop-down belongs to the language object. If that object is not set, the board's own field
  // keeps its value, and a null field just means no listener is added.
  if (DilSistemi* dil = gm->DilSistemiObje.get()) boards.etkinlikSiralamaDropDown = dil->etkinlikSiralamaDropdown;
  if (auto* dropdown = boards.etkinlikSiralamaDropDown.get()) {
    // The listener hangs on another object's drop-down, so it checks that the boards still exist
    // before it passes on the chosen index.
    dropdown->onValueChanged.AddPersistentListener([ref = engine::Ref(&boards)](int kind) {
      if (ref) ref->EtkinlikSiralamaGetir(kind);
    });
  }
  GameObject& season = BuildPage(b, canvas, "SezonSiralama", "SezonSiralamaButon", boards, boards.sezon,
                                 [](EventBoards& s) { s.SezonSiralamaGetir(); });
  GameObject& team = BuildPage(b, canvas, "SkullBonesSiralama", "SkullBonesSiralamaButon", boards,
                               boards.skullbones, [](EventBoards& s) { s.SkullBonesSiralamaGetir(); });
  AlsoOpensFrom(b, canvas, "Sezon", "SezonSiralamaSekme", season, boards, &EventBoards::SezonSiralamaGetir);
  AlsoOpensFrom(b, canvas, "DivodOriZuvur", "SkullBonesSiralamaSekme", team, boards,
                &EventBoards::SkullBonesSiralamaGetir);
  // Registering the pages with the controller lets them be closed together with its other screens.
  for (GameObject* page : {&event, &season, &team}) gm->ArayuzKapanacakObjeler.emplace_back(page);
}

}  // namespace game
