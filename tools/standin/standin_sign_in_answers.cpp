// The answers to the requests that a sign-in's success sends for the rest
// of the game state. Each feature's answer is a function of its own, so that
// the feature's own server half can replace it. Where the client cannot yet
// take a feature's reply, the request is taken and nothing is sent.
#include <cstdint>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "net/network_connection.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::SignInRequests;

void Quietly(net::NetworkConnection&, SignInRequests&) {}

}  // namespace

void StandinServer::AnswerSignInSequence() {
  AnswerEquipment();
  AnswerHotbarAmounts();
  AnswerWallet();
  AnswerBlacklist();
  AnswerDailyLogin();
  AnswerEvents();
  AnswerAssistantCaptain();
}

void StandinServer::AnswerDailyLogin() { server_->Answer<&SignInRequests::DailyLoginKontrolSunucu>(Quietly); }
void StandinServer::AnswerEvents() { server_->Answer<&SignInRequests::EtkinlikVarmiKontrolEtSQL>(Quietly); }

}  // namespace standin
