#pragma once
// The towers' part of the scene: the three fleet tower grades and the team
// tower as templates, each with the place marker as its first child, the
// picture, the health bar and the owner label the display half reads; and
// the trigger by every fleet island of maps 5 to 20 that offers the tower
// page.
#include <array>
#include <string_view>
#include <vector>

#include "engine/templates.h"
#include "scene/builder.h"

namespace game {

// Our choices where the game leaves them to the scene: health and damage as
// the tower page tells them, range and attack interval, and the text after
// the owner's name on the label.
struct FleetTowerGrade {
  std::string_view templateName;
  int maksCan;
  int hasar;
  float menzil;
  float saldirihizi;
};
inline constexpr std::array<FleetTowerGrade, 3> kFleetTowerGrades = {{
    {"FiloKule1", 6000000, 8000, 150, 3},
    {"FiloKule2", 12000000, 10000, 150, 3},
    {"FiloKule3", 20000000, 16000, 150, 2.5f},
}};
inline constexpr std::string_view kFleetTowerLabel = "Fleet Tower";
inline constexpr std::string_view kTeamTowerTemplate = "SkullFiloKule";
inline constexpr int kTeamTowerDamage = 10000;
inline constexpr float kTeamTowerRange = 150, kTeamTowerInterval = 3;
// The island trigger's square, centred on the island, wide enough to hold
// the ring of tower places.
inline constexpr float kIslandTriggerSize = 400;

// Both a client and a server world need them.
void RegisterFleetTowerTemplates(engine::Scene& scene);
// The fleet tower templates by grade index, from a world where they are
// registered.
std::vector<engine::Template> FleetTowerTemplates(engine::Scene& scene);
// On the client: the templates and the island triggers.
void BuildFleetTowerObjects(SceneBuilder& b);

}  // namespace game
