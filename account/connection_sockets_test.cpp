// The client against scripted servers over real loopback sockets: entry 0
// over reliable UDP, entry 1 over TCP, as the configuration names them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "account/connection_settings.h"
#include "account/quit_logout.h"
#include "account/server_choice.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "net/multiplex_transport.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kReviewAccount = "inceleme";

// Runs the client and two scripted servers in one thread over real sockets. Nothing moves unless
// Frame is called, so every wait in these tests goes through RunUntil or RunFor.
class SocketsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The servers start first because their ports are read for the settings, and the settings are
    // in force before the client loads, since it connects from them without being told to. A
    // failed start ends the test here, before its body runs.
    ASSERT_TRUE(udp.Start());
    ASSERT_TRUE(tcp.Start());
    ConnectionSettings settings;
    settings.servers[0] = {"127.0.0.1", udp.Port(), TransportKind::Udp};
    settings.servers[1] = {"127.0.0.2", tcp.Port(), TransportKind::Tcp};
    settings.reviewAccount = kReviewAccount;
    ConnectionSettings::Set(settings);
    client.Load(BuildClientWorld);
    manager = OyunNetworkManager::Of(client.scene());
    choice = client.scene().Find("IOSicinAyarlar")->GetComponent<IOSicinAyarlar>();
    screen = SignInScreen::Of(client.scene());
    gm = GameManager::gm.get();
  }
  void TearDown() override {
    ConnectionSettings::Reset();
    // A test that quits leaves the quit request set in the process; the next test must not begin
    // with it.
    engine::Application::Reset();
  }

  // Both servers and the client in turn; the kernel gets a millisecond to
  // move the bytes between rounds.
  void Frame() {
    udp.Frame();
    tcp.Frame();
    client.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Counts frames, sixty to the second, so the default of 20 s is 1200 rounds. The condition is
  // tested after each round, which means that at least one frame runs even if it already holds.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < seconds * 60; ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) Frame();
  }
  // Null while there is no client or the client has no player yet, which includes the time between
  // two connections. Callers test it before using the ship.
  Player* LocalShip() const {
    auto* identity = manager->client() ? manager->client()->localPlayer() : nullptr;
    return identity ? identity->GetComponent<Player>() : nullptr;
  }
  SignInServer& On(int entry) { return entry == 0 ? onUdp : onTcp; }
  // The name of the transport that is tried first tells which entry is chosen. It is empty if the
  // manager's transport is not a multiplexer or has no first slot.
  std::string FirstSlotName() const {
    auto* slots = dynamic_cast<net::MultiplexTransport*>(&manager->transport());
    return slots && slots->First() ? std::string(slots->First()->Name()) : "";
  }
  // Invokes the click handlers directly, so a button's interactable state is not consulted here.
  void Press(const char* path) { client.scene().Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
  void SignInThroughTheForm(const std::string& user, const std::string& password) {
    screen->kullaniciaditext->SetText(user);
    screen->sifretext->SetText(password);
    Press("LoginCanvas/LoginPlace/GirisYapButon");
  }
  std::string Status() const { return screen->kullanicilogintext->text; }

  // The order of the members matters: they are built from top to bottom and destroyed in reverse.
  // The sign-in servers refer to the scripted servers and read the client's clock, so they come
  // after all three.
  FreshProcess fresh;
  testkit::ScriptedServer udp{std::make_unique<net::UdpTransport>(), BuildServerWorld};
  testkit::ScriptedServer tcp{std::make_unique<net::TcpTransport>(), BuildServerWorld};
  testkit::World client;
  SignInServer onUdp{udp, [this] { return client.clock().Now(); }};
  SignInServer onTcp{tcp, [this] { return client.clock().Now(); }};
  OyunNetworkManager* manager = nullptr;
  IOSicinAyarlar* choice = nullptr;
  SignInScreen* screen = nullptr;
  GameManager* gm = nullptr;
  engine::LogCapture log;
};

class SignInOverSocketsTest : public SocketsTest, public ::testing::WithParamInterface<int> {};

// One path for both transports: three refusals, the version warning, then success. The form is
// filled in anew for every attempt on the same connection.
TEST_P(SignInOverSocketsTest, FailuresVersionWarningAndSuccess) {
  const int entry = GetParam();
  SignInServer& server = On(entry);
  if (entry == 1) choice->ServerDegistir(1);
  EXPECT_EQ(FirstSlotName(), entry == 0 ? "UDP" : "TCP");
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));

  struct Case {
    const char* sent;
    const char* shown;
  };
  const Case failures[] = {{"1", "You entered an incorrect username or password"},
                           {"2", "You cannot log in to two accounts at the same time."},
                           {"7", "7"}};
  for (const Case& c : failures) {
    server.answer = [&](ShipSignIn& ship) { server.Refuse(ship, c.sent); };
    SignInThroughTheForm("kaptan", "yanlis");
    ASSERT_TRUE(RunUntil([&] { return Status() == c.shown; })) << c.sent << " shows " << Status();
    RunFor(0.6);
  }
  server.answer = [&](ShipSignIn& ship) {
    udp.Reply<&ShipSignIn::VersiyonUyarisiDondur>(*ship.player());
  };
  if (entry == 1) {
    // The warning must be sent by the server that holds the connection, so for the TCP entry the
    // answer set just above is replaced before anyone signs in.
    server.answer = [&](ShipSignIn& ship) { tcp.Reply<&ShipSignIn::VersiyonUyarisiDondur>(*ship.player()); };
  }
  SignInThroughTheForm("kaptan", "parola");
  ASSERT_TRUE(RunUntil([&] { return Status() == "Not current version"; }));
  RunFor(0.6);

  // Drops what the failed attempts recorded, so that the ten names awaited below belong to the
  // accepted sign-in alone. The first is the sign-in itself, the other nine are what the client
  // asks for once it is in.
  server.requests.clear();
  server.answer = [&](ShipSignIn& ship) { server.Accept(ship); };
  SignInThroughTheForm("kaptan", "parola");
  ASSERT_TRUE(RunUntil([&] { return server.requests.size() == 10; }));
  EXPECT_EQ(server.requests,
            (std::vector<std::string>{"KullaniciGiris", "MiniMapFiloGuncelle", "KlanDiplomasiOyuncuyaEkleSql",
                                      "KaraListeGosterSql", "DailyLoginKontrolSunucu", "HotbarVerileriniCekSQL",
                                      "AltinVeElmasimiziGuncelleSQL", "EtkinlikVarmiKontrolEtSQL",
                                      "OyunucununEnvarterVerileriniSunucudaGuncelleSQL",
                                      "YardimciKaptanBilgiGosterSQL"}));
  EXPECT_TRUE(gm->oyunicicanvas->activeSelf());
  EXPECT_FALSE(gm->logincanvas->activeSelf());
  // The entry that was not chosen must not have heard a sign-in.
  EXPECT_TRUE(On(1 - entry).heard.empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, SignInOverSocketsTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "udp" : "tcp"; });

// Neither server is up at launch; the chosen one comes up 12 s later and is
// reached within one round of the reconnect loop, over the real transport.
class ServerComesUpLaterTest : public SocketsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ServerComesUpLaterTest, LaunchReachesItWithinTheLoopsFixedWaits) {
  const int entry = GetParam();
  // The ports are noted before the servers stop. The client's settings already name them, so a
  // server that came back on another port would never be found.
  const uint16_t ports[] = {udp.Port(), tcp.Port()};
  udp.server().Stop();
  tcp.server().Stop();
  if (entry == 1) choice->ServerDegistir(1);
  auto* slots = dynamic_cast<net::MultiplexTransport*>(&manager->transport());
  // With the TCP entry chosen the first slot is no UdpTransport, the cast gives null and the check
  // is skipped.
  if (auto* launch = dynamic_cast<net::UdpTransport*>(slots->First())) {
    EXPECT_EQ(launch->TimeoutMs(), net::UdpTransport::kDefaultTimeoutMs) << "the long time-out is a switch's only";
  }
  RunFor(12);
  EXPECT_FALSE(LocalShip());
  ASSERT_TRUE((entry == 0 ? udp : tcp).Start(ports[entry]));
  const double upAt = client.clock().Now();
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));
  // The worst case is a server that comes up just after an attempt has begun: that attempt has to
  // run out, then the pause before the next one has to pass. The half second and the four frames
  // leave room for the connection itself.
  EXPECT_LE(client.clock().Now() - upAt,
            manager->sunucuTekrarDenemeSuresi + manager->baglanmaDenemeSuresi + 0.5 + 4 * testkit::World::kFrame);
}

INSTANTIATE_TEST_SUITE_P(Entries, ServerComesUpLaterTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "udp" : "tcp"; });

// Entry 0 is already in use and entry 5 does not exist; both calls must leave the connection
// alone.
TEST_F(SocketsTest, SelectingTheServerInUseKeepsTheConnection) {
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));
  int disconnects = 0;
  // Counted on the server, so a drop followed by a quick reconnect would show up too, although the
  // client would look connected at the end.
  udp.server().onDisconnected = [&](net::NetworkConnection&) { ++disconnects; };
  choice->ServerDegistir(0);
  choice->ServerDegistir(5);
  RunFor(1);
  EXPECT_EQ(disconnects, 0);
  EXPECT_TRUE(manager->client()->isConnected());
  EXPECT_EQ(FirstSlotName(), "UDP");
}

// Leaving the name field with the review account in it is enough: the client switches to entry 1
// and signs in there, with no button pressed.
TEST_F(SocketsTest, ReviewAccountSignsInOnTheAlternateServer) {
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));
  onTcp.answer = [&](ShipSignIn& ship) { onTcp.Accept(ship); };
  engine::InputField& field = *screen->kullaniciaditext;
  // Another name changes nothing.
  field.ActivateInputField();
  field.SetText("kaptan");
  field.DeactivateInputField();
  RunFor(2);
  EXPECT_EQ(FirstSlotName(), "UDP");
  EXPECT_TRUE(screen->purchasePlace->activeSelf());

  // The password has to be there before the name is finished, because ending that edit starts the
  // switch and the password goes out with the sign-in.
  screen->sifretext->SetText("parola");
  field.ActivateInputField();
  field.SetText(kReviewAccount);
  field.DeactivateInputField();
  // No frame has run since the edit ended, so the switch happens within the call; only the
  // connection and the sign-in take time.
  EXPECT_EQ(FirstSlotName(), "TCP");
  ASSERT_TRUE(RunUntil([&] { return !onTcp.heard.empty(); }));
  EXPECT_EQ(onTcp.heard[0].userName, kReviewAccount);
  EXPECT_EQ(onTcp.heard[0].password, "parola");
  EXPECT_FALSE(screen->purchasePlace->activeSelf());
  EXPECT_FALSE(screen->codePlace->activeSelf());
  EXPECT_TRUE(onUdp.heard.empty());
  ASSERT_TRUE(RunUntil([&] { return gm->oyunicicanvas->activeSelf(); }));
}

// The setting is emptied in a copy of the current ones, which keeps the server entries. An empty
// name equals the empty setting, yet it must not count as a match, and the name used in the other
// tests is now an ordinary one.
TEST_F(SocketsTest, ReviewAccountNotConfiguredNeverTriggers) {
  ConnectionSettings settings = ConnectionSettings::Current();
  settings.reviewAccount.clear();
  ConnectionSettings::Set(settings);
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));
  for (const char* typed : {"", kReviewAccount}) {
    screen->kullaniciaditext->ActivateInputField();
    screen->kullaniciaditext->SetText(typed);
    screen->kullaniciaditext->DeactivateInputField();
    screen->GirisYap();
  }
  RunFor(3);
  EXPECT_EQ(FirstSlotName(), "UDP");
  EXPECT_TRUE(screen->purchasePlace->activeSelf());
  EXPECT_TRUE(onTcp.heard.empty());
}

// From the login form to the quit: sign in over UDP, survive the server
// falling silent, switch to the TCP entry and back, log out, sign in again
// and quit through the server's countdown.
TEST_F(SocketsTest, ThroughAWholeSession) {
  onUdp.answer = [&](ShipSignIn& ship) { onUdp.Accept(ship); };
  onTcp.answer = [&](ShipSignIn& ship) { onTcp.Accept(ship); };
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));
  SignInThroughTheForm("kaptan", "parola");
  ASSERT_TRUE(RunUntil([&] { return LocalShip()->GirisYapildi; }));
  EXPECT_TRUE(gm->oyunicicanvas->activeSelf());
  EXPECT_FALSE(gm->logincanvas->activeSelf());
  EXPECT_EQ(gm->maincamera->transform().parent(), &LocalShip()->transform());

  // The server stays up but stops answering, so the client has to notice the loss through its
  // time-out.
  udp.FallSilent();
  ASSERT_TRUE(RunUntil([&] { return manager->yenidenBaglanmaCalisiyor; }, 12));
  udp.FallSilent(false);
  // The second sign-in comes from the client itself; the form is not touched again.
  ASSERT_TRUE(RunUntil([&] { return onUdp.heard.size() == 2 && LocalShip() && LocalShip()->GirisYapildi; }));
  EXPECT_TRUE(gm->oyunicicanvas->activeSelf()) << "a reconnect keeps the game screen";
  ASSERT_TRUE(gm->maincamera) << "the camera outlives the ship it followed";
  EXPECT_EQ(gm->maincamera->transform().parent(), &LocalShip()->transform());

  choice->ServerDegistir(1);
  ASSERT_TRUE(RunUntil([&] { return onTcp.heard.size() == 1 && LocalShip() && LocalShip()->GirisYapildi; }));
  EXPECT_EQ(onTcp.heard[0].userName, "kaptan");
  EXPECT_EQ(FirstSlotName(), "TCP");

  // Each switch ends in a new sign-in on the server chosen. The UDP server is therefore at its
  // third: the form, the reconnect and this return.
  choice->ServerDegistir(0);
  ASSERT_TRUE(RunUntil([&] { return onUdp.heard.size() == 3 && LocalShip() && LocalShip()->GirisYapildi; }));
  auto* slots = dynamic_cast<net::MultiplexTransport*>(&manager->transport());
  // 3000000 ms is 50 minutes. A switch back to UDP sets this time-out, whereas the launch keeps
  // the transport's default.
  EXPECT_EQ(dynamic_cast<net::UdpTransport*>(slots->First())->TimeoutMs(), 3000000u);

  Press("OyunIciCanvas/CikisYapButon");
  EXPECT_TRUE(gm->logincanvas->activeSelf());
  EXPECT_FALSE(gm->oyunicicanvas->activeSelf());
  // Gives a reconnect time to happen. After a deliberate logout there must be none, so the count
  // of sign-ins stays at three and the client has to be started by hand below.
  RunFor(3);
  EXPECT_FALSE(manager->clientActive());
  EXPECT_EQ(udp.Connection(), nullptr);
  EXPECT_EQ(onUdp.heard.size(), 3u);

  manager->OyunaBaglan();
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));
  SignInThroughTheForm("kaptan", "parola");
  ASSERT_TRUE(RunUntil([&] { return LocalShip()->GirisYapildi; }));

  udp.Answer<&ShipQuit::OyundanCikmaKontrol>([&](net::NetworkConnection&, ShipQuit& ship) {
    onUdp.requests.push_back("OyundanCikmaKontrol");
    udp.Reply<&ShipQuit::OyundanCikmaSayacDonus>(*ship.GetComponent<Player>());
  });
  Press("OyunIciCanvas/OyunuKapatButon");
  // The panel, the flag and the ban on moving are set by the press itself, before the server has
  // answered; the countdown text needs the reply.
  EXPECT_TRUE(gm->oyunuKapatArayuzObje->activeSelf());
  EXPECT_TRUE(gm->oyundancikmaistegigonderildi);
  EXPECT_TRUE(LocalShip()->HareketEtmekYasak);
  ASSERT_TRUE(RunUntil([&] { return gm->OyundanCikmaSayacText->text == "15"; }));
  EXPECT_EQ(gm->oyundancikmakalansure, 15);

  // The server closes the connection when the client confirms. The last check of the test shows
  // that the client does not take this for a loss and start reconnecting.
  udp.Answer<&ShipQuit::OyuncuOyunuKapatmaDonusSunucuya>([&](net::NetworkConnection& from, ShipQuit&) {
    onUdp.requests.push_back("OyuncuOyunuKapatmaDonusSunucuya");
    udp.server().Disconnect(from);
  });
  RunFor(15);
  // The countdown alone does not end the program: the server grants the quit after the 15 s, and
  // the client has to ask for the quit within 3 s of that.
  udp.Reply<&ShipQuit::OyuncununOyununuKapatDonus>(*udp.Ship<Player>());
  const double grantedAt = client.clock().Now();
  ASSERT_TRUE(RunUntil([] { return engine::Application::QuitRequested(); }, 5));
  EXPECT_LE(client.clock().Now() - grantedAt, 3.0 + 2 * testkit::World::kFrame);
  EXPECT_EQ(onUdp.requests.back(), "OyuncuOyunuKapatmaDonusSunucuya");
  EXPECT_FALSE(manager->yenidenBaglanmaCalisiyor);
}

}  // namespace
}  // namespace game::testing
