#pragma once
// The chests' server half: a few chests on every world map a ship is on,
// placed by the chest spawners, opened by the first ship that sails onto
// one, and placed again elsewhere a little later; the cursed captain's
// exchange of the chests an account holds.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/maths.h"
#include "engine/ref.h"

namespace game {
class ChestBase;
}

namespace standin {

struct ChestState {
  // Our choices: how near a ship must come, how long a chest stays away,
  // the chests an account starts with for the cursed captain, and what a
  // chest or an exchanged chest pays.
  static constexpr float kTouch = 15;
  static constexpr double kAwayFor = 10;
  static constexpr int64_t kStartHeld = 100;
  static constexpr int32_t kTierGold[] = {500, 2000, 10000};
  static constexpr int32_t kEventPearls = 20;
  static constexpr int32_t kFortuneGold = 5000;
  static constexpr int32_t kPiratePearls = 100;
  static constexpr int32_t kGoldPerChest = 1000, kPearlsPerChest = 10, kBronzePerChest = 1;

  struct AtSea {
    std::string templateName;
    int map = 0;
    engine::Ref<game::ChestBase> chest;
    double backAt = 0;
    // Ships already told they hold no key for it.
    std::set<int32_t> toldNoKey;
  };
  std::vector<AtSea> chests;
  // The chests each account holds for the cursed captain.
  std::map<int32_t, int64_t> held;
  int placed = 0;
  int64_t& Held(int32_t playerId);
};

}  // namespace standin
