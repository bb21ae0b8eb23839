// The wallet and the material market from the terminal, against the
// stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// The wallet after the sign-in, 50 flame cannonballs bought from the
// market by a typed quantity, with the wallet, the market's amount and the
// hotbar's amount following, and the gift code of the accounts file
// redeemed, all through the generic commands.
TEST_F(EndToEndTest, TheWalletAfterSignInACannonballPurchaseAndAGiftCode) {
  AddAccount("captain", "sea salt");
  std::ofstream(accounts, std::ios::app) << "\n[codes]\ngift = \"WELCOME27\"\n";
  const int port = StartServer();
  ASSERT_GT(port, 0);
  auto client = StartClient(port);
  ASSERT_TRUE(client->started());
  const ShowOnFailure show{*client};
  ASSERT_TRUE(SignIn(*client, "captain", "\"sea salt\""));
  // The stand-in's start amount of flame cannonballs is 20.
  ASSERT_TRUE(WaitForLineWith(*client, {"hotbar: ", "Flame Cannonball 20, "}));
  client->WriteLine("press MarketButon");
  ASSERT_TRUE(Repeat(*client, "look MarketAltin", "text MarketAltin: 100.000", "text MarketAltin: "));
  ASSERT_TRUE(Repeat(*client, "look Malzeme0/Sahip", "text Sahip: Owned: 20", "text Sahip: "));

  ASSERT_TRUE(BuyFirstMaterial(*client, 50));
  EXPECT_TRUE(WaitForLineWith(*client, {"hotbar: ", "Flame Cannonball 70, "}));
  ASSERT_TRUE(Repeat(*client, "look MarketAltin", "text MarketAltin: 99.500", "text MarketAltin: "));
  ASSERT_TRUE(Repeat(*client, "look Malzeme0/Sahip", "text Sahip: Owned: 70", "text Sahip: "));
  client->WriteLine("look MarketBildirim/Text");
  EXPECT_TRUE(client->WaitForLine(
      [](const std::string& line) { return line.ends_with("Text: Transaction successful"); }, kWait));

  client->WriteLine("press KodButon");
  client->WriteLine("type KodPaneli/Kod \"WELCOME 27\"");
  client->WriteLine("press KodGonder");
  ASSERT_TRUE(Repeat(*client, "look KodSonuc", "text KodSonuc: Congratulations", "text KodSonuc: "));
  ASSERT_TRUE(Repeat(*client, "look MarketAltin", "text MarketAltin: 109.500", "text MarketAltin: "));

  client->WriteLine("quit");
  EXPECT_EQ(client->WaitForExit(kWait), 0);
  StopServer();
}

}  // namespace
}  // namespace app
