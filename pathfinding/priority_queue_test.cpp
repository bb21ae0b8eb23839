/*
 * Checks the order, counts and membership answers of PriorityQueue in two ways. Scripted calls
 * with fixed expectations run on both PriorityQueue and ScannedPriorityQueue. Random calls then
 * drive the two side by side, with the scanned list as the reference for each answer.
 */
#include "pathfinding/priority_queue.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>

#include "engine/cell_grid.h"
#include "pathfinding/grid_search.h"
#include "pathfinding/scanned_priority_queue.h"

namespace game {
namespace {

// A script of calls, one token each: "+A5" enqueues A with priority 5, "-A"
// expects Dequeue to return A, "-" expects an empty Dequeue, "?A" and "!A"
// expect Contains(A) true and false, "#2" expects Count 2.
template <class Queue>
void RunScript(const std::string& script) {
  Queue queue;
  std::istringstream in(script);
  std::string token;
  while (in >> token) {
    SCOPED_TRACE(token);
    // A lone "-" carries no item, and the null character marks that case; for "#" tokens this is
    // just a digit and goes unused.
    char item = token.size() > 1 ? token[1] : '\0';
    switch (token[0]) {
      // Everything after the item letter is the priority, so a sign is parsed too: "+Y-1" queues Y
      // with -1.
      case '+': queue.Enqueue(item, std::stoi(token.substr(2))); break;
      case '-': {
        auto got = queue.Dequeue();
        if (item == '\0') {
          EXPECT_FALSE(got.has_value());
        } else {
          ASSERT_TRUE(got.has_value());
          EXPECT_EQ(*got, item);
        }
        break;
      }
      case '?': EXPECT_TRUE(queue.Contains(item)); break;
      case '!': EXPECT_FALSE(queue.Contains(item)); break;
      case '#': EXPECT_EQ(queue.Count(), std::stoi(token.substr(1))); break;
      default: FAIL() << "bad token";
    }
  }
}

template <class Queue>
class PriorityQueueOrderTest : public ::testing::Test {};
using QueueTypes = ::testing::Types<PriorityQueue<char>, ScannedPriorityQueue<char>>;
TYPED_TEST_SUITE(PriorityQueueOrderTest, QueueTypes);

TYPED_TEST(PriorityQueueOrderTest, LeastPriorityFirstAndTiesInQueueOrder) {
  struct Case {
    const char* what;
    const char* script;
  };
  // In the script that queues A twice, A leaves first through its priority 3, yet Contains stays
  // true until the entry with priority 7 has left as well.
  const Case cases[] = {
      {"least first, equal ones first-in first-out", "+A5 +B3 +C3 -B -C -A #0"},
      {"equal priorities in enqueue order", "+A2 +B2 -A -B"},
      {"order holds across a mix of calls", "+A1 +B4 +C4 -A +D4 -B -C -D"},
      {"signed comparison", "+X0 +Y-1 -Y -X"},
      {"extreme priorities", "+X2147483647 +Y-2147483648 +Z0 -Y -Z -X"},
      {"an item queued twice leaves once per pair",
       "+A7 +B5 +A3 #3 -A ?A #2 -B ?A -A !A #0"},
      {"new queue", "#0 !A"},
      {"contains ignores priority and finds any pair", "+A9 +B1 ?A ?B !C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunScript<TypeParam>(c.script);
  }
}

TYPED_TEST(PriorityQueueOrderTest, EmptyDequeueIsReportedAndChangesNothing) {
  engine::LogCapture log;
  RunScript<TypeParam>("- #0 !A");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PriorityQueue.Dequeue called on an empty queue."));

  // A failed Dequeue after real use must leave the queue able to take and return B.
  TypeParam queue;
  queue.Enqueue('A', 1);
  EXPECT_EQ(queue.Dequeue(), 'A');
  EXPECT_EQ(queue.Dequeue(), std::nullopt);
  queue.Enqueue('B', 2);
  EXPECT_EQ(queue.Count(), 1);
  EXPECT_EQ(queue.Dequeue(), 'B');
}

TYPED_TEST(PriorityQueueOrderTest, CopiesGoTheirOwnWay) {
  TypeParam queue;
  queue.Enqueue('A', 2);
  queue.Enqueue('B', 1);
  TypeParam copy = queue;
  // C and D join A's priority 2 in different queues, so each may show up only behind the A of its
  // own queue.
  copy.Enqueue('C', 2);
  queue.Enqueue('D', 2);
  for (char expected : {'B', 'A', 'D'}) EXPECT_EQ(queue.Dequeue(), expected);
  for (char expected : {'B', 'A', 'C'}) EXPECT_EQ(copy.Dequeue(), expected);
  copy = queue;
  copy.Enqueue('E', 0);
  EXPECT_EQ(copy.Dequeue(), 'E');
  EXPECT_EQ(queue.Count(), 0);
}

// Drives a queue and the scanned list with the same random calls and
// requires the same answer from every one. Few items and few priorities make
// duplicates and ties common; the extremes check the signed comparison.
template <class Fast, class Item, class MakeItem>
void ExpectSameAsScannedList(MakeItem makeItem) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    // Seeds vary the mix: 2 to 13 distinct items and 1 to 9 ordinary priorities.
    const uint32_t items = 2 + seed % 12;
    const int priorities = 1 + int(seed % 9);
    Fast fast;
    ScannedPriorityQueue<Item> oracle;
    for (int step = 0; step < 1500; ++step) {
      // Half the calls enqueue, 35 in 100 dequeue and the rest ask Contains, so the queue tends to
      // grow and the final drain has entries left to compare.
      uint32_t roll = rng() % 100;
      Item item = makeItem(int(rng() % items));
      if (roll < 50) {
        // Centred near zero: 9 priorities give -4 to 4, and 2 give -1 and 0.
        int priority = int(rng() % uint32_t(priorities)) - priorities / 2;
        if (rng() % 50 == 0) priority = rng() % 2 ? INT_MAX : INT_MIN;
        fast.Enqueue(item, priority);
        oracle.Enqueue(item, priority);
      } else if (roll < 85) {
        ASSERT_EQ(fast.Dequeue(), oracle.Dequeue()) << "step " << step;
      } else {
        ASSERT_EQ(fast.Contains(item), oracle.Contains(item)) << "step " << step;
      }
      ASSERT_EQ(fast.Count(), oracle.Count()) << "step " << step;
    }
    while (oracle.Count() > 0) ASSERT_EQ(fast.Dequeue(), oracle.Dequeue());
    ASSERT_EQ(fast.Count(), 0);
  }
}

TEST(PriorityQueueTest, MatchesTheScannedListOnRandomCallSequences) {
  engine::LogCapture log;  // empty dequeues are part of the mix
  ExpectSameAsScannedList<PriorityQueue<int>, int>([](int i) { return i; });
}

TEST(PriorityQueueTest, CellQueueMatchesTheScannedListOnRandomCallSequences) {
  engine::LogCapture log;
  // Each i in use makes a different cell: i = 7 gives x = 2 * 37 - 70 = 4, y = 1 * 41 - 40 = 1 and
  // z = 1. Negative coordinates and both z values reach the hash.
  ExpectSameAsScannedList<PriorityQueue<TileCell, HashCounts<TileCell, engine::CellHash>>, TileCell>(
      [](int i) { return TileCell{(i % 5) * 37 - 70, (i / 5) * 41 - 40, i % 2}; });
}

}  // namespace
}  // namespace game
