// A player registers from the login screen and is signed in at once; the
// stand-in writes the new account back to its accounts file, so it signs in
// again after the server restarts.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, ARegisteredAccountSignsInAtOnceAndAfterTheServerRestarts) {
  const int udp = StartServer();
  ASSERT_GT(udp, 0);
  {
    auto client = std::make_unique<ChildProcess>(std::vector<std::string>{
        NAVAL_CLIENT_PATH, "--config", config, "--port", std::to_string(udp), "--settings",
        (dir / "register.db").string(), "--script"});
    const ShowOnFailure show{*client};
    ASSERT_TRUE(client->WaitForLine("screen: login", kWait));
    ASSERT_TRUE(client->WaitForLine("ship: ", kWait));
    client->WriteLine("press KayitOlButon");
    client->WriteLine("type RegisterPlace/AdText newcomer");
    client->WriteLine("type RegisterPlace/SifreText harbourlights");
    client->WriteLine("type RegisterPlace/TekrarSifreText harbourlights");
    client->WriteLine("type RegisterPlace/EmailText New.Comer@Harbour.org");
    ASSERT_TRUE(Repeat(*client, "press EpostaYollaButonu", "screen: game", "cannot be pressed now"));
    client->WriteLine("quit");
    EXPECT_EQ(client->WaitForExit(kWait), 0);
  }
  StopServer();

  const int again = StartServer();
  ASSERT_GT(again, 0);
  const auto client = Join(std::to_string(again), "newcomer", "harbourlights");
  const ShowOnFailure show{*client};
  ASSERT_FALSE(HasFailure());
  client->WriteLine("quit");
  EXPECT_EQ(client->WaitForExit(kWait), 0);
  StopServer();
}

}  // namespace
}  // namespace app
