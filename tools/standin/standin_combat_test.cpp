#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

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
#include "sailing/hotbar.h"
#include "sailing/rockets.h"
#include "sailing/projectiles.h"
#include "scene/core.h"
#include "testing/game/connection_fixture.h"
#include "testing/world.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

// The client program's scene, signed in on a stand-in server whose ships
// start on a given map, and a second ship the server places beside it.
class StandinCombatTest : public testing::Test {
 protected:
  ~StandinCombatTest() override {
    game::ConnectionSettings::Reset();
    engine::Application::Reset();
  }

  void Start(uint8_t map) {
    Accounts accounts;
    ASSERT_FALSE(accounts.Add("captain", "sea salt"));
    server = std::make_unique<StandinServer>(std::move(accounts), Listen{"127.0.0.1", 0}, Listen{"127.0.0.1", 0}, map);
    ASSERT_TRUE(server->Start());
    app::Config config;
    config.connection.servers[0] = {"127.0.0.1", server->UdpPort(), game::TransportKind::Udp};
    config.connection.servers[1] = {"127.0.0.2", 1, game::TransportKind::Tcp};
    app::LoadClientScene(client.scene(), config);
    ASSERT_TRUE(RunUntil([] { return gm() && gm()->MyShip; }));
    auto& screen = *game::SignInScreen::Of(client.scene());
    screen.kullaniciaditext->SetText("captain");
    screen.sifretext->SetText("sea salt");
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

TEST_F(StandinCombatTest, AShotInReachHitsOnceAnIntervalAndIsAcknowledged) {
  Start(3);
  game::Player* mate = Target(40);
  ASSERT_NE(mate, nullptr);
  EXPECT_EQ(gm()->MyShip->transform().position(), (engine::Vector3{13500, 1500, 0})) << "map 3's own start point";
  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kCannonDamage);
  EXPECT_EQ(Balls(), 1u) << "every client is told of the ball";
  EXPECT_GT(cannon().sonsaldirilanzaman, 0) << "the shooter's acknowledgement";
  const float acknowledged = cannon().sonsaldirilanzaman;

  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kCannonDamage) << "too early";
  EXPECT_EQ(cannon().sonsaldirilanzaman, acknowledged);
  for (int i = 0; i < 6 * 60; ++i) Round();
  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - 2 * StandinServer::kCannonDamage) << "after the interval";
}

TEST_F(StandinCombatTest, NoHitOutOfReachAndNeverMoreThanIsLeft) {
  Start(3);
  game::Player* far = Target(StandinServer::kCannonRange + 20);
  game::Player* weak = Target(20, 300);
  ASSERT_TRUE(far && weak);
  Fire(*far);
  EXPECT_EQ(far->Can.get(), StandinServer::kHealth);
  EXPECT_EQ(Balls(), 0u);
  Fire(*weak);
  EXPECT_EQ(weak->Can.get(), 0) << "the damage is capped at what the ship has left";
}

TEST_F(StandinCombatTest, OnMapOneNoPlayerCanBeAttacked) {
  Start(1);
  game::Player* mate = Target(40);
  ASSERT_NE(mate, nullptr);
  cannon().Saldir(true);
  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth);
  EXPECT_FALSE(gm()->MyShip->saldiridurumu) << "the warning stops the attack";
  const auto& logbook = *gm()->GetComponent<game::Logbook>();
  EXPECT_NE(logbook.SonOlaylarText->text.find("pirate laws"), std::string::npos) << logbook.SonOlaylarText->text;
}

// The consumables: the amounts arrive with the sign-in, a use takes one and
// is confirmed once per cooldown, and a rocket hits as the cannon does.
TEST_F(StandinCombatTest, ConsumablesAreCountedAndConfirmedOncePerCooldown) {
  Start(3);
  game::Player* mate = Target(40);
  ASSERT_NE(mate, nullptr);
  game::HotbarScreens& hotbar = *game::HotbarScreens::Of(*gm());
  auto amount = [&](int m) { return hotbar.shownAmounts.size() > 16 ? hotbar.shownAmounts[static_cast<size_t>(m)] : ""; };
  ASSERT_TRUE(RunUntil([&] { return amount(6) == "3"; })) << "the sign-in's rebuild asks for the amounts";
  EXPECT_EQ(amount(8), "5");

  game::CanBas(*gm());
  ASSERT_TRUE(RunUntil([&] { return amount(6) == "2"; }));
  EXPECT_TRUE(gm()->isSkillCollDown[0]);
  game::CanBas(*gm());
  for (int i = 0; i < 30; ++i) Round();
  EXPECT_EQ(amount(6), "2") << "a second heal within its cooldown is refused";

  gm()->SelectShip(&mate->gameObject());
  game::RoketAt(*gm());
  ASSERT_TRUE(RunUntil([&] { return amount(8) == "4"; }));
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kRocketDamage);
  EXPECT_EQ(client.scene().FindObjectsOfType<game::RoketKontrolYeni>().size(), 1u);
  EXPECT_TRUE(gm()->isSkillCollDown[2]);
  EXPECT_GT(gm()->MyShip->sonroketatilanzaman, 0);

  game::ElmosFireAt(*gm());
  ASSERT_TRUE(RunUntil([&] { return amount(15) == "1"; }));
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kRocketDamage - StandinServer::kElmosFireDamage);

  game::MalzemelerMenusuAc(*gm(), 2);
  ASSERT_TRUE(RunUntil([&] { return hotbar.malzemelerCanvas->activeSelf(); }));
  EXPECT_EQ(hotbar.malzemelerItemlerButon[2].TopMikatar->text, "Quantity: 4") << "the rockets left";
}

}  // namespace
}  // namespace standin
