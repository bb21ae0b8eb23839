#include "core/player.h"

#include "core/quit_logout.h"
#include "core/ship_sign_in.h"
#include "core/sign_in_requests.h"

namespace game {

Player::Player() { net::RegisterCallsOnce<Player>(); }

void Player::RegisterCalls(net::RemoteCalls calls) {
  ShipSignIn::RegisterCalls(calls);
  SignInRequests::RegisterCalls(calls);
  ShipQuit::RegisterCalls(calls);
}

}  // namespace game
