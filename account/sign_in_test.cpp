/*
 * Drives the login screen of a test client against a scripted server and checks what the form
 * sends, what a reply shows, and what a success changes on the ship, the scene and the saved
 * logins. A test usually sets server.answer, joins, presses the form and then steps time until the
 * effect it waits for appears. What reaches the server collects in heard and server.requests,
 * which a test clears when an earlier case would blur the next. Device facts and connection
 * settings are static state, so the fixture puts them back after each test.
 */
#include "account/sign_in.h"

#include <gtest/gtest.h>

#include "account/connection_settings.h"
#include "account/saved_logins.h"
#include "account/server_choice.h"
#include "engine/device.h"
#include "engine/renderers.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// The requests the success sends at once, in its order.
const Names kSuccessRequests = {"MiniMapFiloGuncelle",           "KlanDiplomasiOyuncuyaEkleSql",
                                "KaraListeGosterSql",            "DailyLoginKontrolSunucu",
                                "HotbarVerileriniCekSQL",        "AltinVeElmasimiziGuncelleSQL",
                                "EtkinlikVarmiKontrolEtSQL",     "OyunucununEnvarterVerileriniSunucudaGuncelleSQL"};

class SignInTest : public ConnectionTest {
 protected:
  void SetUp() override {
    // Kept before anything else runs, because tests overwrite the device facts for the whole
    // process.
    saved_ = engine::SystemInfo::Current();
    ConnectionTest::SetUp();
    // Both lookups need the client scene, so they follow the base SetUp.
    screen = SignInScreen::Of(client.scene());
    gm = GameManager::gm.get();
  }
  void TearDown() override {
    engine::SystemInfo::Set(saved_);
    // A test may have set a demo sign-in; left in place, it would reach the tests that run after
    // it.
    ConnectionSettings::Reset();
    ConnectionTest::TearDown();
  }

  void Type(const std::string& user, const std::string& password) {
    screen->kullaniciaditext->SetText(user);
    screen->sifretext->SetText(password);
  }
  // Invokes the button's click event directly. The path must name an object that carries a Button.
  // A wrong path fails the test, but the assertion leaves only this helper and the caller runs on.
  void Press(const char* path) {
    engine::GameObject* object = client.scene().Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Signs in through the form and waits for the reply's effects.
  void SignInThroughTheForm(const std::string& user = "kaptan", const std::string& password = "parola") {
    Type(user, password);
    // Nothing here steps the client, so a test runs the frames itself with RunUntil or RunFor
    // before it looks at the outcome.
    Press("LoginCanvas/LoginPlace/GirisYapButon");
  }
  std::string Status() const { return screen->kullanicilogintext->text; }
  // Drops the sign-in request itself and keeps the others in the order heard, repeats included, so
  // the result compares directly with kSuccessRequests.
  Names SuccessRequestsHeard() const {
    Names names;
    for (const auto& name : server.requests) {
      if (name != "KullaniciGiris") names.push_back(name);
    }
    return names;
  }

  SignInScreen* screen = nullptr;
  GameManager* gm = nullptr;

 private:
  engine::DeviceInfo saved_;
};

// An empty model goes out as "NullDondu", and an empty identifier is replaced by the second device
// fact, here "Pusula".
TEST_F(SignInTest, FormSendsTheFieldsWithTheVersionAndTheDeviceFacts) {
  struct Case {
    const char* what;
    engine::DeviceInfo device;
    HeardSignIn expected;
  };
  const Case cases[] = {
      {"every fact given", {"uid-9", "Pusula", "Phone X", engine::DeviceType::Handheld, "en_US", ""},
       {"kaptan", "parola", 14, "uid-9", "Phone X", "Handheld", 0}},
      {"no model", {"uid-9", "Pusula", "", engine::DeviceType::Desktop, "en_US", ""},
       {"kaptan", "parola", 14, "uid-9", "NullDondu", "Desktop", 0}},
      {"no identifier", {"", "Pusula", "Phone X", engine::DeviceType::Unknown, "en_US", ""},
       {"kaptan", "parola", 14, "Pusula", "Phone X", "Unknown", 0}},
  };
  Join();
  for (const Case& c : cases) {
    // Set before the press, since the expected values change with each row while the screen stays
    // the same.
    engine::SystemInfo::Set(c.device);
    // Makes heard[0] below the request of this row and not of an earlier one.
    heard.clear();
    SignInThroughTheForm();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); })) << c.what;
    const HeardSignIn& got = heard[0];
    EXPECT_EQ(got.userName, c.expected.userName) << c.what;
    EXPECT_EQ(got.password, c.expected.password) << c.what;
    EXPECT_EQ(got.version, 14) << c.what;
    EXPECT_EQ(got.device, c.expected.device) << c.what;
    EXPECT_EQ(got.model, c.expected.model) << c.what;
    EXPECT_EQ(got.type, c.expected.type) << c.what;
    RunFor(0.6);  // past the button's cool-down
  }
}

// The codes "1" and "2" turn into texts of the chosen language, while "7" and a whole sentence are
// shown just as they were sent.
TEST_F(SignInTest, FailureTextsInTheCurrentLanguage) {
  struct Case {
    const char* sent;
    int language;
    std::string shown;
  };
  Join();
  DilSistemi* texts = gm->DilSistemiObje.get();
  const Case cases[] = {
      {"1", 0, "You entered an incorrect username or password"},
      {"2", 0, "You cannot log in to two accounts at the same time."},
      {"2", 1, ""},  // filled below from the Turkish row
      {"7", 1, "7"},
      {"Sunucu bakımda", 0, "Sunucu bakımda"},
  };
  // Taken by value, so the empty text can be filled in without touching the constant table.
  for (Case c : cases) {
    // Goes before ReadString(14), which has to give the text of this row's language.
    ClientPrefs().SetInt("dil", c.language);
    if (c.shown.empty()) c.shown = texts->ReadString(14);
    server.answer = [&](ShipSignIn& ship) { server.Refuse(ship, c.sent); };
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return Status() == c.shown; })) << c.sent << " shows " << Status();
    // A refusal must leave the ship signed out and the game canvas closed.
    EXPECT_FALSE(LocalShip()->GirisYapildi);
    EXPECT_FALSE(gm->oyunicicanvas->activeSelf());
  }
  ClientPrefs().SetInt("dil", 0);
  // The version warning is sent straight from the server's ship, with no sign-in before it.
  script.Reply<&ShipSignIn::VersiyonUyarisiDondur>(*script.Ship<Player>());
  ASSERT_TRUE(RunUntil([&] { return Status() == "Not current version"; }));
}

TEST_F(SignInTest, SuccessRunsTheSequenceAndSendsItsRequestsInOrder) {
  Join();
  Player& ship = *LocalShip();
  // A Ref tests false once its object is destroyed, which is how the foam's removal is checked
  // below. The child has to exist at this point, as the result of Find is dereferenced.
  engine::Ref<engine::GameObject> foam = &ship.transform().Find("default/KopukPrefap(Clone)")->gameObject();
  auto* plane = ship.transform().Find("Plane")->gameObject().GetComponent<engine::SpriteRenderer>();
  auto* cameraPart = gm->maincamera->gameObject().AddComponent<engine::SpriteRenderer>();
  // Starts disabled, so that finding it enabled later proves the success switched it on.
  cameraPart->SetEnabled(false);
  gm->dalgaEfektiModu = false;
  server.answer = [&](ShipSignIn& s) { server.Accept(s, {150, 250, 0}); };
  SignInThroughTheForm("kaptan", "parola");
  // Waits for the number of requests only; the names and their order are compared afterwards, so a
  // wrong order shows both lists instead of a timeout.
  ASSERT_TRUE(RunUntil([&] { return SuccessRequestsHeard().size() == kSuccessRequests.size(); }));
  const double acceptedAt = client.clock().Now();
  EXPECT_EQ(SuccessRequestsHeard(), kSuccessRequests);
  EXPECT_EQ(gm->MyShip.get(), &ship);
  EXPECT_TRUE(ship.GirisYapildi);
  EXPECT_EQ(ship.oyuncuLeveli, 27);
  EXPECT_EQ(ship.oyuncuelitpuan, 4200);
  EXPECT_EQ(ship.hangiElitGemiKullaniyor, 3);
  EXPECT_EQ(ship.oyuncununklanuyetagid, 12);
  // Destination and position are the same point, so the ship stands where the server put it and
  // has nowhere left to sail.
  EXPECT_EQ(ship.gidilecekkonum, (engine::Vector3{150, 250, 0}));
  EXPECT_EQ(ship.transform().position(), (engine::Vector3{150, 250, 0}));
  EXPECT_EQ(ship.clickdelay, 1.0f);
  // The last use is set 300 s into the past; the 0.2 s allow for the time between the reply and
  // this check.
  EXPECT_NEAR(ship.sonYardimKitiBasilmaZaman, client.time().time() - 300, 0.2);
  EXPECT_EQ(plane->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(cameraPart->enabled());
  EXPECT_EQ(gm->maincamera->transform().parent(), &ship.transform());
  EXPECT_FALSE(foam);
  EXPECT_TRUE(gm->oyunicicanvas->activeSelf());
  EXPECT_FALSE(gm->logincanvas->activeSelf());
  // The connect button hides once the game canvas shows.
  EXPECT_FALSE(gm->OyunaBaglanButon->activeSelf());
  EXPECT_EQ(SavedLogins(ClientPrefs(), SavedLoginSeal()).UserName(0), "kaptan");
  // The assistant captain's state is asked for 1 s later.
  ASSERT_TRUE(RunUntil([&] { return server.requests.back() == "YardimciKaptanBilgiGosterSQL"; }, 2));
  // Measured from the moment the last of the immediate requests was seen, with three frames of
  // tolerance.
  EXPECT_NEAR(client.clock().Now() - acceptedAt, 1.0, 3 * testkit::World::kFrame);
}

TEST_F(SignInTest, RightsShowTheAdminPanelAndThePrivilegedButtons) {
  struct Case {
    int rights;
    int playerId;
    bool adminPanel;
    bool buttons;
  };
  // Rights 1 give panel and buttons, but players 2 and 3 get the buttons alone; rights 2 give only
  // the buttons, and 0 and 5 give neither.
  const Case cases[] = {{1, 7, true, true}, {1, 3, false, true}, {1, 2, false, true}, {2, 7, false, true},
                        {0, 7, false, false}, {5, 7, false, false}};
  gm->adminPanelArayuzObje = client.scene().CreateObject("AdminPanel");
  gm->yetkiliButonlar = {client.scene().CreateObject("Yetkili0"), client.scene().CreateObject("Yetkili1")};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rights) + " for player " + std::to_string(c.playerId));
    server.playerId = c.playerId;
    // Leaves and connects again, so that the new ship is given the player id of this row.
    manager->BilerekCikisYap();
    manager->OyunaBaglan();
    Join();
    // The id reaches the client's ship some time after joining, so the row waits for it before
    // signing in.
    ASSERT_TRUE(RunUntil([&] { return LocalShip()->oyuncununid.get() == c.playerId; }));
    // Hidden again before the sign-in, so whatever is active afterwards was shown by this row's
    // reply.
    gm->adminPanelArayuzObje->SetActive(false);
    for (auto& b : gm->yetkiliButonlar) b->SetActive(false);
    server.answer = [&](ShipSignIn& s) { server.Accept(s, {}, c.rights); };
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return LocalShip()->GirisYapildi; }));
    EXPECT_EQ(gm->adminPanelArayuzObje->activeSelf(), c.adminPanel);
    for (auto& b : gm->yetkiliButonlar) EXPECT_EQ(b->activeSelf(), c.buttons);
  }
}

TEST_F(SignInTest, SavedLoginButtonsShowLoadAndDelete) {
  SavedLogins logins(ClientPrefs(), SavedLoginSeal());
  for (const char* name : {"ayla", "burak", "cem"}) logins.Save(name, std::string("pw-") + name);
  // The later entries move up: burak and cem take slots 0 and 1, and deniz is then saved in slot
  // 2.
  logins.Delete(0);
  logins.Save("deniz", "pw-deniz");
  // The logins were written behind the screen's back, so its rows are refreshed by hand.
  screen->OyuncununGirisBilgisiniGoster();
  auto label = [&](int k) {
    return screen->girisKayitliBilgiler[k]->transform().Find("GirisBilgisiButon/GirisBilgisiText")->gameObject()
        .GetComponent<engine::Text>()->text;
  };
  Names shown;
  for (int k = 0; k < 4; ++k) {
    if (screen->girisKayitliBilgiler[k]->activeSelf()) shown.push_back(label(k));
  }
  EXPECT_EQ(shown, (Names{"burak", "cem", "deniz"}));

  // Row 1 holds cem at this point.
  Press("LoginCanvas/LoginPlace/GirisKayitliBilgi1/GirisBilgisiButon");
  EXPECT_EQ(screen->kullaniciaditext->text(), "cem");
  EXPECT_EQ(screen->sifretext->text(), "pw-cem");
  EXPECT_TRUE(heard.empty()) << "loading sends nothing";

  // Removing burak from row 0 moves cem to 0 and deniz to 1; the rows must follow without another
  // refresh from the test.
  Press("LoginCanvas/LoginPlace/GirisKayitliBilgi0/GirisBilgisiSil");
  shown.clear();
  for (int k = 0; k < 4; ++k) {
    if (screen->girisKayitliBilgiler[k]->activeSelf()) shown.push_back(label(k));
  }
  EXPECT_EQ(shown, (Names{"cem", "deniz"}));

  // A password sealed under another key leaves the field empty.
  ClientPrefs().SetString(SavedLogins::PasswordKey(1), PasswordSeal::Ephemeral().Seal("pw-deniz"));
  // Slot 1 is deniz by now. The name still loads, and the warning says which slot could not be
  // opened.
  screen->OyuncununGirisBilgisiniGetir(1);
  EXPECT_EQ(screen->kullaniciaditext->text(), "deniz");
  EXPECT_EQ(screen->sifretext->text(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "slot 1"));
}

// With the demo login configured, the game canvas opens and nothing is sent as a sign-in; without
// it, the same two words go to the server like any others.
TEST_F(SignInTest, DemoSignInOpensTheGameAndQuitsWithoutSigningIn) {
  struct Case {
    const char* what;
    bool configured;
  };
  for (const Case c : {Case{"configured", true}, Case{"not configured", false}}) {
    SCOPED_TRACE(c.what);
    ConnectionSettings settings;
    if (c.configured) settings.demoSignIn = {"demo-kaptan", "demo-sifre"};
    ConnectionSettings::Set(settings);
    // Clears a quit requested by the first case, which would otherwise count for the second.
    engine::Application::Reset();
    Join();
    // The configured case leaves the game canvas open, so both canvases go back to their starting
    // state.
    gm->oyunicicanvas->SetActive(false);
    gm->logincanvas->SetActive(true);
    heard.clear();
    server.requests.clear();
    SignInThroughTheForm("demo-kaptan", "demo-sifre");
    RunFor(4.9);
    EXPECT_EQ(heard.empty(), c.configured);
    EXPECT_EQ(gm->oyunicicanvas->activeSelf(), c.configured);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // This makes 6.6 s since the press. With 1.5 s between telling the server and quitting, the
    // server must be told by 5.1 s.
    RunFor(1.7);
    // Quit now: the server is told, and the application goes 1.5 s later.
    const bool toldServer = std::find(server.requests.begin(), server.requests.end(), "OyundanHemenCikSunucu") !=
                            server.requests.end();
    EXPECT_EQ(toldServer, c.configured);
    EXPECT_EQ(engine::Application::QuitRequested(), c.configured);
  }
}

TEST_F(SignInTest, AfterALogoutTheFormSignsInAgainAndReconnectsComeBack) {
  server.answer = [&](ShipSignIn& s) { server.Accept(s); };
  Join();
  SignInThroughTheForm();
  ASSERT_TRUE(RunUntil([&] { return LocalShip()->GirisYapildi; }));
  Press("OyunIciCanvas/CikisYapButon");
  RunFor(1);
  ASSERT_FALSE(manager->clientActive());
  ASSERT_TRUE(gm->logincanvas->activeSelf());

  // There is no Join here: the form itself has to bring the connection back before it can sign in.
  SignInThroughTheForm();
  // The ship is null until the new connection has spawned one, so it is tested first.
  ASSERT_TRUE(RunUntil([&] { return LocalShip() && LocalShip()->GirisYapildi; }));
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(manager->ReconnectYapilabilir()) << "a lost connection is found again";
}

TEST_F(SignInTest, SignInButtonTakesNoSecondPressForHalfASecond) {
  auto* button = client.scene().Find("LoginCanvas/LoginPlace/GirisYapButon")->GetComponent<engine::Button>();
  Press("LoginCanvas/LoginPlace/GirisYapButon");
  EXPECT_FALSE(button->interactable);
  // Looks at 0.45 s and then at 0.55 s, just either side of the half second.
  client.RunFor(0.45);
  EXPECT_FALSE(button->interactable);
  client.RunFor(0.1);
  EXPECT_TRUE(button->interactable);
}

TEST_F(SignInTest, SunucuTarafindanSilineceklerRemovesItsObjectAtStart) {
  engine::Ref<engine::GameObject> serverOnly = client.scene().CreateObject("SunucuNesnesi");
  serverOnly->AddComponent<SunucuTarafindanSilinecekler>();
  // Two frames give the component time to start and the destruction time to take effect.
  client.StepFrames(2);
  EXPECT_FALSE(serverOnly);
}

}  // namespace
}  // namespace game::testing
