/*
 * Checks that cells on both sides of zero stay apart across chunk edges, and that a move leaves
 * the source empty yet usable.
 */
#include "engine/cell_grid.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CellGridTest, CellsKeepTheirOwnValuesAcrossChunkEdges) {
  CellGrid<int, 2> grid;  // chunks of 4 x 4 cells
  EXPECT_EQ(grid.Get({0, 0, 0}), 0);
  int value = 1;
  for (int z = 0; z <= 1; ++z)
    for (int y = -5; y <= 5; ++y)
      for (int x = -5; x <= 5; ++x) grid.At({x, y, z}) = value++;
  value = 1;
  for (int z = 0; z <= 1; ++z)
    for (int y = -5; y <= 5; ++y)
      for (int x = -5; x <= 5; ++x) EXPECT_EQ(grid.Get({x, y, z}), value++) << x << "," << y;
  EXPECT_EQ(grid.Get({6, 0, 0}), 0);
  EXPECT_EQ(grid.Get({0, 0, 2}), 0);
  // With sides of 4, -5 >> 2 = -2 and 5 >> 2 = 1: four chunks each way, on two layers. The reads
  // above added none.
  EXPECT_EQ(grid.ChunkCount(), 2u * 4u * 4u);
}

TEST(CellGridTest, MovedGridKeepsValuesAndSourceReadsEmpty) {
  CellGrid<int> a;
  a.At({3, 4, 0}) = 7;
  EXPECT_EQ(a.Get({3, 4, 0}), 7);  // leaves the chunk remembered
  CellGrid<int> b(std::move(a));
  EXPECT_EQ(b.Get({3, 4, 0}), 7);
  // Fails if the move left the source's remembered chunk behind.
  EXPECT_EQ(a.Get({3, 4, 0}), 0);  // NOLINT(bugprone-use-after-move)
  a.At({3, 4, 0}) = 1;
  EXPECT_EQ(b.Get({3, 4, 0}), 7);
}

}  // namespace
}  // namespace engine
