#pragma once
// The fleets' part of the scene: the fleet button on the game screen and the
// fleet window in the main menu, with its fleet and no-fleet sides, pages
// and leader sections; the tower page and its opening button; the island
// labels on the minimap; and the server's island data.
#include <array>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "scene/builder.h"

namespace game {

// Our choices where the game leaves them to the scene: the members pages,
// the fleet pictures the picture buttons offer, the tax slider's top, and
// the diplomacy buttons' action codes.
inline constexpr int kFleetMemberPages = 5;
inline constexpr int kFleetPictures = 6;
inline constexpr float kFleetTaxMost = 100000;
struct DiplomacyAction {
  std::string_view button;
  int code;
};
inline constexpr std::array<DiplomacyAction, 4> kDiplomacyActions = {
    {{"DostEkle", 1}, {"DostCikar", 2}, {"DusmanEkle", 3}, {"DusmanCikar", 4}}};
// What a tower page button sends: its index, 3 × place (0 to 11) + grade (0
// to 2), in decimal.
std::string FleetTowerButtonValue(int place, int grade);

// After the core, settings and sailing scenes, whose menu and minimap it
// fills.
void BuildFleetScene(SceneBuilder& b);
// The islands' server half on the server's GameManager object, with the
// tower places of every island.
class FleetIslandsServer;
FleetIslandsServer& AddFleetIslandsServer(SceneBuilder& b, engine::GameObject& manager);

}  // namespace game
