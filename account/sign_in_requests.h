#pragma once
// Requests on the ship that the sign-in's success sends to ask for the rest
// of the game state. Their answers belong to the features that show them.
#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class Player;

class SignInRequests : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void Awake() override;

  void HotbarVerileriniCekSQL();
  void AltinVeElmasimiziGuncelleSQL();
  void OyunucununEnvarterVerileriniSunucudaGuncelleSQL();
  void KaraListeGosterSql();
  void KlanDiplomasiOyuncuyaEkleSql();
  void MiniMapFiloGuncelle();
  void DailyLoginKontrolSunucu();
  void EtkinlikVarmiKontrolEtSQL();
  // Also scheduled by name, 1 s after the sign-in.
  void YardimciKaptanBilgiGosterSQL();
};

}  // namespace game
