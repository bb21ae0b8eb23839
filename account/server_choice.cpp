/*
 * Switches the connection manager between two configured servers by replacing its first transport,
 * and times the sign-in that follows a switch made for the review account. ServerDegistir and
 * OyuncununGirisiniKontrolEt both end in SwitchTo; only the latter also schedules OyunaGecBaglan,
 * which signs in through SignInScreen. Delayed calls go by name, so Awake registers them before
 * Invoke is used.
 */
#include "account/server_choice.h"

#include <memory>

#include "core/button_cooldown.h"
#include "account/connection_settings.h"
#include "core/game_manager.h"
#include "core/neighbour_calls.h"
#include "account/network_manager.h"
#include "account/sign_in.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "net/multiplex_transport.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"

namespace game {

std::unique_ptr<net::Transport> ServerTransport(const ServerEntry& entry) {
  std::unique_ptr<net::Transport> transport;
  if (entry.transport == TransportKind::Tcp) {
    transport = std::make_unique<net::TcpTransport>();
  } else {
    transport = std::make_unique<net::UdpTransport>();
  }
  if (entry.port != 0) transport->SetPort(entry.port);
  return transport;
}

namespace {

// The manager's first slot gets the entry's transport in place of the one
// it had. The client is stopped first; the reconnect loop brings it up on
// the new server.
void SwitchTo(OyunNetworkManager& manager, int index) {
  // The index is used unchecked; the callers pass only 0 or 1.
  const ServerEntry& entry = ConnectionSettings::Current().servers[index];
  if (manager.networkAddress == entry.address) return;
  auto* slots = dynamic_cast<net::MultiplexTransport*>(&manager.transport());
  // Tested before the client is stopped, so a manager with another kind of transport keeps its
  // address and connection.
  if (!slots) {
    engine::Log::Warning("Server choice needs the multiplexing transport; the server stays as it is.");
    return;
  }
  manager.StopClient();
  manager.networkAddress = entry.address;
  // Read before Add, so that it names the old transport wherever Add places the new one.
  net::Transport* previous = slots->First();
  net::Transport* added = slots->Add(ServerTransport(entry));
  if (previous) slots->Remove(previous);
  slots->MakeFirst(added);
  if (index == 0) {
    // A fresh transport comes with its own timeout, so this is set again on each switch back;
    // 3000000 ms is 50 minutes. A TCP entry fails the cast and is left as made.
    if (auto* udp = dynamic_cast<net::UdpTransport*>(added)) udp->SetTimeoutMs(IOSicinAyarlar::kDefaultServerTimeoutMs);
  }
}

}  // namespace

void IOSicinAyarlar::Awake() {
  RegisterInvokable("OyunaGecBaglan", &IOSicinAyarlar::OyunaGecBaglan);
  RegisterInvokable("SisiDuzenle", &IOSicinAyarlar::SisiDuzenle);
}

void IOSicinAyarlar::ServerDegistir(int server) {
  if (server != 0 && server != 1) return;
  if (auto* manager = OyunNetworkManager::Of(scene())) SwitchTo(*manager, server);
}

void IOSicinAyarlar::OyuncununGirisiniKontrolEt(engine::InputField& field) {
  const ConnectionSettings& settings = ConnectionSettings::Current();
  auto* manager = OyunNetworkManager::Of(scene());
  if (!manager || !settings.IsReviewAccount(field.text())) return;
  // Already on the alternate server, nothing is switched and no delayed sign-in is scheduled.
  if (manager->networkAddress == settings.servers[1].address) return;
  SwitchTo(*manager, 1);
  // The new connection is not up yet when the sign-in runs; the manager
  // sends it once it is.
  Invoke("OyunaGecBaglan", 1.25f);
}

void IOSicinAyarlar::OyunaGecBaglan() {
  GameManager* gm = GameManager::gm.get();
  if (SignInScreen* screen = SignInScreen::Of(scene())) screen->GirisYap();
  // Counted from this call, so after a review account's switch SisKonumuAyarla runs at about 1.25
  // s and again at about 2.5 s.
  Invoke("SisiDuzenle", 1.25f);
  SisKonumuAyarla(gm ? gm->SisObjesi.get() : nullptr);
}

void IOSicinAyarlar::SisiDuzenle() {
  GameManager* gm = GameManager::gm.get();
  SisKonumuAyarla(gm ? gm->SisObjesi.get() : nullptr);
}

void IOSicinAyarlar::ButonOzelligiKapatAc(engine::Button& button) { BlockButtonFor(*this, button, 0.5f); }

void OyunaGirisYapildi::Start() {
  if (GameManager* gm = GameManager::gm.get(); gm && gm->OyunaBaglanButon) gm->OyunaBaglanButon->SetActive(false);
}

void SunucuTarafindanSilinecekler::Start() { engine::Destroy(&gameObject()); }

}  // namespace game
