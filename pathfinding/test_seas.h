#pragma once
// Seas for the path-finding tests: a box of cells, all or some of them sea,
// and the route of cell centres a list of cells stands for.
#include <functional>
#include <vector>

#include "engine/tilemap.h"
#include "pathfinding/grid_search.h"

namespace game::testing_seas {

inline engine::Tilemap MakeSea(engine::Vector3 cellSize, engine::Vector3 origin, int minX, int maxX, int minY,
                               int maxY, const std::function<bool(int, int)>& open = nullptr) {
  engine::Tilemap map(cellSize, origin);
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x)
      if (!open || open(x, y)) map.SetTile({x, y, 0});
  return map;
}

inline WorldRoute Centres(const engine::Tilemap& map, const std::vector<TileCell>& cells) {
  WorldRoute route;
  for (auto c : cells) route.push_back(map.GetCellCenterWorld(c));
  return route;
}

}  // namespace game::testing_seas
