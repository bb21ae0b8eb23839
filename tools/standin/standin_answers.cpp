#include "core/game_manager.h"
#include "core/player.h"
#include "account/ship_sign_in.h"
#include "engine/tilemap.h"
#include "sailing/click_to_move.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ShipSignIn;

}  // namespace

void StandinServer::AnswerSignIn() {
  server_->Answer<&ShipSignIn::KullaniciGiris>([this](net::NetworkConnection& from, ShipSignIn& ship,
                                                      const std::string& user, const std::string& password,
                                                      int32_t version, const std::string&, const std::string&,
                                                      const std::string&) {
    game::Player* player = ship.player();
    if (!player) return;
    if (version != game::GameManager::kVersion) {
      server_->Reply<&ShipSignIn::VersiyonUyarisiDondur>(*player);
      return;
    }
    const Account* account = accounts_.SignIn(user, password);
    std::string_view refused = !account ? kWrongLogin
                               : SignedInElsewhere(account->playerId, from) ? kSignedInElsewhere
                                                                            : std::string_view{};
    if (!refused.empty()) {
      engine::Log::Plain("sign-in refused for connection " + std::to_string(from.id()));
      server_->Reply<&ShipSignIn::GirisYapildiVeriDonusu>(*player, std::string(refused), engine::Vector3{}, false,
                                                         int64_t{0}, int32_t{0}, int32_t{0}, int32_t{0}, int32_t{0});
      return;
    }
    player->oyuncununid.Set(account->playerId);
    player->oyuncuadi.Set(account->name);
    player->GirisYapildi = true;
    // The deck mark beside the name shows the account's deck from the start.
    player->oyuncununkemikguvertesi.Set(progression_->Of(account->playerId).deck);
    const Fleet* fleet = fleets_->Of(account->playerId);
    player->klantagi.Set(fleet ? fleet->tag : "");
    player->oyuncununklanid.Set(fleet ? fleet->id : 0);
    engine::Log::Plain(account->name + " signed in on connection " + std::to_string(from.id()));
    server_->Reply<&ShipSignIn::GirisYapildiVeriDonusu>(*player, std::string(" "), player->transform().position(),
                                                       true, int64_t{0}, int32_t{fleets_->RankOf(account->playerId)},
                                                       RightsOf(*account), int32_t{0}, kLevel);
  });
}

bool StandinServer::SignedInElsewhere(int32_t playerId, const net::NetworkConnection& from) const {
  for (size_t i = 0; auto* connection = server_->Connection(i); ++i) {
    if (connection == &from) continue;
    auto* identity = connection->identity();
    auto* other = identity ? identity->GetComponent<game::Player>() : nullptr;
    if (other && other->GirisYapildi && other->oyuncununid.get() == playerId) return true;
  }
  return false;
}

// A click's cell becomes the ship's destination, its centre on the sea;
// every client then plans the route there. The server keeps the ship where
// it is going, which a later sign-in reports.
void StandinServer::AnswerMoves() {
  server_->Answer<&game::ClickToMove::sunucugemigezdir>(
      [this](net::NetworkConnection&, game::ClickToMove& part, engine::Vector3Int gridPosition) {
        game::Player* player = part.GetComponent<game::Player>();
        // A ship waiting for its quit stays where it is.
        if (!player || player->HareketEtmekYasak) return;
        const engine::Vector3 centre = sea_->GetCellCenterWorld({gridPosition.x, gridPosition.y, 0});
        player->gidileceksonkonum.Set(centre);
        player->transform().SetPosition(centre);
      });
}

}  // namespace standin
