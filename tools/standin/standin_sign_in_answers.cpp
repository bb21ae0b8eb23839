// The answers to the requests that a sign-in's success sends for the rest
// of the game state. Each feature's answer is a function of its own, so that
// the feature's own server half can replace it.
#include <cstdint>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "net/network_connection.h"
#include "tools/standin/standin_server.h"

namespace standin {
void StandinServer::AnswerSignInSequence() {
  AnswerEquipment();
  AnswerHotbarAmounts();
  AnswerWallet();
  AnswerBlacklist();
  AnswerDailyLogin();
  AnswerEvents();
  AnswerAssistantCaptain();
}

}  // namespace standin
