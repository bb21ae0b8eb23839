// The assistant captain on the stand-in: every account may use it (the
// screen shows "(20 Days)"), and the on/off request flips the ship's
// synchronised flag and answers with the new state. It stays on until the
// player switches it off or the ship leaves.
#include "account/sign_in_requests.h"
#include "core/player.h"
#include "net/network_connection.h"
#include "sailing/assistant_captain.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

constexpr int32_t kAllowed = 1;

}  // namespace

void StandinServer::AnswerAssistantCaptain() {
  auto state = [this](game::Player& ship) {
    server_->Reply<&game::AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu>(ship, kAllowed,
                                                                                           ship.gemibotkullaniyor.get());
  };
  server_->Answer<&game::SignInRequests::YardimciKaptanBilgiGosterSQL>(
      [state](net::NetworkConnection&, game::SignInRequests& requests) {
        if (auto* ship = requests.GetComponent<game::Player>()) state(*ship);
      });
  server_->Answer<&game::AssistantCaptainCalls::YardimciKaptanBaslatBitirSunucu>(
      [state](net::NetworkConnection&, game::AssistantCaptainCalls& calls) {
        auto* ship = calls.GetComponent<game::Player>();
        if (!ship || !ship->GirisYapildi) return;
        ship->gemibotkullaniyor.Set(!ship->gemibotkullaniyor.get());
        state(*ship);
      });
}

}  // namespace standin
