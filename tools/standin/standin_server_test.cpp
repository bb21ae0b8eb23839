#include "tools/standin/standin_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/client_scene.h"
#include "core/client_prefs.h"
#include "account/connection_settings.h"
#include "core/game_manager.h"
#include "account/network_manager.h"
#include "core/player.h"
#include "fleets/fleets.h"
#include "core/remote_call_classes.h"
#include "account/quit_logout.h"
#include "account/sign_in.h"
#include "sailing/click_to_move.h"
#include "social/chat_calls.h"
#include "social/chat_controller.h"
#include "core/localisation.h"
#include "engine/rich_text.h"
#include "scene/sailing.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "core/logbook.h"
#include "economy/auction.h"
#include "economy/country_ships.h"
#include "economy/gift_codes.h"
#include "economy/premium_market.h"
#include "economy/wallet.h"
#include "sailing/hotbar.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "ship/equipment_item.h"
#include "ship/inventory_screen.h"
#include "ship/ship_inventory.h"
#include "testing/world.h"

namespace standin {
namespace {

// Calls registered and the application as at launch, before any world.
struct FreshProcess {
  // Members are initialised in the order they are declared, so the reset and the registration have
  // run before the preferences below are made.
  bool ready = [] {
    engine::Application::Reset();
    game::RegisterRemoteCalls();
    return true;
  }();
  // Settings are kept in memory, so a test neither reads nor changes stored ones. The store is
  // declared before the scope built from it and is therefore destroyed after it.
  engine::SettingsStore prefs = engine::SettingsStore::InMemory();
  game::ScopedClientPrefs scopedPrefs{prefs};
};

// The captain, and a mate for a second sign-in on the same client.
Accounts OneAccount() {
  // Add returns something that converts to false when it succeeds. The captain is added first and
  // so gets Accounts::kFirstPlayerId, which the sign-in test checks. The two codes are the ones
  // TheGiftCodePaysOnce sends.
  Accounts accounts;
  EXPECT_FALSE(accounts.Add("captain", "sea salt"));
  EXPECT_FALSE(accounts.Add("mate", "sea dog"));
  accounts.giftCode = "WELCOME27";
  accounts.eventCode = "#SUMMER";
  return accounts;
}

// The client program's scene, connecting to the stand-in over a real
// loopback socket of the kind the test names.
class StandinServerTest : public testing::TestWithParam<game::TransportKind> {
 protected:
  // Port 0 asks for a free port on both listeners, so no fixed port has to be available on the
  // machine.
  StandinServerTest() : server(OneAccount(), {"127.0.0.1", 0}, {"127.0.0.1", 0}) {}
  // The body of a destructor runs before the members are destroyed, so the client and the server
  // still exist while the process-wide connection settings and application state are reset for the
  // next test.
  ~StandinServerTest() override {
    game::ConnectionSettings::Reset();
    engine::Application::Reset();
  }

  void SetUp() override {
    // The server has to be listening before its ports are read below, because the free port is
    // known only from then on.
    ASSERT_TRUE(server.Start());
    app::Config config;
    const bool tcp = GetParam() == game::TransportKind::Tcp;
    config.connection.servers[0] = {"127.0.0.1", tcp ? server.TcpPort() : server.UdpPort(), GetParam()};
    config.connection.servers[1] = {"127.0.0.2", 1, tcp ? game::TransportKind::Udp : game::TransportKind::Tcp};
    app::LoadClientScene(client.scene(), config);
    // A ship arrives before any sign-in, so tests can use gm()->MyShip from their first line. The
    // scene's game manager is checked first because it may not be set yet.
    ASSERT_TRUE(RunUntil([] { return gm() && gm()->MyShip; }));
  }

  static game::GameManager* gm() { return game::GameManager::gm.get(); }
  game::SignInScreen& screen() { return *game::SignInScreen::Of(client.scene()); }

  // Only fills in the two fields and presses the button. It does not wait for a reply, so it
  // serves accepted and refused sign-ins alike.
  void SignIn(const std::string& user, const std::string& password) {
    screen().kullaniciaditext->SetText(user);
    screen().sifretext->SetText(password);
    screen().GirisYap();
  }

  // Server and client frames in turn; real sockets need the kernel to move
  // the bytes, so each round leaves it a millisecond. False at the cap.
  // `serverFrame` is the server's frame: longer ones let its game time pass
  // quickly.
  bool RunUntil(const std::function<bool()>& done, double serverFrame = testkit::World::kFrame) {
    // The condition is tested after both sides have stepped, so at least one round runs even when
    // it already holds. With a millisecond of sleep in each, 3000 rounds take at least three
    // seconds before the wait gives up.
    for (int i = 0; i < 3000; ++i) {
      server.Frame(serverFrame);
      client.Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Server game time passes by `seconds`, in quarter-second frames.
  void RunServerFor(double seconds) {
    // The end is fixed once from the server's clock: 5 seconds take about 20 rounds of 0.25. The
    // client still makes one ordinary step a round, so far less time passes for it than for the
    // server.
    const double until = ServerTime() + seconds;
    RunUntil([&] { return ServerTime() >= until; }, 0.25);
  }
  double ServerTime() { return server.scripted().scene().time().timeAsDouble(); }
  // Reads the server's copy of the ship, not the client's. It also stays reachable while the login
  // screen has let go of the client's MyShip.
  game::Player& ShipOnServer() { return *server.scripted().Ship<game::Player>(); }
  game::QuitScreen& quit() { return *gm()->GetComponent<game::QuitScreen>(); }
  bool QuitPanelShown() { return gm()->oyunuKapatArayuzObje->activeSelf(); }
  void SignedIn() {
    SignIn("captain", "sea salt");
    // The flag tells only that the sign-in was accepted. The wallet, the equipment and the other
    // values that follow need waits of their own.
    ASSERT_TRUE(RunUntil([&] { return gm()->MyShip->GirisYapildi; }));
  }
  // The quit button, until the countdown shows its first number.
  void StartQuit() {
    // The text is emptied first because a countdown started earlier in the same test may have left
    // a number there, and an old 15 would pass for the new one. 15 is kQuitWait in whole seconds.
    gm()->OyundanCikmaSayacText->text = "";
    quit().OyunuKapat();
    ASSERT_TRUE(RunUntil([&] { return gm()->OyundanCikmaSayacText->text == "15"; }));
    // The server bars the ship from moving as soon as the countdown runs; later checks use this
    // flag to tell whether a quit is still pending.
    ASSERT_TRUE(ShipOnServer().HareketEtmekYasak);
  }

  // The order of these members matters. The calls are registered before the server and the client
  // are built, and the log capture is there before either can write to it. Destruction runs the
  // other way, so the client goes before the server.
  FreshProcess fresh;
  engine::LogCapture log;
  StandinServer server;
  testkit::World client;
};

TEST_P(StandinServerTest, TheShipArrivesWithTheFixedValuesBeforeSignIn) {
  // Nothing is waited for here: the values must already be on the ship when SetUp first sees it.
  // The name is still empty because no account has signed in.
  const game::Player& ship = *gm()->MyShip;
  EXPECT_EQ(ship.hiz.get(), StandinServer::kSpeed);
  EXPECT_EQ(ship.Can.get(), StandinServer::kHealth);
  EXPECT_EQ(ship.MaksCan.get(), StandinServer::kHealth);
  EXPECT_EQ(ship.harita.get(), StandinServer::kMap);
  EXPECT_EQ(ship.hangiGemi.get(), StandinServer::kShipModel);
  EXPECT_EQ(ship.transform().position(), StandinServer::kStart);
  EXPECT_EQ(ship.oyuncuadi.get(), "");
}

TEST_P(StandinServerTest, AnAccountOfTheFileSignsInAndTheGameScreenOpens) {
  SignIn("captain", "sea salt");
  ASSERT_TRUE(RunUntil([&] { return gm()->MyShip && gm()->MyShip->GirisYapildi; }));
  // The name gets its own wait, since the sign-in flag alone does not show that it has reached the
  // client.
  ASSERT_TRUE(RunUntil([&] { return gm()->MyShip->oyuncuadi.get() == "captain"; }));
  EXPECT_EQ(gm()->MyShip->oyuncununid.get(), Accounts::kFirstPlayerId);
  EXPECT_EQ(gm()->MyShip->oyuncuLeveli, StandinServer::kLevel);
  EXPECT_TRUE(gm()->oyunicicanvas->activeSelf());
  EXPECT_FALSE(gm()->logincanvas->activeSelf());
  EXPECT_FALSE(log.Contains("sea salt")) << "the password is never logged";
}

TEST_P(StandinServerTest, RefusedSignInsShowTheirTextOnTheLoginScreen) {
  struct Case {
    std::string user;
    std::string password;
    int version;
    std::string status;
  };
  // A wrong password and an unknown name give the same text, so the reply does not tell which of
  // the two was wrong. The last case has the right name and password and fails only because its
  // version is one too low.
  const Case cases[] = {
      {"captain", "sea", game::GameManager::kVersion, "You entered an incorrect username or password"},
      {"stranger", "sea salt", game::GameManager::kVersion, "You entered an incorrect username or password"},
      {"captain", "sea salt", game::GameManager::kVersion - 1, "Not current version"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the wait below ends on this case's reply and not on the text
    // of the one before.
    screen().kullanicilogintext->text = "";
    gm()->Version = c.version;
    SignIn(c.user, c.password);
    ASSERT_TRUE(RunUntil([&] { return !screen().kullanicilogintext->text.empty(); })) << c.user;
    EXPECT_EQ(screen().kullanicilogintext->text, c.status) << c.user;
    EXPECT_FALSE(gm()->MyShip->GirisYapildi);
    EXPECT_TRUE(gm()->logincanvas->activeSelf());
  }
}

TEST_P(StandinServerTest, AClickedCellBecomesTheDestinationAndTheShipSailsThere) {
  SignIn("captain", "sea salt");
  ASSERT_TRUE(RunUntil([&] { return gm()->MyShip->GirisYapildi; }));
  game::Player& ship = *gm()->MyShip;
  const engine::Vector3Int cell{64, 60, 0};
  // The centre lies half a cell beyond the cell's corner, at 64.5 and 60.5 cell sizes. The
  // comparisons below are exact, so the server has to arrive at the same floats.
  const engine::Vector3 centre{(64 + 0.5f) * game::kSeaCellSize, (60 + 0.5f) * game::kSeaCellSize, 0};
  ship.GetComponent<game::ClickToMove>()->sunucugemigezdir(cell);
  ASSERT_TRUE(RunUntil([&] { return ship.gidileceksonkonum.get() == centre; }));
  ASSERT_TRUE(RunUntil([&] { return ship.transform().position() == centre; })) << "the route ends on the cell's centre";
}

TEST_P(StandinServerTest, TheSignInSequenceIsAnsweredWithTheFixedValues) {
  // Values no answer would give, so that each one the test sees was sent.
  game::Player& ship = *gm()->MyShip;
  gm()->dostKlanIdler = {7};
  gm()->oyuncununmenzili = ship.Menzil = ship.saldirihizi = ship.vurusIhtimali = 0;
  gm()->skillCollDownTime[3] = 0;
  SignedIn();
  // The range stands for the whole group: once it has arrived, the other combat values are read
  // without a wait. The allied fleets have a wait of their own further down.
  ASSERT_TRUE(RunUntil([&] { return ship.Menzil == StandinServer::kRange; }));
  EXPECT_EQ(gm()->oyuncununmenzili, StandinServer::kRange);
  EXPECT_EQ(ship.saldirihizi, StandinServer::kCannonInterval);
  EXPECT_EQ(gm()->skillCollDownTime[3], StandinServer::kCannonInterval) << "the cannon's cooldown slot";
  EXPECT_EQ(ship.vurusIhtimali, StandinServer::kHitChance);
  ASSERT_TRUE(RunUntil([&] { return gm()->dostKlanIdler.empty(); })) << "no account has allied fleets";
}

// The inventory button, a bronze cannon from the depot onto the ship with
// the dialog's plus button, and the ship's stats after the new counts.
TEST_P(StandinServerTest, ACannonMovedFromTheDepotOntoTheShipChangesTheStats) {
  SignedIn();
  auto& inventory = *gm()->GetComponent<game::InventoryScreen>();
  // Two cannons in 20 places give a damage of 60, so each bronze cannon adds 30 and a third brings
  // it to 90.
  ASSERT_TRUE(RunUntil([&] { return inventory.envanterSayilarText[0]->text == "2/20"; }));
  EXPECT_EQ(gm()->MyShip->Maxhasar, 60);
  // Presses the scene's own button by its path, so the test goes through the handlers the client
  // attached and not straight to the server call.
  auto press = [&](const std::string& path) {
    client.scene().Find("OyunIciCanvas/" + path)->GetComponent<engine::Button>()->onClick.Invoke();
  };
  press("EnvanterButon");
  press("Envanter/TopDepo0");
  // The slider's upper end is the number of cannons in the depot. Waiting for 5 makes sure the
  // dialog is filled before the plus button is pressed; after one cannon has moved, the server's
  // depot holds 4.
  ASSERT_TRUE(RunUntil([&] { return inventory.esyaAktramaSlider->maxValue() == 5; }));
  press("EsyaAktarma/Arttir");
  EXPECT_EQ(inventory.esyaAktramaSliderText->text(), "1");
  press("EsyaAktarma/Aktar");
  ASSERT_TRUE(RunUntil([&] { return inventory.envanterSayilarText[0]->text == "3/20"; }));
  EXPECT_EQ(gm()->MyShip->Maxhasar, 90);
  EXPECT_EQ(inventory.envanterBilgilerText[0]->text, "90");
  EXPECT_EQ(server.equipment(gm()->MyShip->oyuncununid.get()).topDepo[0], 4);
}

// The login screen again and the mate signs in on the same client: the
// screen shows the mate's start set, nothing of what the captain moved.
TEST_P(StandinServerTest, ASecondAccountOnTheSameClientSeesOnlyItsOwnEquipment) {
  SignedIn();
  auto& inventory = *gm()->GetComponent<game::InventoryScreen>();
  ASSERT_TRUE(RunUntil([&] { return inventory.envanterSayilarText[0]->text == "2/20"; }));
  const int32_t captain = gm()->MyShip->oyuncununid.get();
  // Sends the transfer directly, without the dialog: two silver cannons, row 1, onto the ship.
  // With the two bronze ones already there the count becomes 4.
  gm()->MyShip->GetComponent<game::ShipInventory>()->EsyaAktarmaSunucuSQL(1, game::InventoryScreen::kOntoShip, 2);
  ASSERT_TRUE(RunUntil([&] { return inventory.envanterSayilarText[0]->text == "4/20"; }));
  ASSERT_EQ(inventory.toplarGemi[1]->itemName, "Silver Cannon");

  screen().GirisEkraninaDon();
  SignIn("mate", "sea dog");
  // The server's ship is asked because the client's MyShip is not there between the two sign-ins.
  // A changed player id shows that the mate has taken over the same ship.
  ASSERT_TRUE(RunUntil([&] { return ShipOnServer().oyuncununid.get() != captain; }));
  ASSERT_TRUE(RunUntil([&] { return inventory.envanterSayilarText[0]->text == "2/20"; }));
  EXPECT_FALSE(inventory.toplarGemi[1]->gameObject().activeSelf()) << "the captain's silver cannons";
  EXPECT_EQ(server.equipment(captain).topGemi[1], 2) << "the captain keeps them";
}

TEST_P(StandinServerTest, AGrantedQuitEndsTheClientAndTheShipCannotMoveMeanwhile) {
  SignedIn();
  game::Player& ship = *gm()->MyShip;
  auto* move = ship.GetComponent<game::ClickToMove>();
  const auto centre = [](int x, int y) {
    return engine::Vector3{(x + 0.5f) * game::kSeaCellSize, (y + 0.5f) * game::kSeaCellSize, 0};
  };
  StartQuit();
  // Sent while the countdown runs. The five seconds that follow give the request ample time to
  // arrive, so an unchanged destination means it was refused.
  move->sunucugemigezdir({64, 60, 0});
  RunServerFor(5);
  EXPECT_NE(ShipOnServer().gidileceksonkonum.get(), centre(64, 60)) << "no move while the quit is pending";
  ASSERT_FALSE(engine::Application::QuitRequested());
  // Together with the five seconds above this makes the full 15 of kQuitWait. The check before it
  // shows that the client did not quit early.
  RunServerFor(10);
  ASSERT_TRUE(RunUntil([] { return engine::Application::QuitRequested(); })) << "only a granted quit ends it";
  ASSERT_TRUE(RunUntil([&] { return server.scripted().Connection() == nullptr; }))
      << "the stand-in lets a client go once it confirms its quit";
}

// Each case starts a quit on one signed-in session and runs its countdown to
// the end; none of them grants it.
TEST_P(StandinServerTest, ACancelOrARecentHitEndsTheCountdownWithoutAQuit) {
  enum class Then { Cancel, Hit };
  struct Case {
    std::string what;
    Then then;
    double at;  // seconds into the countdown
    bool panelShownAtEnd;
  };
  // The server looks at the last hit when the countdown ends at 15 seconds. A hit at 13 is then 2
  // seconds old, inside kQuitHitWindow of 3, and cancels the quit. A hit at 5 is 10 seconds old
  // and gets no answer, so the panel stays open and the ship stays barred.
  const Case cases[] = {
      {"the player cancels", Then::Cancel, 5, false},
      {"a hit 2 s before the end: the server cancels", Then::Hit, 13, false},
      {"a hit 10 s before the end: no answer, the client waits", Then::Hit, 5, true},
  };
  SignedIn();
  for (const Case& c : cases) {
    StartQuit();
    RunServerFor(c.at);
    if (c.then == Then::Cancel) quit().OyunuKapatIptal();
    // Only the time of the last damage is set, which is what the countdown's end looks at; the
    // ship loses no health.
    if (c.then == Then::Hit) ShipOnServer().SonHasarAlinanZamani = static_cast<float>(ServerTime());
    // Runs to one second past the end, 3 seconds more for a hit at 13. The extra second gives a
    // wrongly granted or cancelled quit time to show.
    RunServerFor(StandinServer::kQuitWait - c.at + 1);
    // The result is not used, because the check below reports a miss together with the name of the
    // case.
    RunUntil([&] { return QuitPanelShown() == c.panelShownAtEnd; });
    EXPECT_EQ(QuitPanelShown(), c.panelShownAtEnd) << c.what;
    EXPECT_EQ(ShipOnServer().HareketEtmekYasak, c.panelShownAtEnd) << c.what;
    EXPECT_FALSE(ShipOnServer().OyuncuOyunuKapatmaislemiTamamlandi) << c.what;
    EXPECT_FALSE(engine::Application::QuitRequested()) << c.what;
    // Ends the quit that the last case leaves pending and waits until the ship may move, so that
    // every case starts from the same state.
    quit().OyunuKapatIptal();
    ASSERT_TRUE(RunUntil([&] { return !ShipOnServer().HareketEtmekYasak; })) << c.what;
  }
}

// One player alone: its own general lines come back; moderation commands,
// lines the word check refuses and a private line to nobody do not, and
// its fleet line is in the fleet's history.
TEST_P(StandinServerTest, ChatLinesComeBackByTheStandInsRules) {
  SignedIn();
  auto* calls = gm()->MyShip->GetComponent<game::ChatCalls>();
  game::ChatController* chat = game::ChatOf(*gm());
  ASSERT_TRUE(calls && chat);
  calls->SendMessageGlobal("/MOD 1002 ban", "device");
  calls->SendMessageGlobal("you badword", "device");
  calls->SendMessagePrivateChat(4242, "/4242 anyone?", "device");
  // The one acceptable general line goes last. Once it is back, the lines before it have been
  // dealt with and the number of lines shown can be checked. The private line leaves only its
  // offline notice, in second place.
  calls->SendMessageGlobal("fair winds", "device");
  ASSERT_TRUE(RunUntil([&] { return engine::VisibleText(chat->chatItems.back()) == "captain: fair winds"; }));
  std::vector<std::string> shown;
  for (const std::string& line : chat->chatItems) shown.push_back(engine::VisibleText(line));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], gm()->DilSistemiObje->ReadString(196)) << "the receiver of the private line is offline";
  // Fleet lines need a fleet.
  gm()->MyShip->GetComponent<game::ShipFleet>()->KlanOlusturSql("Sea Wolves", "WLF");
  // A fleet id above 0 shows that the fleet exists. Only then is the fleet line sent, followed by
  // the request for the history it should appear in.
  ASSERT_TRUE(RunUntil([&] { return gm()->MyShip->oyuncununklanid.get() > 0; }));
  calls->SendMessageFilo("to the fleet", "device");
  calls->FiloSohbetiniYukle();
  ASSERT_TRUE(RunUntil([&] { return !chat->FilochatItems.empty(); }));
  EXPECT_EQ(chat->FilochatItems.back(), "captain: to the fleet");
  EXPECT_TRUE(log.Contains("refused by the word check"));
  EXPECT_TRUE(log.Contains("not a moderator"));
}

// The wallet arrives after the sign-in; 50 flame cannonballs at 10 gold
// each take 500 gold, and the market and the hotbar show the new balance
// and the one amount they both count.
TEST_P(StandinServerTest, TheWalletArrivesAfterSignInAndAPurchaseChargesIt) {
  SignedIn();
  auto& market = *game::MaterialMarket::Of(*gm());
  const game::HotbarScreens& hotbar = *game::HotbarScreens::Of(*gm());
  // The hotbar may not have received its amounts yet, so the size is checked before slot 2 is
  // read. The same flame cannonballs are row 0 in the market and materials[2] in the server's
  // wallet.
  auto flameBalls = [&] { return hotbar.shownAmounts.size() > 2 ? hotbar.shownAmounts[2] : ""; };
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "100.000"; }));
  EXPECT_EQ(market.MarketElmas->text, "5.000");
  EXPECT_FALSE(market.mesajYasakGosterPc->activeSelf()) << "a new account starts at level 2, where the chat opens";
  market.MalzemeMenusunuGuncelle();
  ASSERT_TRUE(RunUntil([&] { return market.malzemelerSahipOlunanText[0]->text == "Owned: 20"; }));
  ASSERT_TRUE(RunUntil([&] { return flameBalls() == "20"; }));
  // The client writes thousands with a dot: 100.000 less 50 times 10 leaves 99.500, and the 20
  // owned become 70.
  market.malzemelerInputField[0]->SetText("50");
  market.MalzemeSatinAlmaMenusunuAc(0);
  market.MalzemeAl();
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "99.500"; }));
  ASSERT_TRUE(RunUntil([&] { return market.malzemelerSahipOlunanText[0]->text == "Owned: 70"; }));
  ASSERT_TRUE(RunUntil([&] { return flameBalls() == "70"; })) << "the purchase refreshes the hotbar";
  EXPECT_EQ(server.wallets().Of(gm()->MyShip->oyuncununid.get()).materials[2], 70);
  // A million is still a count that a purchase may have, so it is the price of 10,000,000 gold
  // against 99,500 that makes this one fail.
  market.malzemelerInputField[0]->SetText("1000000");
  market.MalzemeAl();
  ASSERT_TRUE(RunUntil([&] { return market.marketSatinAlmaBilidirmText->text == "Transaction failed!!!"; }));
  EXPECT_EQ(server.wallets().Of(gm()->MyShip->oyuncununid.get()).gold, 99500) << "a purchase beyond the gold takes nothing";
}

// A bid is charged at once and a lower one refused; at the round's end the
// winner's client writes the prize into the logbook, and the next round
// shows the winner as the last one.
TEST_P(StandinServerTest, AnAuctionRoundEndsWithTheWinnersPrize) {
  SignedIn();
  auto& market = *game::MaterialMarket::Of(*gm());
  auto& auction = *game::AuctionScreen::Of(*gm());
  const auto& logbook = *gm()->GetComponent<game::Logbook>();
  const int32_t id = gm()->MyShip->oyuncununid.get();
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "100.000"; }));
  auction.IhaleMenuYenile();
  ASSERT_TRUE(RunUntil([&] { return auction.ihaleBitisZamaniText->text.find("<b>10</b>") != std::string::npos; }))
      << "ten minutes left of the stand-in's round";
  // The bid of 2500 leaves 97.500. The refused 2000 does not change the balance, so its wait can
  // end at once; the gold read from the server after the round is what proves that nothing was
  // taken.
  for (const char* bid : {"2500", "2000"}) {
    auction.ihaleInputText[1]->SetText(bid);
    // Items are numbered from 1 here while the screen's text arrays count from 0, so item 2
    // appears in row 1.
    auction.IhaleEsyaTeklifVer(2);
    auction.IhaleTeklifiGonder();
    ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "97.500"; })) << bid;
  }
  // The captain has to lead before the clock is hurried. A round of ten minutes is 600 seconds,
  // about 60 server frames of ten seconds.
  ASSERT_TRUE(RunUntil([&] { return auction.ihaleyiKazananAdlar[1]->text.find("captain") != std::string::npos; }));
  // Ten-second server frames pass the round quickly.
  ASSERT_TRUE(RunUntil([&] { return logbook.SonOlaylarText->text.find("You won the auction: 500 Rocket") != std::string::npos; },
                       10));
  EXPECT_EQ(server.wallets().Of(id).materials[8], Wallet::kStartMaterials[8] + 500);
  EXPECT_EQ(server.wallets().Of(id).gold, 97500) << "the lower bid took nothing";
  auction.IhaleMenuYenile();
  ASSERT_TRUE(RunUntil([&] { return auction.ihaleyiKazananAdlarEski[1]->text.find("captain") != std::string::npos; }));
  EXPECT_EQ(auction.ihaleyiKazananAdlar[1]->text, "Highest Bidder: <color=yellow></color>");
}

// A country ship costs bronze, which a new account lacks; once bought its
// design is hidden and it is not sold again.
TEST_P(StandinServerTest, ACountryShipIsSoldOnceForBronze) {
  SignedIn();
  auto& ships = *game::CountryShipMarket::Of(*gm());
  const int32_t id = gm()->MyShip->oyuncununid.get();
  // Gives an empty text while the notice is hidden, so a message left in the closed panel is not
  // read as a new one.
  auto notice = [&] { return gm()->menuSatinAlmaBilidirmObje->activeSelf() ? gm()->menuSatinAlmaBilidirmText->text : ""; };
  ships.CountryShipsGoster();
  ASSERT_TRUE(RunUntil([&] { return ships.countryShipsTextler[0]->text == "0"; }));
  ships.CountryShipsSatinAlmaMenusunuAc(92);
  ships.CountryShipsAl();
  ASSERT_TRUE(RunUntil([&] { return notice() == "Transaction failed!!!"; }));
  // Pays for two ships. After the first purchase 250 bronze remain, enough for another, so the
  // last refusal can only come from the ship being owned already.
  server.wallets().Credit(id, Currency::Bronze, 2 * StandinServer::kCountryShipBronze);
  gm()->menuSatinAlmaBilidirmObje->SetActive(false);
  ships.CountryShipsAl();
  ASSERT_TRUE(RunUntil([&] { return !ships.countryShipsGosterObjeler[0]->activeSelf(); }));
  EXPECT_EQ(notice(), "Transaction successful");
  EXPECT_EQ(ships.countryShipsTextler[0]->text, "250");
  EXPECT_TRUE(ships.countryShipsGosterObjeler[1]->activeSelf());
  // Hidden again before the repeated purchase, so that the wait below needs a notice shown for
  // that attempt.
  gm()->menuSatinAlmaBilidirmObje->SetActive(false);
  ships.CountryShipsAl();
  ASSERT_TRUE(RunUntil([&] { return notice() == "Transaction failed!!!"; }));
  EXPECT_EQ(server.wallets().Of(id).bronze, StandinServer::kCountryShipBronze);
}

// Ten bronze cannons at 1,000 gold each go into the depot; silver sails
// beyond the pearls are refused and take nothing.
TEST_P(StandinServerTest, AShipPartPurchaseFillsTheDepot) {
  SignedIn();
  auto& market = *game::MaterialMarket::Of(*gm());
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "100.000"; }));
  const int32_t id = gm()->MyShip->oyuncununid.get();
  const int32_t cannons = server.equipment(id).topDepo[0];
  // The first call picks the market's item and the second the quantity: ten of item 0 at 1,000
  // gold take 10,000 of the 100,000.
  market.MarketSatinAlmaMenusunuMiktarAc(0);
  market.MarketSatinAlmaMenusunuAc(10);
  market.TopYelkenMastSatinAl();
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "90.000"; }));
  EXPECT_EQ(server.equipment(id).topDepo[0], cannons + 10);
  // Item 3 of the market is row 1 of the sail depot. Both that row and the pearls are checked, so
  // a refusal must neither deliver nor charge.
  market.MarketSatinAlmaMenusunuMiktarAc(3);
  market.MarketSatinAlmaMenusunuAc(100);
  market.TopYelkenMastSatinAl();
  ASSERT_TRUE(RunUntil([&] { return market.marketSatinAlmaBilidirmText->text == gm()->DilSistemiObje->ReadString(507); }));
  EXPECT_EQ(server.equipment(id).yelkenDepo[1], 0);
  EXPECT_EQ(server.wallets().Of(id).pearls, Wallet::kStartPearls);
}

// The gift code of the accounts file pays once per account.
TEST_P(StandinServerTest, TheGiftCodePaysOnce) {
  SignedIn();
  auto& market = *game::MaterialMarket::Of(*gm());
  auto& codes = *gm()->GetComponent<game::GiftCodes>();
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "100.000"; }));
  gm()->MyShip->GetComponent<game::ShipCodes>()->KodYolla("WELCOME27");
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "110.000"; }));
  EXPECT_EQ(codes.kodgeridonenveri->text, "Congratulations");
  // The reply text changes with every step, from Congratulations to Wrong Code and back, so each
  // wait needs a new answer although two of the steps expect the same words.
  gm()->MyShip->GetComponent<game::ShipCodes>()->KodYolla("WELCOME27");
  ASSERT_TRUE(RunUntil([&] { return codes.kodgeridonenveri->text == "Wrong Code"; }));
  gm()->MyShip->GetComponent<game::ShipCodes>()->EtkinlikKodYolla("#SUMMER");
  ASSERT_TRUE(RunUntil([&] { return codes.kodgeridonenveri->text == "Congratulations"; }));
  // The event code is sent by a call of its own and pays in bronze. A new account has none, so the
  // balance equals the reward.
  EXPECT_EQ(server.wallets().Of(gm()->MyShip->oyuncununid.get()).bronze, StandinServer::kEventBronze);
}

// The captain buys the first starter package, which hides it; the mate
// signing in on the same client sees it again and the start balances.
TEST_P(StandinServerTest, ASecondAccountSeesItsOwnWalletAndOffers) {
  SignedIn();
  auto& market = *game::MaterialMarket::Of(*gm());
  auto& premium = *gm()->GetComponent<game::TazmorMarket>();
  // The package costs 100 Tazmor Coin of the 1,000 an account starts with, which leaves 900, and
  // pays 10,000 gold.
  premium.OzelMarkettenUrunAl(0);
  ASSERT_TRUE(RunUntil([&] { return !premium.tazmorMarketBaslangicPaketi1->activeSelf(); }));
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "110.000"; })) << "the package's gold";
  EXPECT_EQ(premium.tazmorCoinText->text, "900");
  game::Player& ship = *gm()->MyShip;
  const int32_t captain = ship.oyuncununid.get();

  // The login screen lets go of MyShip; the ship object stays the same.
  screen().GirisEkraninaDon();
  SignIn("mate", "sea dog");
  ASSERT_TRUE(RunUntil([&] { return ShipOnServer().oyuncununid.get() != captain; }));
  // The mate's 100.000 differs from the captain's 110.000 still on the screen, so this wait ends
  // only when the mate's own wallet has arrived.
  ASSERT_TRUE(RunUntil([&] { return market.MarketAltin->text == "100.000"; }));
  EXPECT_TRUE(premium.tazmorMarketBaslangicPaketi1->activeSelf());
  // The coin balance is asked for by opening the market again, through the ship reference taken
  // before the login screen came back.
  ship.GetComponent<game::ShipPremium>()->TazmorMarketAcSQL();
  ASSERT_TRUE(RunUntil([&] { return premium.tazmorCoinText->text == "1.000"; }));
  EXPECT_TRUE(premium.tazmorMarketBaslangicPaketi1->activeSelf());
}

// Runs every test of the fixture once over UDP and once over TCP with the same expectations. The
// last argument ends each test's name in udp or tcp, so a failure shows its transport.
INSTANTIATE_TEST_SUITE_P(Transports, StandinServerTest,
                         testing::Values(game::TransportKind::Udp, game::TransportKind::Tcp),
                         [](const auto& info) { return info.param == game::TransportKind::Tcp ? "tcp" : "udp"; });

}  // namespace
}  // namespace standin
