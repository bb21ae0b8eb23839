#pragma once
// The daily login reward and the server date. The server counts the days
// of the 30-day calendar and says whether today's reward may be claimed;
// every reply redraws from what it sent, and the client keeps nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the daily login's and the
// server date's requests and replies. The state request,
// DailyLoginKontrolSunucu, is the sign-in sequence's.
class ShipDailyLogin : public engine::Component {
 public:
  static constexpr int32_t kGunlukKristalLimit = 100;

  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void DailyLoginOdulAlSunucu();
  void SunucuTarihZamanCekSQL();

  // Owner replies.
  void DailyLoginKontrolSunucuVeriDonus(int32_t donenGunSayisi, int32_t donenGunlukBonusHakki);
  void DailyLoginOdulAlSunucuVeriDonus();
  void SunucuTarihZamanCekKontrolDonus(const std::string& gelenDeger);

  // The server's own checks; nothing on a client calls them.
  void KristalNimetKontrolSunucu() {}
  void EtkinlikBuffKontrolSunucu() {}
  void OdulKatlayiciKontrolSunucu() {}
  void BaronGuclendiricisiKontrolSunucu() {}
  int GunlukKristalLimitSayisiCek() const { return kGunlukKristalLimit; }
};

// The reminder panel with the daily-login screen, and the server-date
// label, on GameManager's object.
class DailyLogin : public engine::Component {
 public:
  static constexpr int kCalendarDays = 30;
  static constexpr std::string_view kLoginScreen = "GunlukGirisArayuz";

  static DailyLogin* Of(const GameManager& gm);

  void DailyLoginKontrol();
  void DailyLoginOdulAl();
  void DailyLoginArayuzDuzenle(int donenGunSayisi, int donenGunlukBonusHakki);
  void SunucuTarihZamanCek();
  void TarihiYazdir(const std::string& gelenVeri);

  engine::Ref<engine::GameObject> gunlukGorevHatirlatmaObje;
  // Marker k stands for day k + 1.
  std::vector<engine::Ref<engine::GameObject>> gunlukGirisTamamlandiObje;
  engine::Ref<engine::Text> sunucuZamanText;

 private:
  ShipDailyLogin* Ship() const;
};

}  // namespace game
