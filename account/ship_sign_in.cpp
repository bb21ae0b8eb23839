/*
 * Carries the sign-in over the network as calls on the ship. KullaniciGiris takes the request out;
 * the replies hand their outcome to the scene's SignInScreen or, when another device has opened
 * the account, to the connection manager. The coroutine works on the server's side and sends the
 * same success reply without a new request, so the client runs one sequence for both.
 */
#include "account/ship_sign_in.h"

#include "core/game_manager.h"
#include "account/network_manager.h"
#include "core/player.h"
#include "core/feature_requests.h"
#include "account/sign_in.h"
#include "engine/log.h"
#include "net/network_client.h"
#include "net/network_server.h"

namespace game {

void ShipSignIn::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipSignIn::KullaniciGiris>("Player", "KullaniciGiris");
  calls.Reply<&ShipSignIn::VersiyonUyarisiDondur>("Player", "VersiyonUyarisiDondur");
  calls.Reply<&ShipSignIn::GirisYapildiVeriDonusu>("Player", "GirisYapildiVeriDonusu");
  calls.Reply<&ShipSignIn::TargetHesapBaskaCihazdanAcildi>("Player", "TargetHesapBaskaCihazdanAcildi");
}

Player* ShipSignIn::player() const { return GetComponent<Player>(); }

void ShipSignIn::KullaniciGiris(const std::string& kullanici_adi, const std::string& sifre, int32_t versionkac,
                                const std::string& cihaz, const std::string& cihazBilgi, const std::string& cihaztipi) {
  SendOnShip<&ShipSignIn::KullaniciGiris>(*this, kullanici_adi, sifre, versionkac, cihaz, cihazBilgi, cihaztipi);
}

void ShipSignIn::VersiyonUyarisiDondur() {
  if (SignInScreen* screen = SignInScreen::Of(scene())) screen->VersiyonUyarisiGoster();
}

void ShipSignIn::GirisYapildiVeriDonusu(const std::string& donenveri, engine::Vector3 isinlanilankonum,
                                        bool girisyapildi, int64_t elitpuan, int32_t klanuyetagiddonus,
                                        int32_t yetkidonenveri, int32_t donenhangiElitGemiyiKullaniyor,
                                        int32_t gelenoyuncuLeveli) {
  SignInScreen* screen = SignInScreen::Of(scene());
  if (!screen) {
    engine::Log::Warning("Sign-in reply arrived without a login screen to show it.");
    return;
  }
  // On failure donenveri is a code or text for the status line and the other values are not read.
  // On success the text is dropped and the values go into SignInResult.
  if (!girisyapildi) {
    screen->GirisBasarisiz(donenveri);
    return;
  }
  Player* ship = player();
  if (!ship) return;
  // Filled by position, so the order has to follow the fields of SignInResult; two swapped int32_t
  // values would still compile.
  screen->GirisBasarili(*ship, SignInResult{isinlanilankonum, elitpuan, klanuyetagiddonus, yetkidonenveri,
                                            donenhangiElitGemiyiKullaniyor, gelenoyuncuLeveli});
}

void ShipSignIn::TargetHesapBaskaCihazdanAcildi(net::NetworkConnection*) {
  if (auto* manager = OyunNetworkManager::Of(scene())) manager->BaskaCihazdanGirisNedeniyleAtildim();
}

void ShipSignIn::ReconnectSonrasiGirisDonusunuGonder() { StartCoroutine(ReconnectSonrasiGirisDonusuCoroutine()); }

engine::Routine ShipSignIn::ReconnectSonrasiGirisDonusuCoroutine() {
  // The look-ups come after this wait, so they see the ship and its connection as they are one
  // frame later; if either is gone, no reply is sent.
  co_await engine::NextFrame{};
  Player* ship = player();
  auto* server = net::NetworkServer::ForScene(scene());
  if (!ship || !server || !ship->netIdentity() || !ship->netIdentity()->connectionToClient()) co_return;
  // The int32_t{0} arrives as yetkidonenveri, for which ShowRights switches nothing on. The
  // position is the ship's present one, so the client places it where the server has it.
  server->SendOwnerReply<&ShipSignIn::GirisYapildiVeriDonusu>(
      *ship, std::string(" "), transform().position(), true, ship->oyuncuelitpuan, ship->oyuncununklanuyetagid,
      int32_t{0}, ship->hangiElitGemiKullaniyor, ship->oyuncuLeveli);
}

}  // namespace game
