/*
 * Builds the death screen, the repair and map-change controls and the portal trigger zones, and
 * equips ships with the parts for repair and map change. RegisterRepairTemplates has to run before
 * BuildRepairAndPortalScene, which fetches the explosion template by name. The builder adds
 * RepairScreens and MapChangeScreens to the controller's object and stores in them pointers to
 * what they show or hide. Parts that appear only at certain moments are built inactive.
 */
#include "scene/repair_portals.h"

#include <string>

#include "core/game_manager.h"
#include "engine/collider.h"
#include "engine/effects.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "sailing/map_change.h"
#include "sailing/portals.h"
#include "sailing/repair.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

// Indexed by the numeric value of a zone's edge, so the order must match that enumeration.
constexpr const char* kEdgeNames[] = {"Bati", "Dogu", "Guney", "Kuzey"};
// Behind the sea ground (depth 1), so that a click inside a zone reaches the
// sea and sails the ship in; trigger contact is on x and y alone.
constexpr float kPortalDepth = 2;

template <class F>
engine::Button& PressCalls(SceneBuilder& b, std::string_view path, engine::GameObject& parent, GameManager& gm, F call) {
  engine::Button& button = ButtonTo(b, path, parent, gm, call);
  b.Add<engine::Image>(button.gameObject());
  return button;
}

// Returns the text, not the panel around it. A caller that wants to hide the whole panel goes
// through the text's parent, as the quick-revival counter and the teleport panel do.
engine::Text& PanelText(SceneBuilder& b, std::string_view panel, engine::GameObject& parent, engine::Vector2 at) {
  engine::GameObject& holder = b.Placed(b.Ui<engine::RectTransform>(panel, parent), at, {300, 60}).gameObject();
  return b.Placed(b.Ui<engine::Text>("Sayac", holder), {0, 0}, {280, 50});
}

void BuildDeathScreen(SceneBuilder& b, GameManager& gm, RepairScreens& screens, engine::GameObject& canvas) {
  engine::GameObject& death = b.Placed(b.Ui<engine::RectTransform>("OlumEkrani", canvas), {0, 0}, {800, 500}).gameObject();
  gm.olumEkranObje = &death;
  screens.olumGeriDogSayacText = &PanelText(b, "GeriDogSayac", death, {0, 120});
  screens.olumHizliGeriDogSayacText = &PanelText(b, "HizliGeriDogSayac", death, {0, 40});
  // Hides the holder, not the text, so showing this counter means activating its parent.
  b.Inactive(screens.olumHizliGeriDogSayacText->transform().parent()->gameObject());
  b.Placed(PressCalls(b, "GeriDogButon", death, gm, GemiyiDiriltmeIstegiYolla), {-150, -150}, {220, 70});
  // Inside the death screen: it closes with the screen once shown.
  auto& quickButton = PressCalls(b, "AcilOnarimButonu", death, gm, GemiyiHizliDiriltmeIstegiYolla);
  // The quick button has its own inactive flag inside the hidden screen: showing the death screen
  // alone does not bring it up.
  screens.acilOnarimButonu = &b.Inactive(b.Placed(quickButton, {150, -150}, {220, 70}).gameObject());
  b.Inactive(death);
}

void BuildPortalZones(SceneBuilder& b) {
  for (const PortalZone& zone : PortalZones()) {
    // Zones of one map share a parent: map 3 with edge value 1 gives "Portallar/Harita3/Dogu". Two
    // zones on the same edge of one map would get the same path.
    const std::string path = "Portallar/Harita" + std::to_string(zone.map) + "/" + kEdgeNames[static_cast<int>(zone.edge)];
    engine::GameObject& object = b.Tagged(b.At(path), zone.tag);
    object.transform().SetPosition({zone.centre.x, zone.centre.y, kPortalDepth});
    auto& trigger = b.Add<engine::BoxCollider>(object);
    trigger.size = {kPortalZoneSize, kPortalZoneSize, 1};
    trigger.isTrigger = true;
  }
}

}  // namespace

void RegisterRepairTemplates(engine::Scene& scene) {
  // The key is the same string as kNpcExplosionTemplate in scene/npc.h, so both constants name one
  // template.
  scene.templates().Register(std::string(kExplosionTemplate), [](engine::Scene& s) {
    engine::GameObject* root = s.CreateObject(std::string(kExplosionTemplate));
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    // The effect plays once: emission ends after kExplosionTime, and a particle starts with that
    // same time to live.
    particles->main.loop = false;
    particles->main.duration = ShipRepair::kExplosionTime;
    particles->main.startLifetime = ShipRepair::kExplosionTime;
    return root;
  });
}

void AddRepairShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipRepair>(ship);
  b.Add<ShipMapChange>(ship);
  // The fill takes no raycasts, so the health bar does not catch clicks meant for what lies
  // beneath it.
  b.Ui<engine::Image>("OyuncuCanvas/OyuncuAdBilgileri/Slider/Fill Area/Fill", ship).raycastTarget = false;
  b.Inactive(b.At("default/gemiyan", ship));
  b.Inactive(b.At("default/TamirEfekt", ship));
}

void BuildRepairAndPortalScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  // Without a controller nothing is built, the portal zones included. If several are found, the
  // last one is used.
  if (!gm) return;
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& screens = b.Add<RepairScreens>(gm->gameObject());
  screens.PatlamaAnimasyonu = b.scene().templates().Get(kExplosionTemplate);
  auto& health = b.Placed(b.Ui<engine::Slider>("MobilArayuz/CanSlider", canvas), {-650, -430}, {300, 30});
  screens.MobilCanSlider = &health;
  screens.MobilCanSliderText = &b.Placed(b.Ui<engine::Text>("Text", health.gameObject()), {0, 0}, {300, 30});
  BuildDeathScreen(b, *gm, screens, canvas);
  b.Placed(PressCalls(b, "TamirButon", canvas, *gm, GemiyiTamirEt), {450, -380}, {90, 90});

  auto& maps = b.Add<MapChangeScreens>(gm->gameObject());
  maps.HaritaDegisButon = &b.Inactive(b.Placed(PressCalls(b, "HaritaDegisButon", canvas, *gm, HaritaDegistir), {0, -300}, {220, 70}).gameObject());
  engine::Text& countdown = PanelText(b, "TeleportArayuz", canvas, {0, 300});
  maps.haritaTeleportSayacText = &countdown;
  // The countdown's parent is the TeleportArayuz panel itself, so the counter and its panel are
  // shown and hidden together.
  maps.teleportArayuz = &b.Inactive(countdown.transform().parent()->gameObject());
  auto& counter = b.Placed(b.Ui<engine::Text>("AmiralSayac", canvas), {0, 420}, {400, 40});
  counter.raycastTarget = false;
  maps.AmiralSayacText = &counter;
  BuildPortalZones(b);
}

}  // namespace game
