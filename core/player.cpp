#include "core/player.h"

#include "sailing/click_to_move.h"
#include "sailing/repair.h"

namespace game {

Player::Player() { net::RegisterCallsOnce<Player>(); }

void Player::RegisterCalls(net::RemoteCalls calls) {
  ClickToMove::RegisterCalls(calls);
  ShipRepair::RegisterCalls(calls);
}

}  // namespace game
