/*
 * Runs the server's side of a ship's quit. A request puts a QuitCountdown on the ship, or restarts
 * the one it has; after kQuitWait the routine either cancels because of a recent hit or marks the
 * ship with OyuncuOyunuKapatmaislemiTamamlandi. The client's later confirmation counts only with
 * that mark and puts its connection id into confirmedQuits_. CloseConfirmedQuits, which Frame
 * calls first, then disconnects the queued ids.
 */
#include "tools/standin/standin_quit.h"

#include <algorithm>

#include "account/quit_logout.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "net/network_connection.h"
#include "net/network_server.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::Player;
using game::ShipQuit;

std::string Who(const Player& ship) {
  return ship.oyuncuadi.get().empty() ? "a ship that has not signed in" : ship.oyuncuadi.get();
}

}  // namespace

void QuitCountdown::Begin() {
  // Stops a countdown that is still running, so that a repeated request waits the full time again
  // instead of leaving two routines to answer. Cancel also clears HareketEtmekYasak, hence it must
  // come before the line that sets it.
  Cancel();
  if (Player* ship = GetComponent<Player>()) ship->HareketEtmekYasak = true;
  routine_ = StartCoroutine(OyundanCikmaSayac());
}

void QuitCountdown::Cancel() {
  if (routine_) StopCoroutine(routine_);
  routine_ = {};
  if (Player* ship = GetComponent<Player>()) ship->HareketEtmekYasak = false;
}

engine::Routine QuitCountdown::OyundanCikmaSayac() {
  co_await engine::WaitForSeconds{StandinServer::kQuitWait};
  // The handle is dropped as soon as the wait ends, so running() is false on every way out and a
  // later Cancel has no finished routine to stop.
  routine_ = {};
  Player* ship = GetComponent<Player>();
  if (!ship) co_return;
  const float now = time().time();
  if (now < ship->SonHasarAlinanZamani + StandinServer::kQuitHitWindow) {
    ship->sonaktiflikzamani = now;
    ship->HareketEtmekYasak = false;
    engine::Log::Plain("the quit of " + Who(*ship) + " is cancelled by a hit");
    server_.Reply<&ShipQuit::OyuncununOyununuKapatIptalDonus>(*ship);
    co_return;
  }
  // Activity or a hit during the wait leaves a difference below kQuitWait, so the quit is not
  // granted.
  if (now - ship->sonaktiflikzamani >= StandinServer::kQuitWait &&
      now - ship->SonHasarAlinanZamani >= StandinServer::kQuitWait && ship->GirisYapildi) {
    ship->OyuncuOyunuKapatmaislemiTamamlandi = true;
    engine::Log::Plain("the quit of " + Who(*ship) + " is granted");
    server_.Reply<&ShipQuit::OyuncununOyununuKapatDonus>(*ship);
  }
}

// The quit request starts the countdown and tells the client so; a ship
// keeps its countdown on its own object, so that it ends with the ship.
void StandinServer::AnswerQuit() {
  server_->Answer<&ShipQuit::OyundanCikmaKontrol>([this](net::NetworkConnection&, ShipQuit& quit) {
    Player* ship = quit.GetComponent<Player>();
    if (!ship) return;
    auto* countdown = quit.GetComponent<QuitCountdown>();
    if (!countdown) countdown = quit.gameObject().AddComponent<QuitCountdown>(*server_);
    countdown->Begin();
    server_->Reply<&ShipQuit::OyundanCikmaSayacDonus>(*ship);
  });
  server_->Answer<&ShipQuit::OyundanCikmaIptalKontrol>([](net::NetworkConnection&, ShipQuit& quit) {
    if (auto* countdown = quit.GetComponent<QuitCountdown>()) countdown->Cancel();
  });
  server_->Answer<&ShipQuit::OyuncuOyunuKapatmaDonusSunucuya>([this](net::NetworkConnection& from, ShipQuit& quit) {
    Player* ship = quit.GetComponent<Player>();
    if (!ship || !ship->OyuncuOyunuKapatmaislemiTamamlandi) return;
    engine::Log::Plain(Who(*ship) + " quits");
    // A confirmation sent twice queues its connection once.
    if (std::find(confirmedQuits_.begin(), confirmedQuits_.end(), from.id()) == confirmedQuits_.end()) {
      confirmedQuits_.push_back(from.id());
    }
  });
  // The client closes by itself 1.5 s later; its leaving is then seen as
  // any lost connection.
  server_->Answer<&ShipQuit::OyundanHemenCikSunucu>([](net::NetworkConnection&, ShipQuit& quit) {
    if (Player* ship = quit.GetComponent<Player>()) engine::Log::Plain(Who(*ship) + " quits at once");
  });
}

void StandinServer::CloseConfirmedQuits() {
  for (net::ConnectionId id : confirmedQuits_) {
    // Ids are kept rather than pointers, so a connection that has gone in the meantime is looked
    // up as null and skipped.
    if (net::NetworkConnection* connection = server_->server().Connection(id)) {
      server_->server().Disconnect(*connection);
    }
  }
  confirmedQuits_.clear();
}

}  // namespace standin
