/*
 * Drives the registration, password, name, e-mail and account-deletion forms of a client that has
 * joined a scripted server. Going out, a test fills the input fields, calls a form's method and
 * compares what the server recorded in heardRequests, one row of text per request. Coming back, it
 * sends a reply from the server's copy of the account object and watches the client's texts and
 * panels. Messages need frames to cross, so a test has to run the worlds before it looks at the
 * result. The device language and the connection settings are process-wide, and the fixture puts
 * both back after each test.
 */
#include "account/account_screens.h"

#include <gtest/gtest.h>

#include "account/connection_settings.h"
#include "engine/device.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

using Sent = std::vector<std::string>;

// What the server hears from each account request: its name, then every
// argument as text, the caller's ship as "ship" when it is the local ship.
class AccountScreensTest : public ConnectionTest {
 protected:
  // The device is saved before anything else runs, so TearDown restores the state from before the
  // test. The client has joined by the time a test body starts, which is why tests can expect the
  // local ship as the request's target.
  void SetUp() override {
    device_ = engine::SystemInfo::Current();
    ConnectionTest::SetUp();
    Join();
    accounts = client.scene().Find("KullaniciKaydet")->GetComponent<AccountScreens>();
    Listen();
  }
  void TearDown() override {
    // SystemInfo and ConnectionSettings outlive the fixture. Without these two calls a Turkish
    // language or a list of promotion codes would leak into the next test of the same process.
    engine::SystemInfo::Set(device_);
    ConnectionSettings::Reset();
    ConnectionTest::TearDown();
  }

  // Registers one recorder per request. The recorders copy the ship helper, because it is a local
  // of this method and they are called long after it has returned.
  void Listen() {
    auto ship = [this](const engine::Ref<engine::GameObject>& target) {
      auto* on = target ? target->GetComponent<Player>() : nullptr;
      // The test for a null player comes first: a missing target and a missing server ship would
      // otherwise compare equal and be recorded as "ship".
      return on && on == script.Ship<Player>() ? std::string("ship") : std::string("other");
    };
    using Ref = engine::Ref<engine::GameObject>;
    using S = const std::string&;
    using C = net::NetworkConnection&;
    // A row keeps the parameter order of its own request. Here the number comes right after the
    // name and the password follows the e-mail, while the requests below that carry both put the
    // password before the number.
    script.Answer<&AccountScreens::CmdKayitol>([=, this](C, AccountScreens&, Ref t, S n, int32_t v, S e, S p, S c) {
      heardRequests.push_back({"CmdKayitol", ship(t), n, std::to_string(v), e, p, c});
    });
    script.Answer<&AccountScreens::CmdSifreDegistirmeyeBasla>(
        [=, this](C, AccountScreens&, Ref t, S n, S p, int32_t v, S e, S x) {
          heardRequests.push_back({"CmdSifreDegistirmeyeBasla", ship(t), n, p, std::to_string(v), e, x});
        });
    script.Answer<&AccountScreens::CmdAdiDegistirmeyeBasla>(
        [=, this](C, AccountScreens&, Ref t, S n, S p, int32_t v, S e, S x) {
          heardRequests.push_back({"CmdAdiDegistirmeyeBasla", ship(t), n, p, std::to_string(v), e, x});
        });
    script.Answer<&AccountScreens::CmdSifreIstegiBasla>([=, this](C, AccountScreens&, Ref t, int32_t v, S e) {
      heardRequests.push_back({"CmdSifreIstegiBasla", ship(t), std::to_string(v), e});
    });
    script.Answer<&AccountScreens::CmdHesapSilBasla>([=, this](C, AccountScreens&, Ref t, S n, S p, int32_t v, S e) {
      heardRequests.push_back({"CmdHesapSilBasla", ship(t), n, p, std::to_string(v), e});
    });
    // The two confirming requests, this one and SunucuMailDegistirKaydet, carry codes typed by the
    // player and no number.
    script.Answer<&AccountScreens::SunucuHesapSilKaydet>([=, this](C, AccountScreens&, Ref t, S n, S p, S e, S k) {
      heardRequests.push_back({"SunucuHesapSilKaydet", ship(t), n, p, e, k});
    });
    script.Answer<&AccountScreens::CmdMailDegistirmeyeBasla>(
        [=, this](C, AccountScreens&, Ref t, S n, S p, int32_t v, S e, S x) {
          heardRequests.push_back({"CmdMailDegistirmeyeBasla", ship(t), n, p, std::to_string(v), e, x});
        });
    script.Answer<&AccountScreens::SunucuMailDegistirKaydet>(
        [=, this](C, AccountScreens&, Ref t, S n, S p, S e, S k1, S k2) {
          heardRequests.push_back({"SunucuMailDegistirKaydet", ship(t), n, p, e, k1, k2});
        });
  }

  // Takes the addresses of the screen's field references, so one call can fill a whole form.
  // Fields that are not named keep the text they had.
  static void Fill(std::initializer_list<std::pair<const AccountScreens::Field*, const char*>> fields) {
    for (const auto& [field, text] : fields) (*field)->SetText(text);
  }
  std::string Shown(const AccountScreens::Warning& warning) const { return warning->text; }
  // The server's copy of the account object, to reply on.
  AccountScreens& OnServer() { return *script.scene().Find("KullaniciKaydet")->GetComponent<AccountScreens>(); }
  template <auto M, class... A>
  void Reply(A&&... args) {
    // M is a member of AccountScreens, but the reply is sent through the KullaniciKaydet component
    // of the same server object.
    script.Reply<M>(*OnServer().GetComponent<KullaniciKaydet>(), script.Connection(), std::forward<A>(args)...);
  }
  // Waits for at least n requests. A surplus one does not fail here, so the tests that care
  // compare the whole list afterwards.
  bool HeardAll(size_t n) { return RunUntil([&] { return heardRequests.size() >= n; }, 2); }
  // Changes a copy of the current device info, so its other values stay as they were.
  void SetLanguage(const char* language) {
    engine::DeviceInfo info = engine::SystemInfo::Current();
    info.language = language;
    engine::SystemInfo::Set(info);
  }

  // Points into the client's scene; set in SetUp after joining.
  AccountScreens* accounts = nullptr;
  std::vector<Sent> heardRequests;

 private:
  engine::DeviceInfo device_;
};

TEST_F(AccountScreensTest, RegistrationSendsTheNormalisedEmailAndCodeUnderEveryLanguageRules) {
  AccountScreens& a = *accounts;
  for (const char* language : {"en_US", "tr_TR"}) {
    SCOPED_TRACE(language);
    SetLanguage(language);
    // The row is read at index 0 below, so the previous language's request has to go first.
    heardRequests.clear();
    Fill({{&a.kullanicikayitadtext, "KaptanIrmak"},
          {&a.kullanicikayitsifretext, "parola1"},
          {&a.kullanicikayittekrarsifretext, "parola1"},
          {&a.kullaniciemailtext, "Kaptan.IRMAK@Example.COM"},
          {&a.promosyonCodeText, "yaz"}});
    a.KayitOl();
    // No frame has run since the press: the button goes off within the call itself, before the
    // server can have heard anything.
    EXPECT_FALSE(a.EpostaYollaButonu->activeSelf());
    ASSERT_TRUE(HeardAll(1));
    const std::string code = std::string(language) == "tr_TR" ? "YAZ" : "YAZ";
    EXPECT_EQ(heardRequests[0],
              (Sent{"CmdKayitol", "ship", "KaptanIrmak", "14", "kaptan.irmak@example.com", "parola1", code}));
    // Registering also stores the local ship in myship, the object sent as the request's target.
    EXPECT_EQ(a.myship.get(), &LocalShip()->gameObject());
    // Brackets the button's return. It is still off 4.5 s after the request was heard and on again
    // 0.6 s later, at 5.1 s. The frames spent waiting for the request come on top, so they have to
    // stay below half a second. The button is on again when the next language's round starts.
    RunFor(4.5);
    EXPECT_FALSE(a.EpostaYollaButonu->activeSelf());
    RunFor(0.6);
    EXPECT_TRUE(a.EpostaYollaButonu->activeSelf());
  }
}

// Most cases break two rules at once, or a rule that has no message, so they pin the order of the
// checks and not just their texts.
TEST_F(AccountScreensTest, FailedChecksShowTheirTextAndSendNothing) {
  AccountScreens& a = *accounts;
  // Holds the address of the warning, not its text, because the text is read only after the press.
  struct Case {
    const char* what;
    std::function<void()> fill;
    std::function<void()> press;
    const AccountScreens::Warning* warning;
    std::string shown;
  };
  const Case cases[] = {
      {"registration: the short password is told first",
       [&] {
         // Name and password both have five characters, one too few; the message about the
         // password wins.
         Fill({{&a.kullanicikayitadtext, "kapta"}, {&a.kullanicikayitsifretext, "parol"},
               {&a.kullanicikayittekrarsifretext, "parol"}, {&a.kullaniciemailtext, "kaptan@example.com"}});
       },
       [&] { a.KayitOl(); }, &a.kayitekranuyaritext, "Your password must be more than 5 characters"},
      {"registration: six spaces say nothing",
       [&] {
         // The warning still holds the previous case's text. It is emptied here so that an empty
         // result means this press wrote nothing.
         a.kayitekranuyaritext->text = "";
         Fill({{&a.kullanicikayitadtext, "      "}, {&a.kullanicikayitsifretext, "parola1"},
               {&a.kullanicikayittekrarsifretext, "parola1"}, {&a.kullaniciemailtext, "kaptan@example.com"}});
       },
       [&] { a.KayitOl(); }, &a.kayitekranuyaritext, ""},
      {"user-name change: a short new name before the password",
       [&] {
         // The new name has four characters and the password one. The message is about the name,
         // so that check runs before the password's.
         Fill({{&a.KullaniciAdDegistirAdText, "kaptan"}, {&a.KullaniciAdDegistirSifreText, "x"},
               {&a.KullaniciAdDegistirYeniAdText, "yeni"}, {&a.KullaniciAdDegistirYeniAdTekrarText, "yeni"},
               {&a.KullaniciAdDegistirEmailText, "kaptan@example.com"}});
       },
       [&] { a.KullaniciAdiDegistir(); }, &a.KullaniciAdDegistirUyariEkrani, "Your name must be more than 5 characters"},
      {"e-mail change: differing new addresses, both invalid",
       [&] {
         // "a" and "b" are neither equal nor valid addresses, and the mismatch is the one
         // reported.
         Fill({{&a.MailDegistirAdText, "kaptan"}, {&a.MailDegistirSifreText, "parola"},
               {&a.MailDegistirYeniMailText, "a"}, {&a.MailDegistirYeniMailTekrarText, "b"},
               {&a.MailDegistirEmailText, "kaptan@example.com"}});
       },
       [&] { a.MailDegistir(); }, &a.MailDegistirUyariEkrani, "Your Mails does not match"},
      {"forgotten account: invalid e-mail",
       [&] { Fill({{&a.SifreIstekEmailText, "kaptan@"}}); }, [&] { a.SifreSifirla(); }, &a.SifreIstekUyariEkrani,
       "Invalid e-mail!"},
  };
  for (const Case& c : cases) {
    c.fill();
    c.press();
    EXPECT_EQ(Shown(*c.warning), c.shown) << c.what;
  }
  // A request needs frames to reach the server, so the list is checked only after a second has
  // run. Checked at once, it would be empty even if a press had sent something.
  RunFor(1);
  EXPECT_TRUE(heardRequests.empty());
}

// Pins the spelling of the e-mail for each request, since the forms differ. Name change, forgotten
// account and the start of an e-mail change send it in lower case; password change, both steps of
// account deletion and the confirming step of an e-mail change send it as typed.
TEST_F(AccountScreensTest, RequestsCarryTheFieldsAsTheGameSendsThem) {
  AccountScreens& a = *accounts;
  Fill({{&a.KullaniciSifreDegistirAdText, "kaptan"}, {&a.KullaniciSifreDegistirSifreText, "parola"},
        {&a.KullaniciSifreDegistirYeniSifreText, "yeniparola"},
        {&a.KullaniciSifreDegistirYeniSifreTekrarText, "yeniparola"},
        {&a.KullaniciSifreDegistirEmailText, "Kaptan@Example.com"}});
  a.KullaniciSifreDegistir();
  Fill({{&a.KullaniciAdDegistirAdText, "kaptan"}, {&a.KullaniciAdDegistirSifreText, "parola"},
        {&a.KullaniciAdDegistirYeniAdText, "kaptan2"}, {&a.KullaniciAdDegistirYeniAdTekrarText, "kaptan2"},
        {&a.KullaniciAdDegistirEmailText, "KAPTAN@EXAMPLE.COM"}});
  a.KullaniciAdiDegistir();
  Fill({{&a.SifreIstekEmailText, "Kaptan@Example.com"}});
  a.SifreSifirla();
  Fill({{&a.hesapSilAdText, "kaptan"}, {&a.hesapSilSifreText, "parola"}, {&a.hesapSilEmailText, "Kaptan@Example.com"},
        {&a.hesapSilOnaylamaKoduText, ""}});
  // The deletion is confirmed at once with an empty code, and the request still goes out: the
  // expected row ends in an empty string. Judging the code is left to the server's reply.
  a.HesapSil();
  a.HesapSilKaydet();
  Fill({{&a.MailDegistirAdText, "kaptan"}, {&a.MailDegistirSifreText, "parola"},
        {&a.MailDegistirYeniMailText, "Yeni@Example.com"}, {&a.MailDegistirYeniMailTekrarText, "Yeni@Example.com"},
        {&a.MailDegistirEmailText, "Eski@Example.com"}, {&a.MailDegistirOnaylamaKoduText, "1111"},
        {&a.YeniMailDegistirOnaylamaKoduText, "2222"}});
  // The same form yields two different rows. The first carries the present address and then the
  // new one, both lowered; the second carries the new address alone, as typed, followed by code
  // 1111 and code 2222 in that order.
  a.MailDegistir();
  a.MailDegistirKaydet();
  ASSERT_TRUE(HeardAll(7));
  const std::vector<Sent> expected = {
      {"CmdSifreDegistirmeyeBasla", "ship", "kaptan", "parola", "14", "Kaptan@Example.com", "yeniparola"},
      {"CmdAdiDegistirmeyeBasla", "ship", "kaptan", "parola", "14", "kaptan@example.com", "kaptan2"},
      {"CmdSifreIstegiBasla", "ship", "14", "kaptan@example.com"},
      {"CmdHesapSilBasla", "ship", "kaptan", "parola", "14", "Kaptan@Example.com"},
      {"SunucuHesapSilKaydet", "ship", "kaptan", "parola", "Kaptan@Example.com", ""},
      {"CmdMailDegistirmeyeBasla", "ship", "kaptan", "parola", "14", "eski@example.com", "yeni@example.com"},
      {"SunucuMailDegistirKaydet", "ship", "kaptan", "parola", "Yeni@Example.com", "1111", "2222"},
  };
  // Compares the whole list, so the order of the requests counts as well as their contents, and an
  // eighth request would fail the test.
  EXPECT_EQ(heardRequests, expected);
}

// Walks through the replies in the order a player would meet them. Each one is awaited through a
// visible change before the next is sent, so a later check cannot be met by an earlier reply.
TEST_F(AccountScreensTest, RepliesShowTheirTextAndMoveBetweenPanels) {
  AccountScreens& a = *accounts;
  Fill({{&a.hesapSilAdText, "kaptan"}, {&a.hesapSilSifreText, "parola"}, {&a.hesapSilEmailText, "k@example.com"},
        {&a.hesapSilOnaylamaKoduText, "1234"}});
  // Result 1 takes the player from the deletion form to the panel for the code.
  Reply<&AccountScreens::TargetMailDonusHesapSilMesajiDonus>(int32_t{1});
  ASSERT_TRUE(RunUntil([&] { return a.CodePlace2->activeSelf(); }, 1));
  EXPECT_FALSE(a.HesapSilPlace->activeSelf());
  EXPECT_EQ(Shown(a.hesapSilUyariEkrani), "Password");
  Reply<&AccountScreens::SunucuHesapSilDonus>(false);
  ASSERT_TRUE(RunUntil([&] { return Shown(a.CodePlaceUyariEkrani) == "Wrong Code"; }, 1));
  // Puts both panels into the opposite of the state expected next; otherwise the checks below
  // could pass without the reply having moved them.
  a.ReplacePlace->SetActive(true);
  a.LoginPlace->SetActive(false);
  Reply<&AccountScreens::SunucuHesapSilDonus>(true);
  ASSERT_TRUE(RunUntil([&] { return a.LoginPlace->activeSelf(); }, 1));
  EXPECT_FALSE(a.CodePlace2->activeSelf());
  EXPECT_FALSE(a.ReplacePlace->activeSelf());
  // The deletion form is switched back on, undoing what result 1 did, so it is there the next time
  // its parent panel opens.
  EXPECT_TRUE(a.HesapSilPlace->activeSelf());
  EXPECT_EQ(a.hesapSilAdText->text(), "");
  EXPECT_EQ(a.hesapSilEmailText->text(), "");
  EXPECT_EQ(a.hesapSilOnaylamaKoduText->text(), "1234") << "the code field keeps its text";

  Reply<&AccountScreens::TargetMailDonusMesajiDonus>(int32_t{1});
  ASSERT_TRUE(RunUntil([&] { return a.CodePlace->activeSelf(); }, 1));
  EXPECT_FALSE(a.EpostaReplacePlace->activeSelf());
  Reply<&AccountScreens::SunucuMailDegistirDonus>(false);
  ASSERT_TRUE(RunUntil([&] { return Shown(a.CodePlaceUyariEkrani2) == "Codes don't match"; }, 1));

  Fill({{&a.KullaniciSifreDegistirAdText, "kaptan"}, {&a.KullaniciSifreDegistirEmailText, "k@example.com"}});
  // A refusal such as 41 keeps what was typed so the player can correct it, whereas success, 37
  // below, empties the fields.
  Reply<&AccountScreens::TargetSifreDonusMesajiDonus>(int32_t{41});
  ASSERT_TRUE(RunUntil([&] { return Shown(a.KullaniciSifreDegistirUyariEkrani) == "Your password does not match"; }, 1));
  EXPECT_EQ(a.KullaniciSifreDegistirAdText->text(), "kaptan");
  Reply<&AccountScreens::TargetSifreDonusMesajiDonus>(int32_t{37});
  ASSERT_TRUE(RunUntil([&] { return Shown(a.KullaniciSifreDegistirUyariEkrani) == "Your password has been changed"; }, 1));
  EXPECT_EQ(a.KullaniciSifreDegistirAdText->text(), "");
  EXPECT_EQ(a.KullaniciSifreDegistirEmailText->text(), "");

  Fill({{&a.SifreIstekEmailText, "k@example.com"}});
  Reply<&AccountScreens::TargetSifreIstegiDonusMesajiDonus>(int32_t{53});
  // Waits for the field and not for the text: the field is known to hold an address, so its
  // emptying proves that the reply has arrived.
  ASSERT_TRUE(RunUntil([&] { return a.SifreIstekEmailText->text().empty(); }, 1));
  EXPECT_EQ(Shown(a.SifreIstekUyariEkrani), "Account information has been sent");
}

// Three replies in turn: a plain refusal, a result with a message, and the acceptance. Only the
// last may leave the register panel and sign in.
TEST_F(AccountScreensTest, AcceptedRegistrationSignsInWithTheNewAccount) {
  AccountScreens& a = *accounts;
  a.RegisterPlace->SetActive(true);
  a.LoginPlace->SetActive(false);
  Fill({{&a.kullanicikayitadtext, "yenikaptan"}, {&a.kullanicikayitsifretext, "parola1"}});
  Reply<&AccountScreens::SunucuKayitonus>(false);
  // The refusal has no visible effect to wait for, so a fixed half second gives it time to arrive
  // and do nothing.
  RunFor(0.5);
  EXPECT_TRUE(a.RegisterPlace->activeSelf());
  EXPECT_TRUE(heard.empty());
  Reply<&AccountScreens::TargetKayitMesajiDonus>(int32_t{40});
  ASSERT_TRUE(RunUntil([&] { return Shown(a.kayitekranuyaritext) == "Your name must be more than 5 characters"; }, 1));
  Reply<&AccountScreens::SunucuKayitonus>(true);
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 2));
  EXPECT_FALSE(a.RegisterPlace->activeSelf());
  EXPECT_TRUE(a.LoginPlace->activeSelf());
  // The sign-in takes name and password from the registration fields; the test never fills the
  // login form.
  EXPECT_EQ(heard[0].userName, "yenikaptan");
  EXPECT_EQ(heard[0].password, "parola1");
}

// The typed code is upper-cased by the device language before the exact comparison. "inci" becomes
// INCI in English and İNCİ in Turkish, and both are listed. "kristal" becomes KRISTAL in English,
// but KRİSTAL in Turkish, which is not listed and so is refused.
TEST_F(AccountScreensTest, PromotionCodeMark) {
  AccountScreens& a = *accounts;
  ConnectionSettings settings;
  settings.promotionCodes = {"KRISTAL", "INCI", "İNCİ", "YELKEN"};
  ConnectionSettings::Set(settings);
  struct Case {
    const char* language;
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {
      {"en_US", "kristal", true}, {"en_US", "Yelken", true},   {"en_US", "inci", true},
      {"tr_TR", "inci", true},    {"tr_TR", "kristal", false}, {"en_US", "pusula", false},
      {"en_US", "", false},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    // Puts a text that is no code into the field first, so two cases in a row with the same text,
    // such as "inci", still change it.
    a.promosyonCodeText->SetText("-");
    a.promosyonCodeText->SetText(c.typed);
    a.PromosyonKodunuKontrolEt();
    EXPECT_EQ(a.promosyonCodePlaceOnay->activeSelf(), c.accepted) << c.typed << " under " << c.language;
    EXPECT_EQ(a.promosyonCodePlaceIptal->activeSelf(), !c.accepted) << c.typed << " under " << c.language;
  }
}

// Covers the three states the button can meet: connected, not started, and started without a
// connection.
TEST_F(AccountScreensTest, ConnectButton) {
  AccountScreens& a = *accounts;
  GameManager& gm = *GameManager::gm;
  gm.OyunaBaglanButon->SetActive(true);
  a.SunucuyaBaglanmayiDene();
  EXPECT_FALSE(gm.OyunaBaglanButon->activeSelf()) << "connected: the button goes";

  manager->BilerekCikisYap();
  a.SunucuyaBaglanmayiDene();
  EXPECT_TRUE(manager->clientActive()) << "not active: the client starts";
  // Waits for the ship, so that the next part leaves a complete connection and not one still being
  // set up.
  ASSERT_TRUE(RunUntil([&] { return LocalShip() != nullptr; }));

  // The server is silenced before the client starts again, which holds the client in the state
  // where it is active but never gets connected.
  script.FallSilent();
  manager->BilerekCikisYap();
  manager->OyunaBaglan();
  ASSERT_TRUE(manager->clientActive());
  // Active but not yet connected: stopped, and started again 1 s later.
  a.SunucuyaBaglanmayiDene();
  EXPECT_FALSE(manager->clientActive());
  // Checks both sides of the one second: still stopped after 0.95 s, running after 1.05 s.
  client.RunFor(0.95);
  EXPECT_FALSE(manager->clientActive());
  client.RunFor(0.1);
  EXPECT_TRUE(manager->clientActive());
}

// Still off at 4.9 s and on at 5.1 s. The button is handed in, so the cool-down works for a button
// outside the account forms too.
TEST_F(AccountScreensTest, ButtonCoolDownIsFiveSeconds) {
  auto* button = client.scene().Find("LoginCanvas/LoginPlace/GirisYapButon")->GetComponent<engine::Button>();
  accounts->ButonuPasifYap(*button);
  EXPECT_FALSE(button->interactable);
  client.RunFor(4.9);
  EXPECT_FALSE(button->interactable);
  client.RunFor(0.2);
  EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace game::testing
