/*
 * Sends requests for game state from the ship. Each method passes its own member pointer to
 * SendOnShip, and RegisterCalls binds that same pointer to a wire name, so a new request needs
 * both its method and its registration. No answer is handled here, and GirisBasarili sets the
 * order of the calls it makes.
 */
#include "account/sign_in_requests.h"

#include "core/feature_requests.h"

namespace game {

void SignInRequests::RegisterCalls(net::RemoteCalls& calls) {
  // The strings are the names on the wire. Renaming a method does not change them, and the other
  // end has to know the same ones.
  calls.Request<&SignInRequests::HotbarVerileriniCekSQL>("Player", "HotbarVerileriniCekSQL");
  calls.Request<&SignInRequests::AltinVeElmasimiziGuncelleSQL>("Player", "AltinVeElmasimiziGuncelleSQL");
  calls.Request<&SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>(
      "Player", "OyunucununEnvarterVerileriniSunucudaGuncelleSQL");
  calls.Request<&SignInRequests::KaraListeGosterSql>("Player", "KaraListeGosterSql");
  calls.Request<&SignInRequests::KlanDiplomasiOyuncuyaEkleSql>("Player", "KlanDiplomasiOyuncuyaEkleSql");
  calls.Request<&SignInRequests::MiniMapFiloGuncelle>("Player", "MiniMapFiloGuncelle");
  calls.Request<&SignInRequests::DailyLoginKontrolSunucu>("Player", "DailyLoginKontrolSunucu");
  calls.Request<&SignInRequests::EtkinlikVarmiKontrolEtSQL>("Player", "EtkinlikVarmiKontrolEtSQL");
  calls.Request<&SignInRequests::YardimciKaptanBilgiGosterSQL>("Player", "YardimciKaptanBilgiGosterSQL");
}

void SignInRequests::Awake() {
  // GirisBasarili starts this one through Invoke, which goes by this string, so the two spellings
  // have to match exactly.
  RegisterInvokable("YardimciKaptanBilgiGosterSQL", &SignInRequests::YardimciKaptanBilgiGosterSQL);
}

void SignInRequests::HotbarVerileriniCekSQL() { SendOnShip<&SignInRequests::HotbarVerileriniCekSQL>(*this); }
void SignInRequests::AltinVeElmasimiziGuncelleSQL() {
  SendOnShip<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(*this);
}
void SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL() {
  SendOnShip<&SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>(*this);
}
void SignInRequests::KaraListeGosterSql() { SendOnShip<&SignInRequests::KaraListeGosterSql>(*this); }
void SignInRequests::KlanDiplomasiOyuncuyaEkleSql() {
  SendOnShip<&SignInRequests::KlanDiplomasiOyuncuyaEkleSql>(*this);
}
void SignInRequests::MiniMapFiloGuncelle() { SendOnShip<&SignInRequests::MiniMapFiloGuncelle>(*this); }
void SignInRequests::DailyLoginKontrolSunucu() { SendOnShip<&SignInRequests::DailyLoginKontrolSunucu>(*this); }
void SignInRequests::EtkinlikVarmiKontrolEtSQL() { SendOnShip<&SignInRequests::EtkinlikVarmiKontrolEtSQL>(*this); }
// When the sign-in schedules it, this goes out after the requests that GirisBasarili sends
// directly.
void SignInRequests::YardimciKaptanBilgiGosterSQL() {
  SendOnShip<&SignInRequests::YardimciKaptanBilgiGosterSQL>(*this);
}

}  // namespace game
