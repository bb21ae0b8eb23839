// The account screens and moderation against the stand-in, through the
// client program's own screens and requests over a loopback socket.
#include <gtest/gtest.h>

#include <string>

#include "account/account_screens.h"
#include "core/localisation.h"
#include "core/logbook.h"
#include "economy/chat_controller.h"
#include "engine/rich_text.h"
#include "moderation/admin_panel.h"
#include "social/chat_calls.h"
#include "social/chat_screen.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

using game::AccountScreens;

class StandinAccountsTest : public StandinClientTest {
 protected:
  AccountScreens& screens() { return *client.scene().Find("KullaniciKaydet")->GetComponent<AccountScreens>(); }
  AccountScreens::Ship ship() { return AccountScreens::Ship(&gm()->MyShip->gameObject()); }
  std::string Text(int id) { return gm()->DilSistemiObje->ReadString(id); }
  static void Fill(std::initializer_list<std::pair<const AccountScreens::Field*, std::string>> fields) {
    for (const auto& [field, text] : fields) (*field)->SetText(text);
  }
  bool Shows(const AccountScreens::Warning& warning, int id) {
    warning->text.clear();
    return RunUntil([&] { return warning->text == Text(id); });
  }
};

// A new account signs in at once, as the registration reply asks, and the
// account is there afterwards with its e-mail; its password is in no log.
TEST_F(StandinAccountsTest, ARegistrationAddsAnAccountThatSignsInAtOnce) {
  Connect();
  AccountScreens& form = screens();
  Fill({{&form.kullanicikayitadtext, "newcomer"},
        {&form.kullanicikayitsifretext, "harbour lights"},
        {&form.kullanicikayittekrarsifretext, "harbour lights"},
        {&form.kullaniciemailtext, "New.Comer@Harbour.org"}});
  form.KayitOl();
  ASSERT_TRUE(RunUntil([] { return gm()->MyShip->GirisYapildi; }));
  EXPECT_EQ(gm()->MyShip->oyuncuadi.get(), "newcomer");
  EXPECT_EQ(gm()->MyShip->oyuncununid.get(), Accounts::kFirstPlayerId + 1);
  ASSERT_EQ(server->accounts().all().size(), 2u);
  EXPECT_EQ(server->accounts().all()[1].email, "new.comer@harbour.org");
  EXPECT_TRUE(log.Contains("account newcomer registered"));
  EXPECT_FALSE(log.Contains("harbour lights"));
}

// The server checks what any client may send, not only what the form lets
// through, and adds nothing it refuses.
TEST_F(StandinAccountsTest, RefusedRegistrationsShowWhyAndAddNothing) {
  Connect();
  struct Case {
    const char* what;
    std::string name;
    int32_t version;
    std::string email;
    std::string password;
    int shown;
  };
  const Case cases[] = {
      {"a name an account has", "captain", 14, "captain@harbour.org", "long enough", 43},
      {"an old client", "newcomer", 13, "new@harbour.org", "long enough", 13},
      {"a short password", "newcomer", 14, "new@harbour.org", "short", 39},
      {"a short name", "sally", 14, "new@harbour.org", "long enough", 40},
      {"an invalid e-mail", "newcomer", 14, "new@harbour", "long enough", 42},
      {"a slash in the name", "new/comer", 14, "new@harbour.org", "long enough", 36},
      {"blanks in the name", "new comer", 14, "new@harbour.org", "long enough", 36},
  };
  for (const Case& c : cases) {
    AccountScreens& form = screens();
    form.kayitekranuyaritext->text.clear();
    form.CmdKayitol(ship(), c.name, c.version, c.email, c.password, "");
    EXPECT_TRUE(RunUntil([&] { return form.kayitekranuyaritext->text == Text(c.shown); })) << c.what;
    EXPECT_EQ(server->accounts().all().size(), 1u) << c.what;
  }
  EXPECT_FALSE(gm()->MyShip->GirisYapildi);
}

// The password form changes the password only with the right one; the new
// one then signs in and the old one no longer does.
TEST_F(StandinAccountsTest, APasswordChangeTakesTheOldPasswordAndTheNewOneSignsIn) {
  Connect();
  AccountScreens& form = screens();
  const auto fill = [&](const std::string& password) {
    Fill({{&form.KullaniciSifreDegistirAdText, "captain"},
          {&form.KullaniciSifreDegistirSifreText, password},
          {&form.KullaniciSifreDegistirYeniSifreText, "storm petrel"},
          {&form.KullaniciSifreDegistirYeniSifreTekrarText, "storm petrel"},
          {&form.KullaniciSifreDegistirEmailText, "any@harbour.org"}});
    form.KullaniciSifreDegistir();
  };
  fill("not the password");
  ASSERT_TRUE(Shows(form.KullaniciSifreDegistirUyariEkrani, 45));
  fill("sea salt");
  ASSERT_TRUE(Shows(form.KullaniciSifreDegistirUyariEkrani, 37));
  EXPECT_EQ(form.KullaniciSifreDegistirSifreText->text(), "") << "the form is emptied";
  EXPECT_FALSE(server->accounts().SignIn("captain", "sea salt"));
  SignIn("captain", "storm petrel");
  EXPECT_EQ(gm()->MyShip->oyuncuadi.get(), "captain");
  EXPECT_FALSE(log.Contains("storm petrel"));
}

// Deleting an account takes the code a real server would mail: a wrong
// code keeps the account, the right one removes it for good.
TEST_F(StandinAccountsTest, AnAccountIsDeletedWithTheMailedCodeOnly) {
  Connect();
  AccountScreens& form = screens();
  Fill({{&form.hesapSilAdText, "captain"}, {&form.hesapSilSifreText, "sea salt"},
        {&form.hesapSilEmailText, "any@harbour.org"}});
  form.HesapSil();
  ASSERT_TRUE(RunUntil([&] { return form.CodePlace2->activeSelf(); }));
  const auto& pending = server->mailedCodes().deletions;
  ASSERT_EQ(pending.size(), 1u);
  const std::string code = pending.begin()->second.code;
  EXPECT_TRUE(log.Contains(code)) << "the code is logged in place of its mail";
  form.hesapSilOnaylamaKoduText->SetText(code == "123456" ? "654321" : "123456");
  form.HesapSilKaydet();
  ASSERT_TRUE(Shows(form.CodePlaceUyariEkrani, 52));
  EXPECT_EQ(server->accounts().all().size(), 1u);
  form.hesapSilOnaylamaKoduText->SetText(code);
  form.HesapSilKaydet();
  ASSERT_TRUE(RunUntil([&] { return server->accounts().all().empty(); }));
  ASSERT_TRUE(RunUntil([&] { return form.LoginPlace->activeSelf() && form.hesapSilAdText->text().empty(); }));
}

// The e-mail change takes both mailed codes; the forgotten-account request
// then finds the account by its new e-mail only.
TEST_F(StandinAccountsTest, AnEmailChangeTakesBothCodesAndTheAccountIsFoundByItsNewEmail) {
  Connect();
  AccountScreens& form = screens();
  Fill({{&form.MailDegistirAdText, "captain"}, {&form.MailDegistirSifreText, "sea salt"},
        {&form.MailDegistirEmailText, "old@harbour.org"}, {&form.MailDegistirYeniMailText, "Captain@Harbour.org"},
        {&form.MailDegistirYeniMailTekrarText, "Captain@Harbour.org"}});
  form.MailDegistir();
  ASSERT_TRUE(RunUntil([&] { return form.CodePlace->activeSelf(); }));
  ASSERT_EQ(server->mailedCodes().emailChanges.size(), 1u);
  const AccountCodes::EmailChange pending = server->mailedCodes().emailChanges.begin()->second;
  EXPECT_EQ(pending.newEmail, "captain@harbour.org");
  form.MailDegistirOnaylamaKoduText->SetText(pending.codeToCurrent);
  form.YeniMailDegistirOnaylamaKoduText->SetText(pending.codeToCurrent == pending.codeToNew ? "0" : pending.codeToCurrent);
  form.MailDegistirKaydet();
  ASSERT_TRUE(Shows(form.CodePlaceUyariEkrani2, 529)) << "one code right is not enough";
  form.YeniMailDegistirOnaylamaKoduText->SetText(pending.codeToNew);
  form.MailDegistirKaydet();
  ASSERT_TRUE(RunUntil([&] { return server->accounts().all()[0].email == "captain@harbour.org"; }));

  form.SifreIstekEmailText->SetText("old@harbour.org");
  form.SifreSifirla();
  ASSERT_TRUE(Shows(form.SifreIstekUyariEkrani, 54));
  form.SifreIstekEmailText->SetText("CAPTAIN@harbour.org");
  form.SifreSifirla();
  ASSERT_TRUE(Shows(form.SifreIstekUyariEkrani, 53));
  EXPECT_TRUE(log.Contains("no mail is sent"));
}

class StandinModerationTest : public StandinAccountsTest {
 protected:
  game::AdminPanelCalls& admin() { return *gm()->MyShip->GetComponent<game::AdminPanelCalls>(); }
  game::ChatController& chat() { return *game::ChatOf(*gm()); }
  bool ChatShows(const std::string& line) {
    return RunUntil([&] { return !chat().chatItems.empty() && engine::VisibleText(chat().chatItems.back()) == line; });
  }
};

// A player without the right is refused on the server, and nothing is
// banned; a report is anyone's, and is thanked for.
TEST_F(StandinModerationTest, ANonModeratorsBanIsRefusedAndAReportIsThankedFor) {
  Start(StandinServer::kMap);
  admin().OyuncuBanla(Accounts::kFirstPlayerId, "a line", 3);
  admin().OyuncuKickle(Accounts::kFirstPlayerId, "a line");
  ASSERT_TRUE(RunUntil([&] { return log.Contains("a kick of captain refused: not a moderator"); }));
  EXPECT_TRUE(log.Contains("a ban of captain refused: not a moderator"));
  admin().MesajSikayet(Accounts::kFirstPlayerId, "a line");
  ASSERT_TRUE(ChatShows(Text(194)));
  gm()->MyShip->GetComponent<game::ChatCalls>()->SendMessageGlobal("still here", "device");
  EXPECT_TRUE(ChatShows("captain: still here")) << "the refused ban closed no chat";
}

// A moderator's kick closes a signed-in player's chat (here the
// moderator's own, the one client of the test) and is confirmed; a ban then
// refuses the player's lines and tells the time left.
TEST_F(StandinModerationTest, AModeratorsKickAndBanCloseAPlayersChat) {
  Connect();
  server->AddModerator("captain");
  SignIn("captain", "sea salt");
  const auto& logbook = *gm()->GetComponent<game::Logbook>();
  admin().OyuncuKickle(Accounts::kFirstPlayerId + 7, "a line");
  ASSERT_TRUE(ChatShows(Text(196))) << "nobody of that id is signed in";
  admin().OyuncuKickle(Accounts::kFirstPlayerId, "a line");
  ASSERT_TRUE(RunUntil([&] { return game::ChatScreen::Of(*gm())->oyuncuChatenKicklendimi; }));
  EXPECT_TRUE(ChatShows(Text(195)));
  EXPECT_NE(logbook.SonOlaylarText->text.find(Text(195)), std::string::npos);
  EXPECT_TRUE(log.Contains("captain kicked player 1001 from the chat"));

  admin().OyuncuBanla(Accounts::kFirstPlayerId, "a line", 2);
  ASSERT_TRUE(RunUntil([&] { return log.Contains("captain banned player 1001 from the chat for 2 day(s)"); }));
  // The kick keeps the client from sending; the ban holds on the server.
  gm()->MyShip->GetComponent<game::ChatCalls>()->SendMessageGlobal("let me speak", "device");
  ASSERT_TRUE(ChatShows(gm()->GelenZamaniGunSaatDakikaYap("2880")));
  EXPECT_TRUE(log.Contains("chat line of captain refused: banned from the chat"));
}

}  // namespace
}  // namespace standin
