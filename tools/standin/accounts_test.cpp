/*
 * Checks the account list through its files and messages, then the rules for where to listen. Add,
 * Rename, SetPassword and Save return nothing on success and a reason otherwise, so ASSERT_FALSE
 * on them means the call worked and EXPECT_TRUE that it was refused. Where a change has to last,
 * the test saves it and loads the file into a second object, so that what it checks has gone
 * through the disk. The tables of bad input look for a telling part of the message, not its whole
 * text.
 */
#include "tools/standin/accounts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/temp_dir.h"
#include "tools/standin/listen_address.h"

namespace standin {
namespace {

class AccountsTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the path is handed out.
    std::ofstream(Path(name)) << text;
    return Path(name);
  }

  // Has to stand before dir: members are set up in the order they are declared, and dir takes its
  // value from temp.
  testkit::TempDir temp{"standin-accounts"};
  const std::filesystem::path dir = temp.path();
};

TEST_F(AccountsTest, SignInTakesTheRightPasswordOnlyAndTheFileHoldsNoPassword) {
  Accounts accounts;
  ASSERT_FALSE(accounts.Add("captain", "sea-salt 7"));
  ASSERT_FALSE(accounts.Add("mate", "anchor"));
  ASSERT_FALSE(accounts.Save(Path("accounts.toml")));

  Accounts::Loaded loaded = Accounts::Load(Path("accounts.toml"));
  ASSERT_TRUE(loaded.accounts) << loaded.error;
  const Account* captain = loaded.accounts->SignIn("captain", "sea-salt 7");
  ASSERT_TRUE(captain);
  EXPECT_EQ(captain->playerId, Accounts::kFirstPlayerId);
  // Ids are handed out in the order of adding, so captain has 1001 and mate 1002, and both come
  // back from the file unchanged.
  EXPECT_EQ(loaded.accounts->SignIn("mate", "anchor")->playerId, Accounts::kFirstPlayerId + 1);
  // The password of another account must not open this one.
  EXPECT_FALSE(loaded.accounts->SignIn("captain", "anchor"));
  EXPECT_FALSE(loaded.accounts->SignIn("captain", ""));
  EXPECT_FALSE(loaded.accounts->SignIn("stranger", "anchor"));

  // Reads the raw text of the file, since loading it through Accounts would not show a password
  // left in some other place.
  std::stringstream text;
  text << std::ifstream(Path("accounts.toml")).rdbuf();
  EXPECT_EQ(text.str().find("sea-salt"), std::string::npos);
  EXPECT_EQ(text.str().find("anchor"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(Path("accounts.toml").c_str(), &info), 0);
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Adding an account rewrites the file; the codes in it stay.
TEST_F(AccountsTest, TheCodesOfTheFileSurviveASave) {
  // The file has codes but no account, so Load has to return the codes with an empty list.
  Write("accounts.toml", "[codes]\ngift = 'WELCOME27'\nevent = '#SUMMER'\n");
  Accounts::Loaded loaded = Accounts::Load(Path("accounts.toml"));
  ASSERT_TRUE(loaded.accounts) << loaded.error;
  ASSERT_FALSE(loaded.accounts->Add("captain", "sea salt"));
  ASSERT_FALSE(loaded.accounts->Save(Path("accounts.toml")));
  // Load is the judge of the saved text: the codes have to come back in a form it accepts, next to
  // the new account.
  Accounts::Loaded again = Accounts::Load(Path("accounts.toml"));
  ASSERT_TRUE(again.accounts) << again.error;
  EXPECT_EQ(again.accounts->giftCode, "WELCOME27");
  EXPECT_EQ(again.accounts->eventCode, "#SUMMER");
  EXPECT_EQ(again.accounts->all().size(), 1u);
}

// The account screens' changes: a new password, name and e-mail survive a
// save, and a removed account's player id is not given again.
TEST_F(AccountsTest, ChangedAccountsKeepTheirIdAndARemovedIdIsNotReused) {
  Accounts accounts;
  ASSERT_FALSE(accounts.Add("captain", "sea salt", "captain@harbour.org"));
  ASSERT_FALSE(accounts.Add("mate", "anchor"));
  const int32_t mate = Accounts::kFirstPlayerId + 1;
  ASSERT_FALSE(accounts.SetPassword(Accounts::kFirstPlayerId, "storm petrel"));
  ASSERT_FALSE(accounts.Rename(Accounts::kFirstPlayerId, "admiral"));
  // The first account took this name a line earlier, so the second cannot have it.
  EXPECT_TRUE(accounts.Rename(mate, "admiral")) << "a name another account has";
  // A refusal must come before the stored hash is touched.
  EXPECT_TRUE(accounts.SetPassword(mate, "")) << "an empty password";
  accounts.SetEmail(mate, "mate@harbour.org");
  EXPECT_EQ(accounts.WithEmail("mate@harbour.org")->playerId, mate);
  EXPECT_FALSE(accounts.WithEmail("")) << "no e-mail is nobody's";
  ASSERT_FALSE(accounts.Save(Path("accounts.toml")));

  Accounts::Loaded loaded = Accounts::Load(Path("accounts.toml"));
  ASSERT_TRUE(loaded.accounts) << loaded.error;
  const Account* admiral = loaded.accounts->SignIn("admiral", "storm petrel");
  ASSERT_TRUE(admiral);
  EXPECT_EQ(admiral->playerId, Accounts::kFirstPlayerId);
  // The e-mail was given to Add, before the new password and the new name, and neither change may
  // drop it.
  EXPECT_EQ(admiral->email, "captain@harbour.org");
  EXPECT_FALSE(loaded.accounts->SignIn("admiral", "sea salt"));
  // mate holds the highest id, 1002, so an Add that looked only at the remaining accounts would
  // give it out again. Load raised the counter to 1002, and bosun gets 1003.
  loaded.accounts->Remove(mate);
  ASSERT_FALSE(loaded.accounts->Add("bosun", "rigging"));
  EXPECT_EQ(loaded.accounts->SignIn("bosun", "rigging")->playerId, mate + 1);
}

// Tries each refusal on a list that already holds captain, both through Add and through Refuses.
TEST_F(AccountsTest, RefusedAccounts) {
  struct Case {
    std::string name;
    std::string password;
    std::string why;
    // A name that is refused is refused before its password is asked.
    bool byNameAlone;
  };
  Accounts accounts;
  ASSERT_FALSE(accounts.Add("captain", "x"));
  // The long name is one byte over the limit, 65 against 64. The last case has a different
  // password from the first captain, as the name alone decides.
  const Case cases[] = {
      {"", "x", "must not be empty", true},
      {"two words", "x", "no blanks", true},
      {"tab\tname", "x", "no blanks", true},
      {std::string(Accounts::kMaxNameBytes + 1, 'a'), "x", "at most", true},
      {"mate", "", "password must not be empty", false},
      {"captain", "y", "already there", true},
  };
  for (const Case& c : cases) {
    auto refused = accounts.Add(c.name, c.password);
    ASSERT_TRUE(refused) << c.name;
    EXPECT_NE(refused->find(c.why), std::string::npos) << c.name << ": " << *refused;
    // When the name is at fault, Refuses has to give the very text Add gave; with an empty
    // password it finds nothing wrong, as it never sees the password.
    EXPECT_EQ(accounts.Refuses(c.name), c.byNameAlone ? refused : std::nullopt) << c.name;
  }
  // Only the first captain is there: a refused Add leaves no entry behind.
  EXPECT_EQ(accounts.all().size(), 1u);
}

TEST_F(AccountsTest, AMissingFileIsNoAccountsAndABrokenOneIsNamed) {
  Accounts::Loaded missing = Accounts::Load(Path("none.toml"));
  // A missing file has to give a list, though an empty one, and not an error.
  ASSERT_TRUE(missing.accounts);
  EXPECT_TRUE(missing.accounts->all().empty());

  // Has the prefix and a length that Load asks for, so the cases using it get past the hash check
  // to the fault they are about. No password is checked against it. The inner quotes make it a
  // TOML text.
  const std::string hash = "'$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g'";
  struct Case {
    std::string what;
    std::string text;
    std::string error;
  };
  // Each text has one fault. The syntax case fixes only the line, as the column is up to the
  // parser; the case without a hash also fixes the place, 1:1, where its table begins. The two
  // repeats test name and id apart: same name with ids 1 and 2, then names a and b with id 1.
  const Case cases[] = {
      {"syntax", "[[account]\n", "broken.toml:1:"},
      {"not a list", "account = 5\n", "must be a list of [[account]]"},
      {"no hash", "[[account]]\nname = 'a'\nplayer_id = 1\n", "broken.toml:1:1: account a needs a password_hash"},
      {"clear password", "[[account]]\nname = 'a'\npassword_hash = 'secret'\nplayer_id = 1\n", "needs a password_hash"},
      {"no id", "[[account]]\nname = 'a'\npassword_hash = " + hash + "\n", "needs a player_id"},
      {"id zero", "[[account]]\nname = 'a'\npassword_hash = " + hash + "\nplayer_id = 0\n", "needs a player_id"},
      {"blank name", "[[account]]\nname = 'a b'\npassword_hash = " + hash + "\nplayer_id = 1\n", "needs a user name"},
      {"same name",
       "[[account]]\nname = 'a'\npassword_hash = " + hash + "\nplayer_id = 1\n[[account]]\nname = 'a'\npassword_hash = " +
           hash + "\nplayer_id = 2\n",
       "repeats the name or the player_id of a"},
      {"codes not a table", "codes = 5\n", "codes must be a table"},
      {"event code without #", "[codes]\nevent = 'SUMMER'\n", "an event code begins with #"},
      {"gift code with a blank", "[codes]\ngift = 'AB CD'\n", "a gift code has 3 characters or more"},
      {"same id",
       "[[account]]\nname = 'a'\npassword_hash = " + hash + "\nplayer_id = 1\n[[account]]\nname = 'b'\npassword_hash = " +
           hash + "\nplayer_id = 1\n",
       "repeats the name or the player_id of a"},
  };
  for (const Case& c : cases) {
    // The cases overwrite one file, which is why the expected places all read broken.toml.
    Accounts::Loaded loaded = Accounts::Load(Write("broken.toml", c.text));
    // Accounts read before the fault must not be handed out either.
    EXPECT_FALSE(loaded.accounts) << c.what;
    EXPECT_NE(loaded.error.find(c.error), std::string::npos) << c.what << ": " << loaded.error;
  }
}

TEST(ListenAddress, OnlyTheLoopbackNetwork) {
  struct Case {
    std::string_view address;
    bool loopback;
  };
  const Case cases[] = {{"127.0.0.1", true}, {"127.0.0.2", true},  {"127.255.255.254", true}, {"128.0.0.1", false},
                        {"0.0.0.0", false},  {"10.0.0.1", false},  {"localhost", false},      {"::1", false},
                        {"", false},         {"127.0.0", false}};
  for (const Case& c : cases) EXPECT_EQ(IsLoopback(c.address), c.loopback) << c.address;
}

// The client's --transport may turn the default entry to the alternate's
// transport; the default entry, the one the client connects to, then wins.
TEST(ListenAddress, EachTransportListensWhereTheFirstEntryNamingItPoints) {
  using game::TransportKind;
  struct Case {
    std::string what;
    TransportKind first, second;
    Listen udp, tcp;
    std::string unserved;
  };
  const Case cases[] = {
      {"as shipped", TransportKind::Udp, TransportKind::Tcp, {"127.0.0.1", 7777}, {"127.0.0.2", 7778}, ""},
      {"swapped", TransportKind::Tcp, TransportKind::Udp, {"127.0.0.2", 7778}, {"127.0.0.1", 7777}, ""},
      {"both tcp", TransportKind::Tcp, TransportKind::Tcp, {"127.0.0.1", 0}, {"127.0.0.1", 7777},
       "alternate entry 127.0.0.2:7778"},
      {"both udp", TransportKind::Udp, TransportKind::Udp, {"127.0.0.1", 7777}, {"127.0.0.1", 0},
       "alternate entry 127.0.0.2:7778"},
  };
  for (const Case& c : cases) {
    // Addresses and ports are the same in each case; only the transports change.
    const Listeners at = ListenersFor({game::ServerEntry{"127.0.0.1", 7777, c.first},
                                       game::ServerEntry{"127.0.0.2", 7778, c.second}});
    EXPECT_EQ(at.udp.address, c.udp.address) << c.what;
    EXPECT_EQ(at.udp.port, c.udp.port) << c.what;
    EXPECT_EQ(at.tcp.address, c.tcp.address) << c.what;
    EXPECT_EQ(at.tcp.port, c.tcp.port) << c.what;
    EXPECT_EQ(at.unserved, c.unserved) << c.what;
  }
}

}  // namespace
}  // namespace standin
