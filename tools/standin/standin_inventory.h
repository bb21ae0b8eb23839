#pragma once
// The stand-in's equipment of each account: what its depot and its ship hold,
// kept while the stand-in runs, from a small fixed start set.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace standin {

struct Equipment {
  // Cannons by the client's reply positions (bronze, silver, gold +0 to +5);
  // sails and masts as [bronze, silver].
  std::array<int32_t, 8> topDepo{5, 2, 0, 0, 0, 0, 0, 0};
  std::array<int32_t, 8> topGemi{2, 0, 0, 0, 0, 0, 0, 0};
  std::array<int32_t, 2> yelkenDepo{1, 0};
  std::array<int32_t, 2> yelkenGemi{1, 0};
  std::array<int32_t, 2> direkDepo{2, 0};
  std::array<int32_t, 2> direkGemi{3, 0};

  // How many of a kind can move in a direction (0 onto the ship, 1 into the
  // depot): onto the ship no more than its free slots of that section.
  int32_t Movable(int32_t esyaID, int32_t direction);
  // Moves up to `amount`; false when nothing moved.
  bool Move(int32_t esyaID, int32_t direction, int32_t amount);
};

class EquipmentStore {
 public:
  Equipment& Of(int32_t playerId) { return byPlayer_[playerId]; }

 private:
  std::map<int32_t, Equipment> byPlayer_;
};

std::vector<int32_t> ToVector(const auto& counts) { return {counts.begin(), counts.end()}; }

}  // namespace standin
