#pragma once
// OyunNetworkManager: the client's one connection to the game server for the
// whole run. It connects at launch, watches the connection for silence,
// reconnects without limit after a loss, a long silence or a long stay in the
// background, and signs in again after every reconnect with the values of the
// last manual sign-in. Every wait here counts real time, so a change of the
// game's time scale leaves them alone.
//
// The same class holds the server's rules for keeping a ship across lost
// connections and for handing it to a second device; they run only where a
// server runs.
#include <map>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "net/network_manager.h"

namespace game {

class Player;

class OyunNetworkManager : public net::NetworkManager {
 public:
  // The scene's manager when it is an OyunNetworkManager, else null.
  static OyunNetworkManager* Of(const engine::Scene& scene);

  float sunucuSessizlikLimiti = 10;
  float baglanmaDenemeSuresi = 8;
  float sunucuTekrarDenemeSuresi = 1;
  bool otomatikBaglantiAktif = false;
  bool baskaCihazdanAtildi = false;
  bool girisBilgileriKayitli = false;
  bool yenidenBaglanmaCalisiyor = false;
  // The last manual sign-in, held in memory only; never logged.
  std::string kayitliKullaniciAdi;
  std::string kayitliSifre;
  int kayitliVersion = 0;
  std::string kayitliCihaz;
  std::string kayitliCihazBilgi;
  std::string kayitliCihazTipi;
  engine::Coroutine otomatikGirisCoroutine;
  engine::Coroutine oyunuKapatCoroutine;
  std::map<int, engine::Ref<Player>> aktifOyuncuGemileri;
  std::map<int, engine::Coroutine> baglantisizGemiSureleri;
  float gemiyiSunucudaTutmaSuresi = 600;
  engine::Coroutine baglantiKontrolCoroutine;
  engine::Coroutine yenidenBaglanmaCoroutine;
  bool bilerekCikisYapildi = false;
  bool uygulamaKapatiliyor = false;
  bool uygulamaGercektenDuraklatildi = false;
  // Real time since launch; kept in double so that the 3 s test holds
  // exactly however long the program has run.
  double uygulamaArkaPlanaGirisZamani = 0;

  // Hooks of the layer's manager.
  void Start() override;
  void OnApplicationQuit() override;
  void OnServerDisconnect(net::NetworkConnection& connection) override;
  void OnClientConnect() override;
  void OnClientDisconnect() override;
  void OnStartServer() override;
  void OnStartClient() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  bool ReconnectYapilabilir() const;
  void YenidenBaglanmayiBaslat();
  void GirisButonundanGirisYap(const std::string& kullaniciAdi, const std::string& sifre, int version,
                               const std::string& cihaz, const std::string& cihazBilgi, const std::string& cihazTipi);
  bool KullaniciGirisKomutunuGonder();
  void BilerekCikisYap();
  void BilerekCikisaHazirla();
  void OyunaBaglan();
  void BaglantininKapanmasiniBekleVeOyunuKapat();
  void BaskaCihazdanGirisNedeniyleAtildim();

  // Server side.
  bool OyuncuGirisiniTamamla(net::NetworkConnection* yeniConn, int oyuncuId, Player* yeniOlusanGemi);
  bool EskiGemiyeBagla(net::NetworkConnection* yeniConn, int oyuncuId, Player* eskiGemi);
  void BaskaCihazDevralmasiniBaslat(Player* eskiPlayer, net::NetworkConnection* yeniConn);

 private:
  bool ClientConnected() const;
  bool LocalPlayerExists() const;
  void ForgetSignIn();
  void Stop(engine::Coroutine& routine);
  void StopReconnect();
  // Logs the warning that a server rule was asked for where no server runs.
  bool ServerRuns(const char* rule) const;

  engine::Routine BaglantiKontrolDongusu();
  engine::Routine YenidenBaglanmaDongusu();
  engine::Routine YenidenBaglantiSonrasiOtomatikGiris();
  engine::Routine OyunuKapatmaCoroutine();
  engine::Routine BaglantisizGemiyiBeklet(int oyuncuId, engine::Ref<Player> gemi);
  engine::Routine BaskaCihazDevralmaCoroutine(engine::Ref<Player> eskiPlayer, net::ConnectionId yeniConn);
  // Waits a frame at least, then while the client is active, for at most
  // `seconds` of real time.
  engine::WaitWhile WhileClientActiveFor(double seconds) const;

  // Real time since launch at which the client last started.
  double clientStartedAt_ = 0;
};

}  // namespace game
