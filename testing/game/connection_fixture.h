#pragma once
// Test support for the connection and sign-in: the client's world with the
// login screen, the game canvas and the connection manager; the scripted
// server's world with the same networked objects; and a record of every
// sign-in request the server hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/account_screens.h"
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "account/kullanici_kaydet.h"
#include "core/localisation.h"
#include "account/network_manager.h"
#include "core/player.h"
#include "account/quit_logout.h"
#include "core/remote_call_classes.h"
#include "account/ship_sign_in.h"
#include "account/sign_in.h"
#include "account/sign_in_requests.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "net/memory_transport.h"
#include "net/network_identity.h"
#include "scene/connection.h"
#include "scene/core.h"
#include "scene/settings.h"
#include "testing/scripted_server.h"
#include "testing/world.h"

namespace game::testing {

// The scripted server's world: the ship template and the account screens'
// networked object.
inline void BuildServerWorld(engine::Scene& scene) {
  RegisterCoreTemplates(scene);
  scene.Load([](engine::Scene& s) {
    SceneBuilder b(s);
    BuildAccountObject(b);
  });
}

// The client's world: the real scene.
inline void BuildClientWorld(engine::Scene& s) {
  RegisterCoreTemplates(s);
  RegisterSettingsTemplates(s);
  SceneBuilder b(s);
  BuildCoreScene(b);
  BuildConnectionScene(b);
  BuildSettingsScene(b);
}

struct HeardSignIn {
  std::string userName;
  std::string password;
  int version;
  std::string device;
  std::string model;
  std::string type;
  double clientRealTime;
};

// The scripted server's side of these tests: it hears every sign-in and
// every request of the connection's features, in the order they arrive, and
// answers a sign-in with `answer` when one is set.
class SignInServer {
 public:
  SignInServer(testkit::ScriptedServer& script, std::function<double()> clientNow)
      : script_(script), clientNow_(std::move(clientNow)) {
    script.SpawnShipsFrom(std::string(kPlayerTemplate), [this](engine::GameObject& ship) {
      ship.GetComponent<Player>()->oyuncununid = playerId;
    });
    script.Answer<&ShipSignIn::KullaniciGiris>([this](net::NetworkConnection&, ShipSignIn& ship,
                                                      const std::string& user, const std::string& password,
                                                      int32_t version, const std::string& device,
                                                      const std::string& model, const std::string& type) {
      heard.push_back({user, password, version, device, model, type, clientNow_()});
      requests.push_back("KullaniciGiris");
      if (answer) answer(ship);
    });
    Record<&SignInRequests::HotbarVerileriniCekSQL>("HotbarVerileriniCekSQL");
    Record<&SignInRequests::AltinVeElmasimiziGuncelleSQL>("AltinVeElmasimiziGuncelleSQL");
    Record<&SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>(
        "OyunucununEnvarterVerileriniSunucudaGuncelleSQL");
    Record<&SignInRequests::KaraListeGosterSql>("KaraListeGosterSql");
    Record<&SignInRequests::KlanDiplomasiOyuncuyaEkleSql>("KlanDiplomasiOyuncuyaEkleSql");
    Record<&SignInRequests::MiniMapFiloGuncelle>("MiniMapFiloGuncelle");
    Record<&SignInRequests::DailyLoginKontrolSunucu>("DailyLoginKontrolSunucu");
    Record<&SignInRequests::EtkinlikVarmiKontrolEtSQL>("EtkinlikVarmiKontrolEtSQL");
    Record<&SignInRequests::YardimciKaptanBilgiGosterSQL>("YardimciKaptanBilgiGosterSQL");
    Record<&ShipQuit::OyundanHemenCikSunucu>("OyundanHemenCikSunucu");
    Record<&ShipQuit::OyundanCikmaKontrol>("OyundanCikmaKontrol");
    Record<&ShipQuit::OyundanCikmaIptalKontrol>("OyundanCikmaIptalKontrol");
    Record<&ShipQuit::OyuncuOyunuKapatmaDonusSunucuya>("OyuncuOyunuKapatmaDonusSunucuya");
  }

  // The success reply of a sign-in, as the server sends it.
  void Accept(ShipSignIn& ship, engine::Vector3 at = {150, 250, 0}, int rights = 0) {
    script_.Reply<&ShipSignIn::GirisYapildiVeriDonusu>(*ship.player(), std::string(" "), at, true, int64_t{4200},
                                                     int32_t{12}, int32_t{rights}, int32_t{3}, int32_t{27});
  }
  void Refuse(ShipSignIn& ship, const std::string& text) {
    script_.Reply<&ShipSignIn::GirisYapildiVeriDonusu>(*ship.player(), text, engine::Vector3{}, false, int64_t{0},
                                                     int32_t{0}, int32_t{0}, int32_t{0}, int32_t{0});
  }

  int playerId = 7;
  std::vector<HeardSignIn> heard;
  std::vector<std::string> requests;
  std::function<void(ShipSignIn&)> answer;

 private:
  template <auto M>
  void Record(const char* name) {
    script_.Answer<M>([this, name](net::NetworkConnection&, auto&) { requests.push_back(name); });
  }

  testkit::ScriptedServer& script_;
  std::function<double()> clientNow_;
};

// What every test of these features starts from, before its worlds are
// made: the calls registered, the application as at launch, and a settings
// store of its own.
struct FreshProcess {
  bool ready = [] {
    engine::Application::Reset();
    RegisterRemoteCalls();
    return true;
  }();
  engine::SettingsStore prefs = engine::SettingsStore::InMemory();
  ScopedClientPrefs scopedPrefs{prefs};
};

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(script.Start());
    client.Load(BuildClientWorld);
    manager = OyunNetworkManager::Of(client.scene());
    manager->SetTransport(std::make_unique<net::MemoryTransport>(hub));
    manager->networkAddress = "memory";
  }
  void TearDown() override { engine::Application::Reset(); }

  // Server and client frames in turn until `done`, at most `seconds` of time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
    return script.RunUntil(client, done, static_cast<int>(seconds * 60));
  }
  void RunFor(double seconds) { script.RunFrames(client, static_cast<int>(seconds * 60 + 0.5)); }

  bool Connected() const { return manager->client() && manager->client()->isConnected(); }
  Player* LocalShip() const {
    auto* identity = manager->client() ? manager->client()->localPlayer() : nullptr;
    return identity ? identity->GetComponent<Player>() : nullptr;
  }
  // Connects and waits for the ship to start as MyShip.
  void Join() {
    ASSERT_TRUE(RunUntil([&] { return LocalShip() && GameManager::gm && GameManager::gm->MyShip == LocalShip(); }));
  }
  void SignIn(const std::string& user = "kaptan", const std::string& password = "parola") {
    manager->GirisButonundanGirisYap(user, password, 14, "device-1", "model-1", "Handheld");
  }

  FreshProcess fresh;
  std::shared_ptr<net::MemoryHub> hub = net::MemoryHub::Create();
  testkit::ScriptedServer script{std::make_unique<net::MemoryTransport>(hub), BuildServerWorld};
  testkit::World client;
  SignInServer server{script, [this] { return client.clock().Now(); }};
  OyunNetworkManager* manager = nullptr;
  std::vector<HeardSignIn>& heard = server.heard;
  engine::LogCapture log;
};

}  // namespace game::testing
