#pragma once
// The sign-in's remote calls on the ship object, registered under the wire
// class "Player": the request that signs in, the replies that answer it, and
// the notice that the account was opened on another device.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/maths.h"
#include "net/remote_calls.h"

namespace net {
class NetworkConnection;
}

namespace game {

class Player;

class ShipSignIn : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  Player* player() const;


  void KullaniciGiris(const std::string& kullanici_adi, const std::string& sifre, int32_t versionkac,
                      const std::string& cihaz, const std::string& cihazBilgi, const std::string& cihaztipi);

  void VersiyonUyarisiDondur();
  void GirisYapildiVeriDonusu(const std::string& donenveri, engine::Vector3 isinlanilankonum, bool girisyapildi,
                              int64_t elitpuan, int32_t klanuyetagiddonus, int32_t yetkidonenveri,
                              int32_t donenhangiElitGemiyiKullaniyor, int32_t gelenoyuncuLeveli);
  void TargetHesapBaskaCihazdanAcildi(net::NetworkConnection* target);

  // Server side: after a takeover, the new device gets the success reply of
  // a sign-in on the ship it took over.
  void ReconnectSonrasiGirisDonusunuGonder();

 private:
  engine::Routine ReconnectSonrasiGirisDonusuCoroutine();
};

}  // namespace game
