#pragma once
// Test support for the connection and sign-in: the client's world with the
// login screen, the game canvas and the connection manager; the scripted
// server's world with the same networked objects; and a record of every
// sign-in request the server hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/account_screens.h"
#include "core/game_manager.h"
#include "core/kullanici_kaydet.h"
#include "core/localisation.h"
#include "core/network_manager.h"
#include "core/player.h"
#include "core/quit_logout.h"
#include "core/remote_call_classes.h"
#include "core/ship_sign_in.h"
#include "core/sign_in.h"
#include "core/sign_in_requests.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "net/memory_transport.h"
#include "net/network_identity.h"
#include "scene/connection.h"
#include "testing/scripted_server.h"
#include "testing/world.h"

namespace game::testing {

inline constexpr uint64_t kGameManagerSceneId = 1;
inline constexpr uint64_t kKullaniciKaydetSceneId = 2;

// The ship template and the networked scene objects, the same on both sides.
inline void BuildNetworkedObjects(engine::Scene& scene) {
  scene.templates().Register("Player", [](engine::Scene& s) {
    auto* ship = s.CreateObject("Player");
    ship->SetTag("oyuncunick");
    ship->AddComponent<net::NetworkIdentity>();
    ship->AddComponent<Player>();
    AddConnectionToShip(*ship);
    s.CreateObject("default", &ship->transform());
    return ship;
  });
  auto* gm = scene.CreateObject("GameManager");
  gm->AddComponent<net::NetworkIdentity>()->SetSceneId(kGameManagerSceneId);
  gm->AddComponent<GameManager>();
  auto* accounts = scene.CreateObject("KullaniciKaydet");
  accounts->AddComponent<net::NetworkIdentity>()->SetSceneId(kKullaniciKaydetSceneId);
  accounts->AddComponent<KullaniciKaydet>();
}

inline void BuildServerWorld(engine::Scene& scene) {
  scene.Load([](engine::Scene& s) {
    BuildNetworkedObjects(s);
    s.Find("KullaniciKaydet")->AddComponent<AccountScreens>();
  });
}

// The client's world: the networked objects with the localisation, and the
// connection's part of the scene.
inline void BuildClientWorld(engine::Scene& s) {
  BuildNetworkedObjects(s);
  auto* gm = s.Find("GameManager");
  gm->AddComponent<DilSistemi>();
  gm->GetComponent<GameManager>()->maincamera = s.CreateObject("Main Camera");
  BuildConnection(s, *gm, *s.Find("KullaniciKaydet"));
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

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Reset();
    RegisterRemoteCalls();
    ASSERT_TRUE(script.Start());
    script.SpawnShipsFrom("Player", [](engine::GameObject& ship) {
      ship.GetComponent<Player>()->oyuncununid = 7;
    });
    script.Answer<&ShipSignIn::KullaniciGiris>([this](net::NetworkConnection&, ShipSignIn&, const std::string& user,
                                                      const std::string& password, int32_t version,
                                                      const std::string& device, const std::string& model,
                                                      const std::string& type) {
      heard.push_back({user, password, version, device, model, type, client.clock().Now()});
    });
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
  // Connects and waits for the ship.
  void Join() { ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; })); }
  void SignIn(const std::string& user = "kaptan", const std::string& password = "parola") {
    manager->GirisButonundanGirisYap(user, password, 14, "device-1", "model-1", "Handheld");
  }

  std::shared_ptr<net::MemoryHub> hub = net::MemoryHub::Create();
  testkit::ScriptedServer script{std::make_unique<net::MemoryTransport>(hub), BuildServerWorld};
  testkit::World client;
  OyunNetworkManager* manager = nullptr;
  std::vector<HeardSignIn> heard;
  engine::LogCapture log;
};

}  // namespace game::testing
