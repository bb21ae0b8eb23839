// The toggles whose change also reaches the local ship; before the ship
// exists they only store and set their flag.
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "settings/options.h"
#include "settings/options_controls.h"
#include "core/neighbour_calls.h"
#include "settings/options_screen.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/ui_selectable.h"

namespace game {
namespace {


// Null stands both for no ship and for a ship without that child, so callers need a single test.
// The path starts at the ship's own transform, with a slash between levels.
engine::GameObject* ShipChild(const GameManager& g, std::string_view path) {
  if (!g.MyShip) return nullptr;
  engine::Transform* child = g.MyShip->transform().Find(path);
  return child ? &child->gameObject() : nullptr;
}

// The crystal blessing's special state.
constexpr int kCrystalState = 2;

}  // namespace

void OptionsScreen::GemiOzelEfektModAcKapa(engine::Toggle& toggle) {
  gm().gemiozelefektMod = StoreToggle(option::gemiozelefektmod, toggle);
  if (gm().MyShip) gm().MyShip->GemiDegistiktenSonraEfektKontrolu();
}

// Switching off hides the crystal at once. Switching on does not show it directly: the ship's own
// state handler is run again, and only while the state is kCrystalState.
void OptionsScreen::KristalNimetModAcKapa(engine::Toggle& toggle) {
  GameManager& g = gm();
  g.kristalnimetmod = StoreToggle(option::kristalnimetmod, toggle);
  engine::GameObject* crystal = ShipChild(g, "default/KristalNimet");
  if (!crystal) return;
  if (!g.kristalnimetmod) {
    crystal->SetActive(false);
  } else if (g.MyShip->gemiOzelBirSeyYapti.get() == kCrystalState) {
    int state = g.MyShip->gemiOzelBirSeyYapti.get();
    // Both arguments carry the current value, so the handler runs for the present state without
    // that state being changed here.
    g.MyShip->SyncGemiOzelBirseyYapti(state, state);
  }
}

void OptionsScreen::IDGozukmelimiModAcKapa(engine::Toggle& toggle) {
  GameManager& g = gm();
  g.idGozukmelimiMod = StoreToggle(option::idgozukmelimi, toggle);
  if (g.MyShip) {
    // The name goes through the ship's own name handler again, now that the flag is set. Calling
    // it before the flag is stored would redraw the plate under the old setting.
    std::string name = g.MyShip->oyuncuadi.get();
    g.MyShip->SyncOyuncuAdiYazdir(name, name);
  }
}

void OptionsScreen::SisModAcKapa(engine::Toggle& toggle) {
  bool on = StoreToggle(option::sis, toggle);
  Show(gm().SisObjesi, on);
  // The fog is placed only when it is being shown; hiding it needs no position.
  if (on) SisKonumuAyarla(gm().SisObjesi.get());
}

void OptionsScreen::DalgaEfektModAcKapa(engine::Toggle& toggle) {
  GameManager& g = gm();
  g.dalgaEfektiModu = StoreToggle(option::dalgaefektmod, toggle);
  if (!g.MyShip) return;
  // The foam goes where switching it off looks for it.
  if (g.dalgaEfektiModu) {
    engine::GameObject* hull = ShipChild(g, "default");
    // Without a hull child or a foam template nothing is created, yet the flag stays on and
    // stored.
    if (hull && dalgaEfektiObje) scene().Instantiate(dalgaEfektiObje, &hull->transform());
  } else if (engine::GameObject* foam = ShipChild(g, "default/KopukPrefap(Clone)")) {
    scene().Destroy(foam);
  }
}

}  // namespace game
