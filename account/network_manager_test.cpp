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

// Reliable UDP to a server that is not listening yet: the attempt hears
// nothing and resends with the transport's own back-off (0.5, 1.5, 3.5 ...
// s after it began, on the test's clock) for as long as it is left running,
// and connects at the first resend after the server is up. Over TCP the
// memory transport itself refuses the attempt at once, as a closed port does.
class UnansweredUdp final : public net::Transport {
 public:
  UnansweredUdp(std::shared_ptr<net::MemoryHub> hub, std::function<bool()> listening, std::function<double()> now)
      : net::Transport(0), inner_(std::move(hub)), listening_(std::move(listening)), now_(std::move(now)) {
    inner_.SetClientCallbacks({[this] { ReportClientConnected(); },
                               [this](std::span<const uint8_t> frame) { ReportClientData(frame); },
                               [this] { ReportClientDisconnected(); }});
  }
  std::string_view Name() const override { return "UDP"; }
  void ClientConnect(std::string_view address) override {
    ClientDisconnect();
    address_ = address;
    begun_ = now_();
    nextResend_ = 0.5;
    pending_ = true;
    TryNow();
  }
  bool ClientConnected() const override { return inner_.ClientConnected(); }
  void ClientSend(std::span<const uint8_t> frame) override { inner_.ClientSend(frame); }
  void ClientDisconnect() override {
    pending_ = false;
    inner_.ClientDisconnect();
  }
  bool ServerStart() override { return false; }
  bool ServerActive() const override { return false; }
  void ServerSend(net::ConnectionId, std::span<const uint8_t>) override {}
  void ServerDisconnect(net::ConnectionId) override {}
  void ServerStop() override {}
  void Poll() override {
    if (pending_ && now_() - begun_ + 1e-9 >= nextResend_) {
      nextResend_ = nextResend_ * 2 + 0.5;
      TryNow();
    }
    inner_.Poll();
  }

 private:
  void TryNow() {
    if (!listening_()) return;
    pending_ = false;
    inner_.ClientConnect(address_);
  }

  net::MemoryTransport inner_;
  std::function<bool()> listening_;
  std::function<double()> now_;
  std::string address_;
  double begun_ = 0;
  double nextResend_ = 0;
  bool pending_ = false;
};

class OyunNetworkManagerTest : public ConnectionTest {
 protected:
  void SignedIn() {
    Join();
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
  }
  size_t ServerConnections() { return script.server().Connections().size(); }
  SilentHost& UseSilentHost() {
    auto host = std::make_unique<SilentHost>();
    SilentHost& silent = *host;
    silent.now = [this] { return client.clock().Now(); };
    manager->SetTransport(std::move(host));
    return silent;
  }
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
  SilentHost& silent = UseSilentHost();
  client.Step();
  ASSERT_EQ(silent.attempts.size(), 1u);
  client.RunFor(120);
  ASSERT_GE(silent.attempts.size(), 12u);
  // The launch attempt is handed to the loop by the watchdog's next look
  // after 8 s.
  EXPECT_GE(silent.attempts[1] - silent.attempts[0], 9.0 - 1e-6);
  EXPECT_LE(silent.attempts[1] - silent.attempts[0], 9.5 + 4 * testkit::World::kFrame);
  for (size_t i = 2; i < silent.attempts.size(); ++i) {
    // 1 s before each attempt, 8 s waiting for it, a frame for the stop.
    const double gap = silent.attempts[i] - silent.attempts[i - 1];
    EXPECT_GE(gap, 9.0 - 1e-6) << i;
    EXPECT_LE(gap, 9.0 + 4 * testkit::World::kFrame) << i;
  }
  EXPECT_TRUE(manager->yenidenBaglanmaCalisiyor);
}

// The server is down when the client launches, or when the player signs in
// again after a logout, and comes up 16 s later. The attempt under way is
// handed to the reconnect loop after 8 s, so the server is reached within one
// of the loop's rounds (1 s wait, up to 8 s of trying) of coming up; left to
// the transport's back-off, the next resend would come only at 31.5 s.
class ServerDownTest : public OyunNetworkManagerTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ServerDownTest, ReachesAServerThatComesUpLaterWithinTheLoopsFixedWaits) {
  const std::string overTransport = std::get<0>(GetParam());
  const bool afterLogout = std::string(std::get<1>(GetParam())) == "after a logout";
  if (overTransport == "udp") {
    manager->SetTransport(std::make_unique<UnansweredUdp>(
        hub, [&] { return script.server().active(); }, [&] { return client.clock().Now(); }));
  }
  if (afterLogout) {
    SignedIn();
    manager->BilerekCikisYap();
    RunFor(1);
  }
  script.server().Stop();
  if (afterLogout) {
    manager->OyunaBaglan();
    SignIn();
  }
  RunFor(16);
  EXPECT_FALSE(Connected());
  ASSERT_TRUE(script.Start());
  const double upAt = client.clock().Now();
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }, 40));
  const double late = client.clock().Now() - upAt;
  EXPECT_LE(late, manager->sunucuTekrarDenemeSuresi + manager->baglanmaDenemeSuresi + 0.5 + 4 * testkit::World::kFrame);
  if (afterLogout) {
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 1));
    EXPECT_EQ(heard[1].userName, "kaptan");
  }
}

INSTANTIATE_TEST_SUITE_P(
    LaunchOrSignIn, ServerDownTest,
    ::testing::Combine(::testing::Values("udp", "tcp"), ::testing::Values("at launch", "after a logout")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param)) + (std::string(std::get<1>(info.param)) == "at launch" ? "AtLaunch" : "AfterALogout");
    });

// Something else starts the client while the loop waits before its next
// attempt: the loop does not launch over it, but begins its round again,
// stopping that client and waiting its full second first.
TEST_F(OyunNetworkManagerTest, LoopDoesNotLaunchOverAClientSomethingElseStarted) {
  SilentHost& silent = UseSilentHost();
  client.Step();
  while (silent.attempts.size() < 2 && client.clock().Now() < 20) client.Step();
  ASSERT_EQ(silent.attempts.size(), 2u);
  // 8 s for the attempt, then the second's wait before the next.
  const double loopAttempt = silent.attempts[1];
  while (client.clock().Now() < loopAttempt + 8.5) client.Step();
  ASSERT_TRUE(manager->yenidenBaglanmaCalisiyor);
  ASSERT_FALSE(manager->clientActive());
  manager->StartClient();
  ASSERT_EQ(silent.attempts.size(), 3u);
  client.RunFor(3);
  ASSERT_GE(silent.attempts.size(), 4u);
  // What was left of the wait, then a whole new one.
  const double gap = silent.attempts[3] - silent.attempts[2];
  EXPECT_GE(gap, 1.5 - 1e-6);
  EXPECT_LE(gap, 1.5 + 6 * testkit::World::kFrame);
}

// The account is opened elsewhere while a reconnect waits for its next
// attempt: the loop ends there, and only the player's own sign-in connects.
TEST_F(OyunNetworkManagerTest, AccountOpenedOnAnotherDeviceStopsAReconnectUnderWay) {
  SignedIn();
  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }));
  ASSERT_FALSE(manager->clientActive());
  manager->BaskaCihazdanGirisNedeniyleAtildim();
  EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
  EXPECT_FALSE(manager->yenidenBaglanmaCoroutine);
  RunFor(3);
  EXPECT_FALSE(manager->clientActive()) << "the ended loop launches nothing";
  EXPECT_EQ(ServerConnections(), 0u);
  manager->OyunaBaglan();
  SignIn();
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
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
