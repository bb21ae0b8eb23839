/*
 * Checks the tile bits, the version and bounds bookkeeping, and the two coordinate conversions.
 * The inputs sit where the packing or the rounding could go wrong: word edges, negative cells,
 * shifted origins, NaN and infinity. The last test joins both conversions in a round trip, from
 * cell to centre and back.
 */
#include "engine/tilemap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(TilemapTest, SetAndClearTilesByCell) {
  Tilemap map;
  // Cells 63 and 64 are the last bit of word 0 and the first of word 1. Cells -1 and -64 are bits
  // 63 and 0 of word -1, though in different rows.
  const Vector3Int cells[] = {{0, 0, 0}, {63, 0, 0}, {64, 0, 0}, {-1, 0, 0}, {-64, -65, 0},
                              {5, 7, 1}, {1000000, -2000000, 0}};
  for (auto c : cells) EXPECT_FALSE(map.HasTile(c));
  for (auto c : cells) map.SetTile(c);
  for (auto c : cells) EXPECT_TRUE(map.HasTile(c)) << c.x << "," << c.y << "," << c.z;
  EXPECT_EQ(map.TileCount(), 7);

  // Bits that share a row word with a tile stay clear, as do other layers.
  EXPECT_FALSE(map.HasTile({1, 0, 0}));
  EXPECT_FALSE(map.HasTile({62, 0, 0}));
  EXPECT_FALSE(map.HasTile({-2, 0, 0}));
  EXPECT_FALSE(map.HasTile({5, 7, 0}));

  map.SetTile({63, 0, 0});  // again: no change in count
  EXPECT_EQ(map.TileCount(), 7);
  map.SetTile({63, 0, 0}, false);
  // SetTile flips the bit with XOR, so without its early return this second clear would put the
  // tile back and raise the count again.
  map.SetTile({63, 0, 0}, false);
  EXPECT_FALSE(map.HasTile({63, 0, 0}));
  EXPECT_TRUE(map.HasTile({64, 0, 0}));
  EXPECT_EQ(map.TileCount(), 6);
}

// Work derived from the tiles is kept while the version is unchanged, so any
// change must give a value that no tilemap has had.
TEST(TilemapTest, VersionAndBoundsFollowTheTiles) {
  Tilemap map, other;
  // Even two empty tilemaps differ, because each draws its own number when it is made.
  EXPECT_NE(map.Version(), other.Version());
  const uint64_t empty = map.Version();
  map.SetTile({3, -2, 0});
  const uint64_t one = map.Version();
  EXPECT_NE(one, empty);
  map.SetTile({3, -2, 0});  // no change
  EXPECT_EQ(map.Version(), one);
  map.SetTile({-7, 5, 1});
  map.SetTile({10, 0, 0});
  // Tiles (3,-2,0), (-7,5,1) and (10,0,0) give the smallest and largest value of each axis
  // separately; neither corner needs to be a tile itself.
  EXPECT_EQ(map.BoundsMin(), (Vector3Int{-7, -2, 0}));
  EXPECT_EQ(map.BoundsMax(), (Vector3Int{10, 5, 1}));
  map.SetTile({10, 0, 0}, false);
  EXPECT_NE(map.Version(), one);
  EXPECT_EQ(map.BoundsMax(), (Vector3Int{10, 5, 1})) << "the box may stay larger than the tiles";

  const uint64_t before = map.Version();
  Tilemap moved = std::move(map);
  // The tiles keep their version when they move, so work cached for them stays usable with the new
  // owner.
  EXPECT_EQ(moved.Version(), before);
  EXPECT_TRUE(moved.HasTile({-7, 5, 1}));
  EXPECT_EQ(moved.TileCount(), 2);
  EXPECT_NE(map.Version(), before) << "the emptied tilemap must not pass for its old tiles";
  EXPECT_EQ(map.TileCount(), 0);
  // Were the box flag left set by the move, this tile would only widen the old box, and the
  // minimum would still be (-7,-2,0).
  map.SetTile({0, 0, 0});
  EXPECT_EQ(map.BoundsMin(), (Vector3Int{0, 0, 0})) << "an emptied tilemap starts a box of its own";
  EXPECT_EQ(map.BoundsMax(), (Vector3Int{0, 0, 0}));
}

TEST(TilemapTest, WorldToCellFloorsByCellSizeFromOrigin) {
  struct Case {
    const char* what;
    Vector3 cellSize, origin, world;
    Vector3Int cell;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // For larger cells, 9/4 = 2.25 and 5/2 = 2.5 both floor to 2. With the origin at 100, x = 99 is
  // offset -1, and -1/4 = -0.25 floors to cell -1.
  const Case cases[] = {
      {"unit cells, inside", {1, 1, 1}, {}, {2.5f, 3.99f, 0}, {2, 3, 0}},
      {"unit cells, on the lower edge", {1, 1, 1}, {}, {2, 3, 0}, {2, 3, 0}},
      {"negative floors down, not toward zero", {1, 1, 1}, {}, {-0.25f, -1.5f, 0}, {-1, -2, 0}},
      {"larger cells", {4, 2, 1}, {}, {9, 5, 0}, {2, 2, 0}},
      {"origin shifts the grid", {4, 4, 1}, {100, -8, 0}, {99, -8, 0}, {-1, 0, 0}},
      {"z layers by the z size", {1, 1, 1}, {}, {0, 0, 2.5f}, {0, 0, 2}},
      {"zero z size puts every point on layer 0", {1, 1, 0}, {}, {0, 0, -7}, {0, 0, 0}},
      {"NaN gives cell 0", {1, 1, 1}, {}, {nan, 3, 0}, {0, 3, 0}},
      {"huge values saturate", {1, 1, 1}, {}, {inf, -1e30f, 0},
       {Tilemap::kCellLimit, -Tilemap::kCellLimit, 0}},
  };
  for (const auto& c : cases) {
    Tilemap map(c.cellSize, c.origin);
    EXPECT_EQ(map.WorldToCell(c.world), c.cell) << c.what;
  }
}

TEST(TilemapTest, CellCentreLiesInsideItsCell) {
  struct Case {
    const char* what;
    Vector3 cellSize, origin;
    Vector3Int cell;
    Vector3 centre;
  };
  // With origin (10,20) and cells of 4 by 2, cell (1,2) has its centre at 10 + 1.5*4 = 16 and 20 +
  // 2.5*2 = 25. Layer 3 with z size 2 gives 6, with no half cell added.
  const Case cases[] = {
      {"unit cells", {1, 1, 1}, {}, {0, 0, 0}, {0.5f, 0.5f, 0}},
      {"negative cell", {1, 1, 1}, {}, {-3, -1, 0}, {-2.5f, -0.5f, 0}},
      {"larger cells from an origin", {4, 2, 1}, {10, 20, 0}, {1, 2, 0}, {16, 25, 0}},
      {"z on the layer itself", {1, 1, 2}, {}, {0, 0, 3}, {0.5f, 0.5f, 6}},
  };
  for (const auto& c : cases) {
    Tilemap map(c.cellSize, c.origin);
    EXPECT_EQ(map.GetCellCenterWorld(c.cell), c.centre) << c.what;
  }

  // A centre is half a cell from its edges, so small rounding cannot push it into a neighbour.
  // Cell x = -40 has its centre at -86; less the origin -7 and divided by 2 that is -39.5, which
  // floors to -40.
  Tilemap map({2, 3, 1}, {-7, 5, 0});
  for (int x = -40; x <= 40; x += 7)
    for (int y = -40; y <= 40; y += 5) {
      Vector3Int cell{x, y, 0};
      EXPECT_EQ(map.WorldToCell(map.GetCellCenterWorld(cell)), cell) << x << "," << y;
    }
}

}  // namespace
}  // namespace engine
