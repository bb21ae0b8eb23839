// The tower places around the fleet islands. Maps 5 and 20 and the two team
// rings of map 53 are as the game places them; the other fourteen islands
// take map 5's ring shape around their own centres, our choice.
#include <array>

#include "fleets/fleets.h"
#include "scene/fleet_tower_objects.h"
#include "scene/fleets.h"

namespace game {
namespace {

using Ring = std::array<engine::Vector3, FleetIslandsServer::kPlaces>;

// The array index is the place number. This ring runs clockwise with y pointing up, starting at
// the upper left, and the rings derived from it keep that order.
constexpr Ring kMap5Ring = {{{722, 6691, 0}, {792, 6709, 0}, {866, 6696, 0}, {921, 6662, 0}, {943, 6614, 0},
                             {928, 6566, 0}, {878, 6528, 0}, {807, 6513, 0}, {735, 6524, 0}, {680, 6558, 0},
                             {657, 6606, 0}, {673, 6654, 0}}};
// This ring runs the other way, counterclockwise from the right, so one place number can lie in
// different directions on different islands.
constexpr Ring kMap20Ring = {{{19595, 24686, 0}, {19613, 24738, 0}, {19594, 24785, 0}, {19540, 24816, 0},
                              {19473, 24819, 0}, {19408, 24803, 0}, {19368, 24767, 0}, {19358, 24711, 0},
                              {19371, 24666, 0}, {19413, 24642, 0}, {19461, 24624, 0}, {19520, 24634, 0}}};
// The outer index picks the team's ring, the inner one the place on it.
constexpr std::array<Ring, 2> kTeamRings = {{
    {{{36458, 2114, 0}, {36480, 2162, 0}, {36462, 2212, 0}, {36412, 2248, 0}, {36341, 2263, 0}, {36269, 2251, 0},
      {36214, 2216, 0}, {36193, 2169, 0}, {36209, 2121, 0}, {36261, 2084, 0}, {36331, 2070, 0}, {36404, 2081, 0}}},
    {{{38047, 384, 0}, {38030, 335, 0}, {38054, 288, 0}, {38109, 254, 0}, {38181, 244, 0}, {38252, 260, 0},
      {38302, 296, 0}, {38317, 344, 0}, {38295, 392, 0}, {38239, 426, 0}, {38166, 437, 0}, {38096, 421, 0}}},
}};

Ring AroundCentre(int map) {
  const engine::Vector3 from = FleetIslandsServer::IslandCentre(5);
  const engine::Vector3 to = FleetIslandsServer::IslandCentre(map);
  Ring ring = kMap5Ring;
  // Each place keeps its offset from the island centre. If the new centre lay 1000 to the right
  // and 200 down, (722, 6691) would become (1722, 6491).
  for (engine::Vector3& p : ring) p = {p.x - from.x + to.x, p.y - from.y + to.y, 0};
  return ring;
}

}  // namespace

FleetIslandsServer& AddFleetIslandsServer(SceneBuilder& b, engine::GameObject& manager) {
  auto& islands = b.Add<FleetIslandsServer>(manager);
  for (int map = 5; map <= 20; ++map) {
    // Slots start at map 5, so map 5 is slot 0 and map 20 is slot 15.
    islands.kuleHalkalari[static_cast<size_t>(map - 5)] = map == 5 ? kMap5Ring : map == 20 ? kMap20Ring : AroundCentre(map);
  }
  islands.takimKuleHalkalari = kTeamRings;
  // Registration has to come before the next line, which looks the templates up by name.
  RegisterFleetTowerTemplates(b.scene());
  islands.filoKuleler = FleetTowerTemplates(b.scene());
  // This runs last, when the rings and the templates are in place.
  islands.FiloKuleKonumBelirle();
  return islands;
}

}  // namespace game
