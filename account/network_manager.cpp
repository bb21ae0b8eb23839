#include "account/network_manager.h"

#include "core/player.h"
#include "account/ship_sign_in.h"
#include "account/sign_in.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {

OyunNetworkManager* OyunNetworkManager::Of(const engine::Scene& scene) {
  return dynamic_cast<OyunNetworkManager*>(net::NetworkManager::ForScene(scene));
}

bool OyunNetworkManager::ReconnectYapilabilir() const {
  return otomatikBaglantiAktif && !serverActive() && !bilerekCikisYapildi && !uygulamaKapatiliyor;
}

bool OyunNetworkManager::ClientConnected() const { return client() && client()->isConnected(); }

bool OyunNetworkManager::LocalPlayerExists() const { return client() && client()->localPlayer() != nullptr; }

void OyunNetworkManager::Stop(engine::Coroutine& routine) {
  if (routine) StopCoroutine(routine);
  routine = {};
}

void OyunNetworkManager::StopReconnect() {
  Stop(yenidenBaglanmaCoroutine);
  yenidenBaglanmaCalisiyor = false;
}

void OyunNetworkManager::ForgetSignIn() {
  kayitliKullaniciAdi.clear();
  kayitliSifre.clear();
  kayitliVersion = 0;
  kayitliCihaz.clear();
  kayitliCihazBilgi.clear();
  kayitliCihazTipi.clear();
  girisBilgileriKayitli = false;
}

engine::WaitWhile OyunNetworkManager::WhileClientActiveFor(double seconds) const {
  const double deadline = time().realtimeAsDouble() + seconds;
  return engine::WaitWhile{[this, deadline] { return clientActive() && time().realtimeAsDouble() < deadline; }};
}

void OyunNetworkManager::Start() {
  net::NetworkManager::Start();
  otomatikBaglantiAktif = true;
  bilerekCikisYapildi = false;
  uygulamaKapatiliyor = false;
  if (!clientActive()) StartClient();
}

void OyunNetworkManager::OnStartClient() {
  net::NetworkManager::OnStartClient();
  clientStartedAt_ = time().realtimeAsDouble();
  // The watchdog outlives the reconnect loop's own stops and starts; only a
  // logout ends it, and the next start after that makes a new one.
  if (!serverActive() && !baglantiKontrolCoroutine) baglantiKontrolCoroutine = StartCoroutine(BaglantiKontrolDongusu());
}

engine::Routine OyunNetworkManager::BaglantiKontrolDongusu() {
  const engine::WaitForSecondsRealtime halfSecond{0.5f};
  for (;;) {
    co_await halfSecond;
    if (!ReconnectYapilabilir() || yenidenBaglanmaCoroutine) continue;
    if (!ClientConnected()) {
      // A launch that has not connected within one attempt's time goes to
      // the reconnect loop and its fixed waits: the transport's own resends
      // back off further and further, and may not give up for minutes.
      const double trying = time().realtimeAsDouble() - clientStartedAt_;
      if (clientActive() && trying + engine::kTimeSlack >= baglanmaDenemeSuresi) YenidenBaglanmayiBaslat();
      continue;
    }
    // The layer records the last message in game time.
    const double silence = time().timeAsDouble() - client()->lastMessageTime();
    if (silence + engine::kTimeSlack >= sunucuSessizlikLimiti) YenidenBaglanmayiBaslat();
  }
}

void OyunNetworkManager::YenidenBaglanmayiBaslat() {
  if (!ReconnectYapilabilir() || yenidenBaglanmaCalisiyor) return;
  yenidenBaglanmaCalisiyor = true;
  yenidenBaglanmaCoroutine = StartCoroutine(YenidenBaglanmaDongusu());
}

void OyunNetworkManager::OnClientDisconnect() {
  net::NetworkManager::OnClientDisconnect();
  // The loop's own client stops arrive here too, while the flag is set.
  if (ReconnectYapilabilir() && !yenidenBaglanmaCalisiyor) YenidenBaglanmayiBaslat();
}

void OyunNetworkManager::OnApplicationPause(bool paused) {
  if (serverActive()) return;
  if (paused) {
    uygulamaGercektenDuraklatildi = true;
    uygulamaArkaPlanaGirisZamani = time().realtimeAsDouble();
    return;
  }
  if (!uygulamaGercektenDuraklatildi) return;
  uygulamaGercektenDuraklatildi = false;
  // Even a connection that still looks up is renewed: the loop begins by
  // stopping the client.
  const double away = time().realtimeAsDouble() - uygulamaArkaPlanaGirisZamani;
  if (ReconnectYapilabilir() && away + engine::kTimeSlack >= 3.0) YenidenBaglanmayiBaslat();
}

engine::Routine OyunNetworkManager::YenidenBaglanmaDongusu() {
  while (ReconnectYapilabilir()) {
    if (clientActive()) {
      StopClient();
      co_await WhileClientActiveFor(5);
      if (clientActive()) {
        co_await engine::WaitForSecondsRealtime{1};
        continue;
      }
    }
    if (!ReconnectYapilabilir()) break;
    co_await engine::WaitForSecondsRealtime{sunucuTekrarDenemeSuresi};
    if (!ReconnectYapilabilir()) break;
    if (clientActive()) continue;  // something else started it
    StartClient();
    const double deadline = time().realtimeAsDouble() + baglanmaDenemeSuresi;
    co_await engine::WaitWhile{[this, deadline] {
      return clientActive() && !ClientConnected() && time().realtimeAsDouble() < deadline;
    }};
    if (ClientConnected()) break;
    if (!clientActive()) continue;
    StopClient();
    co_await WhileClientActiveFor(5);
  }
  yenidenBaglanmaCoroutine = {};
  yenidenBaglanmaCalisiyor = false;
}

void OyunNetworkManager::OnClientConnect() {
  net::NetworkManager::OnClientConnect();
  if (serverActive()) return;
  if (baskaCihazdanAtildi || !girisBilgileriKayitli) return;
  Stop(otomatikGirisCoroutine);
  otomatikGirisCoroutine = StartCoroutine(YenidenBaglantiSonrasiOtomatikGiris());
}

engine::Routine OyunNetworkManager::YenidenBaglantiSonrasiOtomatikGiris() {
  const double deadline = time().realtimeAsDouble() + 10;
  co_await engine::WaitWhile{[this, deadline] {
    return ClientConnected() && !LocalPlayerExists() && time().realtimeAsDouble() < deadline;
  }};
  if (ClientConnected() && LocalPlayerExists()) {
    co_await engine::WaitForSecondsRealtime{0.25f};
    KullaniciGirisKomutunuGonder();
  }
  otomatikGirisCoroutine = {};
}

void OyunNetworkManager::GirisButonundanGirisYap(const std::string& kullaniciAdi, const std::string& sifre,
                                                 int version, const std::string& cihaz, const std::string& cihazBilgi,
                                                 const std::string& cihazTipi) {
  baskaCihazdanAtildi = false;
  kayitliKullaniciAdi = kullaniciAdi;
  kayitliSifre = sifre;
  kayitliVersion = version;
  kayitliCihaz = cihaz;
  kayitliCihazBilgi = cihazBilgi;
  kayitliCihazTipi = cihazTipi;
  girisBilgileriKayitli = true;
  // When it cannot go yet, the next connection sends it; on a connection
  // whose ship has not arrived yet, the ship's arrival does, or the press
  // would be lost without a word.
  if (!KullaniciGirisKomutunuGonder() && ClientConnected() && !otomatikGirisCoroutine) {
    otomatikGirisCoroutine = StartCoroutine(YenidenBaglantiSonrasiOtomatikGiris());
  }
}

bool OyunNetworkManager::KullaniciGirisKomutunuGonder() {
  if (!ClientConnected() || !LocalPlayerExists()) return false;
  auto* signIn = client()->localPlayer()->GetComponent<ShipSignIn>();
  if (!signIn || !client()->localPlayer()->GetComponent<Player>()) return false;
  signIn->KullaniciGiris(kayitliKullaniciAdi, kayitliSifre, kayitliVersion, kayitliCihaz, kayitliCihazBilgi,
                         kayitliCihazTipi);
  return true;
}

void OyunNetworkManager::BilerekCikisYap() {
  ForgetSignIn();
  bilerekCikisYapildi = true;
  Stop(otomatikGirisCoroutine);
  StopReconnect();
  Stop(baglantiKontrolCoroutine);
  if (clientActive()) StopClient();
}

void OyunNetworkManager::BilerekCikisaHazirla() {
  otomatikBaglantiAktif = false;
  ForgetSignIn();
  bilerekCikisYapildi = true;
  Stop(otomatikGirisCoroutine);
  StopReconnect();
}

void OyunNetworkManager::OyunaBaglan() {
  bilerekCikisYapildi = false;
  uygulamaKapatiliyor = false;
  if (!serverActive() && !clientActive()) StartClient();
}

void OyunNetworkManager::BaglantininKapanmasiniBekleVeOyunuKapat() {
  if (!oyunuKapatCoroutine) oyunuKapatCoroutine = StartCoroutine(OyunuKapatmaCoroutine());
}

engine::Routine OyunNetworkManager::OyunuKapatmaCoroutine() {
  // The application quits when the client is gone or 3 s have passed,
  // whichever comes first.
  co_await WhileClientActiveFor(3);
  engine::Application::Quit();
  oyunuKapatCoroutine = {};
}

void OyunNetworkManager::OnApplicationQuit() {
  bilerekCikisYapildi = true;
  uygulamaKapatiliyor = true;
  otomatikBaglantiAktif = false;
  net::NetworkManager::OnApplicationQuit();
}

// The manager going away stops the client; that stop must not start a
// reconnect on a component that can no longer run one.
void OyunNetworkManager::OnDestroy() {
  otomatikBaglantiAktif = false;
  net::NetworkManager::OnDestroy();
}

void OyunNetworkManager::BaskaCihazdanGirisNedeniyleAtildim() {
  baskaCihazdanAtildi = true;
  ForgetSignIn();
  Stop(otomatikGirisCoroutine);
  StopReconnect();
  otomatikBaglantiAktif = true;
  bilerekCikisYapildi = false;
  // The server disconnects this device shortly; reconnecting stays allowed,
  // so the client comes back by itself and waits at the login screen.
  if (SignInScreen* screen = SignInScreen::Of(scene())) screen->GirisEkraninaDon();
}

}  // namespace game
