#include "account/network_manager.h"

#include <gtest/gtest.h>

#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

// A server that never answers: connection attempts are counted and never
// complete, as with a host that drops every packet.
class SilentHost final : public net::Transport {
 public:
  SilentHost() : net::Transport(0) {}
  std::string_view Name() const override { return "silent"; }
  void ClientConnect(std::string_view) override { attempts.push_back(now ? now() : 0); }
  bool ClientConnected() const override { return false; }
  void ClientSend(std::span<const uint8_t>) override {}
  void ClientDisconnect() override {}
  bool ServerStart() override { return false; }
  bool ServerActive() const override { return false; }
  void ServerSend(net::ConnectionId, std::span<const uint8_t>) override {}
  void ServerDisconnect(net::ConnectionId) override {}
  void ServerStop() override {}
  void Poll() override {}

  std::function<double()> now;
  std::vector<double> attempts;
};

class OyunNetworkManagerTest : public ConnectionTest {
 protected:
  void SignedIn() {
    Join();
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
  }
  size_t ServerConnections() { return script.server().Connections().size(); }
};

TEST_F(OyunNetworkManagerTest, ConnectsAtStartAndSignsInOnlyWhenAsked) {
  EXPECT_FALSE(manager->clientActive());
  Join();
  EXPECT_TRUE(manager->otomatikBaglantiAktif);
  EXPECT_TRUE(manager->baglantiKontrolCoroutine);
  RunFor(2);
  EXPECT_TRUE(heard.empty());
  SignIn("kaptan", "parola");
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard[0].userName, "kaptan");
  EXPECT_EQ(heard[0].password, "parola");
  EXPECT_EQ(heard[0].version, 14);
  EXPECT_EQ(heard[0].device, "device-1");
  EXPECT_EQ(heard[0].model, "model-1");
  EXPECT_EQ(heard[0].type, "Handheld");
}

TEST_F(OyunNetworkManagerTest, SignInPressedBeforeTheConnectionGoesOutAQuarterSecondAfterTheShip) {
  SignIn();
  EXPECT_FALSE(manager->KullaniciGirisKomutunuGonder());
  double shipAt = -1;
  ASSERT_TRUE(RunUntil([&] {
    if (shipAt < 0 && LocalShip()) shipAt = client.clock().Now();
    return !heard.empty();
  }));
  RunFor(2);
  ASSERT_EQ(heard.size(), 1u);
  // The server hears it in its next frame.
  EXPECT_GE(heard[0].clientRealTime, shipAt + 0.25 - 1e-6);
  EXPECT_LE(heard[0].clientRealTime, shipAt + 0.25 + 3 * testkit::World::kFrame);
}

// Between the connection and the ship's arrival there is no ship to send it
// on, and no next connection would come to send it.
TEST_F(OyunNetworkManagerTest, SignInPressedBeforeTheShipArrivesGoesOutWhenItDoes) {
  ASSERT_TRUE(RunUntil([&] { return Connected(); }));
  ASSERT_EQ(LocalShip(), nullptr);
  SignIn();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  RunFor(2);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(OyunNetworkManagerTest, SilenceOfTenSecondsReconnectsAndSignsInAgain) {
  SignedIn();
  script.FallSilent();
  const double lastMessage = manager->client()->lastMessageTime();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }, 20));
  const double silence = client.time().timeAsDouble() - lastMessage;
  EXPECT_GE(silence, 10 - 1e-6);
  EXPECT_LE(silence, 10.5 + 2 * testkit::World::kFrame);
  // The loop begins by stopping the client.
  EXPECT_FALSE(manager->clientActive());
  script.FallSilent(false);
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard[1].userName, "kaptan");
  EXPECT_EQ(heard[1].password, "parola");
  EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
  EXPECT_FALSE(manager->yenidenBaglanmaCoroutine);
}

TEST_F(OyunNetworkManagerTest, ReturnFromTheBackground) {
  struct Case {
    double away;
    bool reconnects;
  };
  for (const Case c : {Case{2.9, false}, Case{3.0, true}}) {
    SCOPED_TRACE(c.away);
    SignedIn();
    const size_t before = heard.size();
    client.scene().ApplicationPause(true);
    client.AdvanceReal(c.away);
    client.scene().ApplicationPause(false);
    EXPECT_EQ(manager->yenidenBaglanmaCalisiyor, c.reconnects);
    RunFor(3);
    EXPECT_TRUE(Connected());
    // A reconnect renews a connection that looked up, and signs in again.
    EXPECT_EQ(heard.size(), before + (c.reconnects ? 1 : 0));
    heard.clear();
  }
}

TEST_F(OyunNetworkManagerTest, ReturnFromTheBackgroundDuringAReconnectStartsNoSecondLoop) {
  SignedIn();
  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }));
  const engine::Coroutine loop = manager->yenidenBaglanmaCoroutine;
  client.scene().ApplicationPause(true);
  client.AdvanceReal(5);
  client.scene().ApplicationPause(false);
  EXPECT_EQ(manager->yenidenBaglanmaCoroutine, loop);
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  RunFor(3);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(OyunNetworkManagerTest, UnreachableServerIsTriedWithoutEndByOneLoop) {
  auto host = std::make_unique<SilentHost>();
  SilentHost& silent = *host;
  silent.now = [&] { return client.clock().Now(); };
  manager->SetTransport(std::move(host));
  client.Step();
  ASSERT_EQ(silent.attempts.size(), 1u);
  // The first attempt never completes; a return from the background renews it.
  client.scene().ApplicationPause(true);
  client.AdvanceReal(3);
  client.scene().ApplicationPause(false);
  client.RunFor(120);
  ASSERT_GE(silent.attempts.size(), 12u);
  for (size_t i = 2; i < silent.attempts.size(); ++i) {
    // 1 s before each attempt, 8 s waiting for it, a frame for the stop.
    const double gap = silent.attempts[i] - silent.attempts[i - 1];
    EXPECT_GE(gap, 9.0 - 1e-6) << i;
    EXPECT_LE(gap, 9.0 + 4 * testkit::World::kFrame) << i;
  }
  EXPECT_TRUE(manager->yenidenBaglanmaCalisiyor);
}

TEST_F(OyunNetworkManagerTest, LogoutDuringAReconnectThenConnectAndLoseItAgain) {
  SignedIn();
  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }));
  manager->BilerekCikisYap();
  EXPECT_FALSE(manager->clientActive());
  EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
  EXPECT_FALSE(manager->baglantiKontrolCoroutine);
  EXPECT_FALSE(manager->girisBilgileriKayitli);
  EXPECT_TRUE(manager->kayitliKullaniciAdi.empty());
  EXPECT_TRUE(manager->kayitliSifre.empty());
  RunFor(15);
  EXPECT_FALSE(manager->clientActive());
  EXPECT_EQ(ServerConnections(), 0u);

  manager->OyunaBaglan();
  Join();
  EXPECT_TRUE(manager->baglantiKontrolCoroutine);
  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }));
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr && !manager->yenidenBaglanmaCalisiyor; }));
  // Logged out: nothing to sign in with.
  RunFor(2);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(OyunNetworkManagerTest, GrantedQuitStartsNoReconnectAndQuitsWithinThreeSeconds) {
  struct Case {
    const char* what;
    bool serverDrops;
    double quitsBy;
  };
  for (const Case c : {Case{"server closes the connection", true, 0.5}, Case{"server keeps it open", false, 3.0}}) {
    SCOPED_TRACE(c.what);
    engine::Application::Reset();
    SignedIn();
    manager->BilerekCikisaHazirla();
    const double grantedAt = client.clock().Now();
    manager->BaglantininKapanmasiniBekleVeOyunuKapat();
    const engine::Coroutine closing = manager->oyunuKapatCoroutine;
    manager->BaglantininKapanmasiniBekleVeOyunuKapat();
    EXPECT_EQ(manager->oyunuKapatCoroutine, closing) << "a second grant starts no second wait";
    if (c.serverDrops) script.Drop();
    ASSERT_TRUE(RunUntil([] { return engine::Application::QuitRequested(); }, 5));
    EXPECT_LE(client.clock().Now() - grantedAt, c.quitsBy + 2 * testkit::World::kFrame);
    if (!c.serverDrops) {
      EXPECT_GE(client.clock().Now() - grantedAt, 3.0 - 1e-6);
    }
    EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
    RunFor(3);
    EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
    EXPECT_EQ(heard.size(), 1u);
    // Ready for the next case: a fresh start.
    manager->Start();
    heard.clear();
  }
}

TEST_F(OyunNetworkManagerTest, AccountOpenedOnAnotherDeviceReturnsToTheLoginScreen) {
  SignedIn();
  GameManager& gm = *GameManager::gm;
  gm.logincanvas->SetActive(false);
  gm.oyunicicanvas->SetActive(true);
  script.Reply<&ShipSignIn::TargetHesapBaskaCihazdanAcildi>(*script.Ship<Player>(), script.Connection());
  ASSERT_TRUE(RunUntil([&] { return manager->baskaCihazdanAtildi; }));
  EXPECT_TRUE(gm.logincanvas->activeSelf());
  EXPECT_FALSE(gm.oyunicicanvas->activeSelf());
  EXPECT_EQ(SignInScreen::Of(client.scene())->kullanicilogintext->text, "Welcome");
  EXPECT_FALSE(gm.MyShip);
  EXPECT_FALSE(manager->girisBilgileriKayitli);
  EXPECT_TRUE(manager->kayitliSifre.empty());

  // The server closes the old device's connection; it comes back by itself
  // and waits at the login screen.
  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }));
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr && !manager->yenidenBaglanmaCalisiyor; }));
  RunFor(2);
  EXPECT_EQ(heard.size(), 1u);

  // Signing in by hand sends at once, and later reconnects sign in again.
  SignIn("kaptan", "parola");
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 0.1));
  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
}

TEST_F(OyunNetworkManagerTest, ApplicationQuitEndsEverythingWithoutAReconnect) {
  SignedIn();
  client.scene().ApplicationQuit();
  EXPECT_TRUE(manager->uygulamaKapatiliyor);
  EXPECT_TRUE(manager->bilerekCikisYapildi);
  EXPECT_FALSE(manager->otomatikBaglantiAktif);
  EXPECT_FALSE(manager->clientActive());
  RunFor(3);
  EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
  EXPECT_EQ(ServerConnections(), 0u);
}

}  // namespace
}  // namespace game::testing
