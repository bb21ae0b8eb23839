/*
 * Makes the tower templates and the client's island triggers. Both kinds of tower start from one
 * shared body with network identity, pictures and click box; fleet towers then gain a tag, a
 * hidden ring, a label with a health bar and health values. A grade table supplies the figures,
 * and its order is the order of the template list. The triggers take their positions from the same
 * island centres as the server's tower rings.
 */
#include "scene/fleet_tower_objects.h"

#include <string>

#include "engine/collider.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "fleets/fleets.h"
#include "net/network_identity.h"
#include "npc/fleet_towers.h"
#include "npc/npc_controller.h"
#include "scene/npc.h"

namespace game {
namespace {

// Our choice: the tower's click box.
constexpr float kTowerBox = 30;

// The place marker first, which only the server keeps, then the picture.
engine::GameObject& TowerBody(SceneBuilder& b, std::string_view name) {
  engine::GameObject& tower = b.At(name);
  b.Add<net::NetworkIdentity>(tower);
  b.Add<engine::SpriteRenderer>(b.At("KuleYeri", tower)).sprite = engine::Sprite("kuleyeri");
  engine::GameObject& body = b.At("default", tower);
  b.Add<engine::SpriteRenderer>(body).sprite = engine::Sprite(std::string(name));
  b.Add<engine::BoxCollider>(tower).size = {kTowerBox, kTowerBox, 1};
  return tower;
}

engine::GameObject& FleetTower(SceneBuilder& b, const FleetTowerGrade& grade) {
  engine::GameObject& tower = b.Tagged(TowerBody(b, grade.templateName), "filoadasi");
  b.Inactive(b.Add<engine::SpriteRenderer>("default/myshipunder", &tower).gameObject());
  engine::GameObject& canvas = b.At("OyuncuCanvas", tower);
  b.Add<engine::RectTransform>(canvas);
  // World space makes the label and bar part of the scene, so they stay with the tower and do not
  // stick to the screen.
  b.Add<engine::Canvas>(canvas).renderMode = engine::RenderMode::WorldSpace;
  b.Ui<engine::RectTransform>("OyuncuAdBilgileri", canvas);
  b.Ui<engine::RichText>("OyuncuAdBilgileri/oyuncuadi", canvas).text = std::string(kFleetTowerLabel);
  b.Ui<engine::Slider>("OyuncuAdBilgileri/Slider", canvas);
  b.Ui<engine::Image>("OyuncuAdBilgileri/Slider/Fill Area/Fill", canvas).color = kNpcBarGreen;
  auto& controller = b.Add<FiloKuleSaldiri>(tower);
  // The lookup happens when the tower is built, so the cannonball template must be registered by
  // then.
  controller.gulle = b.scene().templates().Get(kNpcCannonballTemplate);
  controller.hasar = grade.hasar;
  controller.menzil = grade.menzil;
  controller.saldirihizi = grade.saldirihizi;
  controller.gemiadioyuncularacik = std::string(kFleetTowerLabel);
  // Both values come from maksCan, so a new tower starts at full health: 6000000 of 6000000 for
  // the first grade.
  controller.MaksCan.Set(grade.maksCan);
  controller.Can.Set(grade.maksCan);
  return tower;
}

}  // namespace

void RegisterFleetTowerTemplates(engine::Scene& scene) {
  for (const FleetTowerGrade& grade : kFleetTowerGrades) {
    // The grade is captured by value, which gives each builder its own figures once the loop is
    // over.
    scene.templates().Register(std::string(grade.templateName), [grade](engine::Scene& s) {
      SceneBuilder b(s);
      return &FleetTower(b, grade);
    });
  }
  scene.templates().Register(std::string(kTeamTowerTemplate), [](engine::Scene& s) {
    SceneBuilder b(s);
    // The team tower takes the shared body and a controller, but no tag, label, bar or health
    // values.
    engine::GameObject& tower = TowerBody(b, kTeamTowerTemplate);
    auto& controller = b.Add<SkullFiloKuleSaldiri>(tower);
    controller.gulle = s.templates().Get(kNpcCannonballTemplate);
    controller.hasar = kTeamTowerDamage;
    controller.menzil = kTeamTowerRange;
    controller.saldirihizi = kTeamTowerInterval;
    return &tower;
  });
}

std::vector<engine::Template> FleetTowerTemplates(engine::Scene& scene) {
  std::vector<engine::Template> templates;
  // Templates are pushed in table order, so index 0 is FiloKule1 and index 2 is FiloKule3.
  // Reordering the table changes what a grade index means.
  for (const FleetTowerGrade& grade : kFleetTowerGrades) templates.push_back(scene.templates().Get(grade.templateName));
  return templates;
}

void BuildFleetTowerObjects(SceneBuilder& b) {
  RegisterFleetTowerTemplates(b.scene());
  // Both ends are included, which makes 16 islands, Ada5 to Ada20.
  for (int map = 5; map <= 20; ++map) {
    engine::GameObject& island = b.At("FiloAdaTetikleri/Ada" + std::to_string(map));
    island.transform().SetPosition(FleetIslandsServer::IslandCentre(map));
    auto& trigger = b.Add<engine::BoxCollider>(island);
    // The side of 400 leaves room for the towers: map 5's ring is 286 wide and 196 high.
    trigger.size = {kIslandTriggerSize, kIslandTriggerSize, 1};
    // A trigger reports what enters it and does not block ships.
    trigger.isTrigger = true;
    b.Add<FiloKuleKontrol>(island);
  }
}

}  // namespace game
