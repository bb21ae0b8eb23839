#pragma once
// The client program's scene against a stand-in server on loopback, signed
// in, with helpers to place other ships on the server and to run both.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/connection_settings.h"
#include "account/network_manager.h"
#include "account/sign_in.h"
#include "app/client_scene.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "core/player.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "net/network_client.h"
#include "net/network_identity.h"
#include "sailing/cannon_fire.h"
#include "sailing/projectiles.h"
#include "scene/core.h"
#include "testing/game/connection_fixture.h"
#include "testing/world.h"
#include "tools/standin/standin_server.h"

namespace standin {

// The client program's scene, signed in on a stand-in server whose ships
// start on a given map, and a second ship the server places beside it.
class StandinClientTest : public testing::Test {
 protected:
  ~StandinClientTest() override {
    game::ConnectionSettings::Reset();
    engine::Application::Reset();
  }

  // `others` are accounts added after the captain's, which never sign in.
  void Start(uint8_t map, int32_t health = StandinServer::kHealth, const std::vector<std::string>& others = {}) {
    Connect(map, health, others);
    SignIn("captain", "sea salt");
  }

  // Connected with the captain's account on the server, at the login form.
  void Connect(uint8_t map = StandinServer::kMap, int32_t health = StandinServer::kHealth,
               const std::vector<std::string>& others = {}) {
    Accounts accounts;
    ASSERT_FALSE(accounts.Add("captain", "sea salt"));
    for (const std::string& other : others) ASSERT_FALSE(accounts.Add(other, "sea salt"));
    server = std::make_unique<StandinServer>(std::move(accounts), Listen{"127.0.0.1", 0}, Listen{"127.0.0.1", 0}, map);
    server->SetShipHealth(health);
    ASSERT_TRUE(server->Start());
    app::Config config;
    config.connection.servers[0] = {"127.0.0.1", server->UdpPort(), game::TransportKind::Udp};
    config.connection.servers[1] = {"127.0.0.2", 1, game::TransportKind::Tcp};
    app::LoadClientScene(client.scene(), config);
    ASSERT_TRUE(RunUntil([] { return gm() && gm()->MyShip; }));
  }

  void SignIn(const std::string& name, const std::string& password) {
    auto& screen = *game::SignInScreen::Of(client.scene());
    screen.kullaniciaditext->SetText(name);
    screen.sifretext->SetText(password);
    screen.GirisYap();
    ASSERT_TRUE(RunUntil([] { return gm()->MyShip->GirisYapildi; }));
  }

  // Another ship on the server, `away` units east of the local one.
  game::Player* Target(float away, int32_t can = StandinServer::kHealth) {
    const game::Player& local = *gm()->MyShip;
    testkit::ScriptedServer& scripted = server->scripted();
    engine::GameObject* made = scripted.scene().Instantiate(
        game::kPlayerTemplate, local.transform().position() + engine::Vector3{away, 0, 0});
    auto& player = *made->GetComponent<game::Player>();
    player.oyuncuadi.Set("mate");
    player.harita.Set(local.harita.get());
    player.MaksCan.Set(StandinServer::kHealth);
    player.Can.Set(can);
    auto& identity = *made->GetComponent<net::NetworkIdentity>();
    EXPECT_TRUE(scripted.server().Spawn(identity, game::kPlayerTemplate));
    const uint32_t netId = identity.netId();
    game::Player* copy = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      net::NetworkClient* c = game::OyunNetworkManager::Of(client.scene())->client();
      net::NetworkIdentity* seen = c ? c->FindSpawned(netId) : nullptr;
      copy = seen ? seen->GetComponent<game::Player>() : nullptr;
      return copy && copy->Can.get() == can;
    }));
    return copy;
  }

  void Fire(game::Player& at) {
    gm()->MyShip->GetComponent<game::CannonFire>()->gulleYarat(&at.gameObject(), 0);
    for (int i = 0; i < 30; ++i) Round();
  }

  static game::GameManager* gm() { return game::GameManager::gm.get(); }
  game::CannonFire& cannon() { return *gm()->MyShip->GetComponent<game::CannonFire>(); }
  size_t Balls() { return client.scene().FindObjectsOfType<game::GulleHareket>().size(); }

  void Round() {
    server->Frame(testkit::World::kFrame);
    client.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      Round();
      if (done()) return true;
    }
    return false;
  }

  game::testing::FreshProcess fresh;
  engine::LogCapture log;
  std::unique_ptr<StandinServer> server;
  testkit::World client;
};

}  // namespace standin
