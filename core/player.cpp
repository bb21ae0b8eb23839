#include "core/player.h"

namespace game {

Player::Player() { net::RegisterCallsOnce<Player>(); }

void Player::RegisterCalls(net::RemoteCalls) {}

}  // namespace game
