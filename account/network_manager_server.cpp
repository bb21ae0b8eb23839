// The server's rules for a player's ship: one ship per account, kept for a
// while after its connection is lost and handed back on the next sign-in,
// and taken over by a second device once the first has been told.
#include "account/network_manager.h"
#include "core/player.h"
#include "account/ship_sign_in.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/network_identity.h"
#include "net/network_server.h"

namespace game {

// The sign-in and takeover rules ask this first and return when it is false, before they touch
// server() or the ship maps.
bool OyunNetworkManager::ServerRuns(const char* rule) const {
  if (serverActive()) return true;
  engine::Log::Warning(std::string(rule) + " is a server rule; no server runs here.");
  return false;
}

void OyunNetworkManager::OnStartServer() { net::NetworkManager::OnStartServer(); }

// A signed-in ship outlives its connection; any other disconnect goes straight to the base class.
// The ship is detached first, so the connection no longer carries it when the base class handles
// the loss.
void OyunNetworkManager::OnServerDisconnect(net::NetworkConnection& connection) {
  net::NetworkIdentity* identity = connection.identity();
  Player* ship = identity ? identity->GetComponent<Player>() : nullptr;
  if (ship && ship->GirisYapildi) {
    server()->RemovePlayerForConnection(connection);
    const int id = ship->oyuncununid.get();
    // Indexing creates an empty entry on a first loss, which Stop accepts. An earlier countdown
    // for this player is stopped, so a new loss gets the full time.
    Stop(baglantisizGemiSureleri[id]);
    baglantisizGemiSureleri[id] = StartCoroutine(BaglantisizGemiyiBeklet(id, ship));
  }
  net::NetworkManager::OnServerDisconnect(connection);
}

engine::Routine OyunNetworkManager::BaglantisizGemiyiBeklet(int oyuncuId, engine::Ref<Player> gemi) {
  co_await engine::WaitForSecondsRealtime{gemiyiSunucudaTutmaSuresi};
  baglantisizGemiSureleri.erase(oyuncuId);
  // After the wait the ship may be gone or have an owner again; in both cases it is left alone.
  if (!gemi || !gemi->netIdentity() || gemi->netIdentity()->connectionToClient()) co_return;
  const auto held = aktifOyuncuGemileri.find(oyuncuId);
  // A newer ship registered under the same player keeps its entry.
  if (held != aktifOyuncuGemileri.end() && held->second == gemi) aktifOyuncuGemileri.erase(held);
  if (server()) server()->Destroy(*gemi->netIdentity());
}

// True means the connection was given the ship already held for this player. With ship A held
// under 7, a sign-in on ship B hands over A; a sign-in on A itself, or after A was destroyed,
// registers the ship passed in and gives false.
bool OyunNetworkManager::OyuncuGirisiniTamamla(net::NetworkConnection* yeniConn, int oyuncuId,
                                              Player* yeniOlusanGemi) {
  if (!ServerRuns("OyuncuGirisiniTamamla")) return false;
  const auto held = aktifOyuncuGemileri.find(oyuncuId);
  if (held != aktifOyuncuGemileri.end() && held->second && held->second != yeniOlusanGemi) {
    return EskiGemiyeBagla(yeniConn, oyuncuId, held->second.get());
  }
  aktifOyuncuGemileri[oyuncuId] = yeniOlusanGemi;
  return false;
}

bool OyunNetworkManager::EskiGemiyeBagla(net::NetworkConnection* yeniConn, int oyuncuId, Player* eskiGemi) {
  if (!ServerRuns("EskiGemiyeBagla")) return false;
  if (!yeniConn || !eskiGemi || !eskiGemi->netIdentity()) return false;
  net::NetworkIdentity& identity = *eskiGemi->netIdentity();
  // The ship is detached before its old connection is closed, so OnServerDisconnect finds no ship
  // there and starts no countdown.
  if (net::NetworkConnection* previous = identity.connectionToClient(); previous && previous != yeniConn) {
    server()->RemovePlayerForConnection(*previous);
    server()->Disconnect(*previous);
  }
  const auto timer = baglantisizGemiSureleri.find(oyuncuId);
  if (timer != baglantisizGemiSureleri.end()) {
    Stop(timer->second);
    baglantisizGemiSureleri.erase(timer);
  }
  if (!server()->ReplacePlayerForConnection(*yeniConn, identity, true)) return false;
  // Written only once the handover has succeeded. The flag below lets OnServerDisconnect keep the
  // ship at the next loss.
  aktifOyuncuGemileri[oyuncuId] = eskiGemi;
  eskiGemi->GirisYapildi = true;
  return true;
}

void OyunNetworkManager::BaskaCihazDevralmasiniBaslat(Player* eskiPlayer, net::NetworkConnection* yeniConn) {
  if (!ServerRuns("BaskaCihazDevralmasiniBaslat")) return;
  if (!eskiPlayer || !yeniConn) return;
  StartCoroutine(BaskaCihazDevralmaCoroutine(eskiPlayer, yeniConn->id()));
}

engine::Routine OyunNetworkManager::BaskaCihazDevralmaCoroutine(engine::Ref<Player> eskiPlayer,
                                                                net::ConnectionId yeniConn) {
  // Connections are looked up again after each wait: one may be gone.
  auto connection = [this](net::ConnectionId id) { return server() ? server()->Connection(id) : nullptr; };
  if (!eskiPlayer || !connection(yeniConn) || !eskiPlayer->netIdentity()) co_return;
  net::NetworkConnection* old = eskiPlayer->netIdentity()->connectionToClient();
  // A ship without a connection, or already on the new one, needs no notice and goes straight to
  // the handover.
  if (old && old != connection(yeniConn)) {
    const net::ConnectionId oldId = old->id();
    server()->SendOwnerReply<&ShipSignIn::TargetHesapBaskaCihazdanAcildi>(*eskiPlayer, old);
    // The pause gives the notice time to reach the old device before its connection is closed.
    co_await engine::WaitForSecondsRealtime{0.25f};
    if (!eskiPlayer) co_return;
    if (net::NetworkConnection* stillOld = connection(oldId)) {
      // The ship may have changed hands during the pause, so it is detached only if the old
      // connection still has it; that connection is closed either way.
      if (eskiPlayer->netIdentity()->connectionToClient() == stillOld) server()->RemovePlayerForConnection(*stillOld);
      server()->Disconnect(*stillOld);
    }
  }
  net::NetworkConnection* target = connection(yeniConn);
  if (!target || !server()->ReplacePlayerForConnection(*target, *eskiPlayer->netIdentity(), true)) co_return;
  // The layer does not tell a connection's address; the id stands for it.
  eskiPlayer->oyuncununipadresi = std::to_string(target->id());
  eskiPlayer->sonaktiflikzamani = time().time();
  if (auto* signIn = eskiPlayer->GetComponent<ShipSignIn>()) signIn->ReconnectSonrasiGirisDonusunuGonder();
}

}  // namespace game
