// The answers to the requests that a sign-in's success sends for the rest
// of the game state. Each feature's answer is a function of its own, so that
// the feature's own server half can replace it. Where the client cannot yet
// take a feature's reply, the request is taken and nothing is sent.
#include <cstdint>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "economy/fleet_allies.h"
#include "net/network_connection.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::SignInRequests;

void Quietly(net::NetworkConnection&, SignInRequests&) {}

}  // namespace

void StandinServer::AnswerSignInSequence() {
  AnswerFleetAllies();
  AnswerEquipment();
  AnswerHotbarAmounts();
  AnswerWallet();
  AnswerBlacklist();
  AnswerIslandOwners();
  AnswerDailyLogin();
  AnswerEvents();
  AnswerAssistantCaptain();
}

// The stand-in's one fleet has no allies.
void StandinServer::AnswerFleetAllies() {
  server_->Answer<&SignInRequests::KlanDiplomasiOyuncuyaEkleSql>(
      [this](net::NetworkConnection&, SignInRequests& ship) {
        if (auto* player = ship.GetComponent<game::Player>()) {
          server_->Reply<&game::FleetAllies::KlanDiplomasiOyuncuyaEkleme>(*player, std::vector<int32_t>{});
        }
      });
}

void StandinServer::AnswerIslandOwners() { server_->Answer<&SignInRequests::MiniMapFiloGuncelle>(Quietly); }

}  // namespace standin
