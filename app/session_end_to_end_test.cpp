// A whole session of two players on the stand-in server over real sockets,
// through the terminal front end: from the sign-in to the quit, by way of
// the features a player meets in an evening at sea.
#include "app/end_to_end_fights.h"

namespace app {
namespace {

// A number as the screens show it, its digits in threes: "1.500".
std::string Dotted(int number) {
  const std::string digits = std::to_string(number);
  std::string dotted;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) dotted += '.';
    dotted += digits[i];
  }
  return dotted;
}

TEST_F(EndToEndTest, AWholeSessionOfTwoPlayersFromSignInToQuit) {
  // Map 3 lets players fight; at 2000 health two shots sink a ship.
  const auto [captain, mate] = TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"},
                                          {"--map", "3", "--health", "2000", "--speed", "150"});
  ASSERT_FALSE(HasFailure());

  // The wallet and the hotbar the sign-in pulled.
  ASSERT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Flame Cannonball 20, ", "Quick Repair 3", "Rocket 5"}));
  ASSERT_TRUE(ShowsGold(*captain, "100.000"));

  // A purchase in the market: 50 flame cannonballs at 10 gold.
  captain->WriteLine("press MarketButon");
  ASSERT_TRUE(BuyFirstMaterial(*captain, 50));
  EXPECT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Flame Cannonball 70, "}));
  ASSERT_TRUE(Repeat(*captain, "look MarketAltin", "text MarketAltin: 99.500", "text MarketAltin: "));
  captain->WriteLine("press Market/Kapat");

  // A daily quest taken: hits on bots on the maps of this one's level.
  captain->WriteLine("press GorevlerButon");
  captain->WriteLine("press GunlukGorev1");
  ASSERT_TRUE(LookForParts(*captain, "GorevBilgileri/EsyaVazgecButton", {"GorevButonText: Accept"}));
  captain->WriteLine("press GorevBilgileri/EsyaVazgecButton");
  ASSERT_TRUE(LookForParts(*captain, "GorevBaslat", {"button ", "Evet"}));
  captain->WriteLine("press GorevBaslat/Evet");
  captain->WriteLine("press GunlukGorev1");
  ASSERT_TRUE(LookForParts(*captain, "GorevSatir0/GorevIlerlemesi", {"GorevIlerlemesi: 0 / 40.000"}));
  ASSERT_TRUE(LookForParts(*captain, "GorevBilgileri/EsyaVazgecButton", {"GorevButonText: Cancel"}));
  captain->WriteLine("press Gorevler/Kapat");

  // The mate sails off, sinks the captain, who revives and repairs.
  SinkReviveAndRepair(*captain, *mate);
  ASSERT_FALSE(HasFailure());

  // A fight with a bot, found wherever it roams: the captain sinks it and
  // reads the reward; the hits count toward the quest.
  const auto bot = ReachAndPick(*captain, StandardShip);
  ASSERT_TRUE(bot);
  captain->WriteLine("key Q");
  // A standard bot takes a shot of 1000 every 6 s, up to three.
  EXPECT_TRUE(captain->WaitForLine("logbook popup: You have sunk a " + bot->name + " and received: ", 3 * kWait));
  captain->WriteLine("press GorevlerButon");
  captain->WriteLine("press GunlukGorev1");
  // Its whole health, of the 40.000 that map level 2 asks for.
  const std::string progress = "GorevIlerlemesi: " + Dotted(bot->most) + " / 40.000";
  EXPECT_TRUE(LookForParts(*captain, "GorevSatir0/GorevIlerlemesi", {progress}));
  captain->WriteLine("press Gorevler/Kapat");

  // Chat: a general line reaches both.
  for (ChildProcess* client : {captain, mate}) {
    client->WriteLine("press SohbetButonu");
    ASSERT_TRUE(client->WaitForLine("chat: If you want to talk to the players privately", kWait));
  }
  Say(*captain, "ahoy all");
  EXPECT_TRUE(captain->WaitForLine("chat: captain: ahoy all", kWait));
  EXPECT_TRUE(mate->WaitForLine("chat: captain: ahoy all", kWait));

  // A fleet founded and joined, and a line in its chat.
  ASSERT_TRUE(FoundFleet(*captain, "Sea Wolves", "WLF", 1));
  ASSERT_TRUE(JoinFleet(*mate, "mate", 1, *captain, "captain"));
  for (ChildProcess* client : {captain, mate}) {
    client->WriteLine("press Filo/Kapat");
    client->WriteLine("press FiloSekme");
  }
  Say(*mate, "fleet ahoy");
  EXPECT_TRUE(captain->WaitForLine("fleet chat: mate: fleet ahoy", kWait));
  EXPECT_TRUE(mate->WaitForLine("fleet chat: mate: fleet ahoy", kWait));

  // The chat window closed again, and through the portal at the top of
  // map 3 to map 7.
  captain->WriteLine("press SohbetButonu");
  const auto here = ShipAt(*captain);
  ASSERT_TRUE(here);
  ASSERT_TRUE(ThroughTheTopPortalOfMap3(*captain, *here));
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: (4 / 1)"));

  // The language from the options: the screens' texts and the hotbar's
  // names follow it, and back.
  captain->WriteLine("press AnaMenuButon");
  captain->WriteLine("press AyarlarButon");
  captain->WriteLine("select Ayarlar/DilSecimi 1");
  EXPECT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Alev Güllesi 70, "}));
  EXPECT_TRUE(LookForEnding(*captain, "Ayarlar/Text64", "Text64: Dil"));
  captain->WriteLine("select Ayarlar/DilSecimi 0");
  EXPECT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Flame Cannonball 70, "}));
  EXPECT_TRUE(LookForEnding(*captain, "Ayarlar/Text64", "Text64: Language"));
  captain->WriteLine("press AnaMenu/KapatButon");

  // The mate leaves; the captain logs out, and the same client signs in to
  // the mate's account, which is in the fleet.
  EXPECT_TRUE(Quit(*mate));
  captain->WriteLine("press CikisYapButon");
  ASSERT_TRUE(captain->WaitForLine("screen: login", kWait));
  ASSERT_TRUE(SignIn(*captain, "mate", Quoted("sea dog")));
  EXPECT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Flame Cannonball 20, "}));
  captain->WriteLine("press FiloButon");
  EXPECT_TRUE(LookForPart(*captain, "FiloAdi", "FiloAdi: Sea Wolves [1]"));
  captain->WriteLine("press Filo/Kapat");

  // The safe quit: the server counts down, then lets the client go.
  captain->WriteLine("press OyunuKapatButon");
  ASSERT_TRUE(captain->WaitForLine("quit panel: 15", kWait));
  EXPECT_TRUE(captain->WaitForLine([](const std::string& line) { return line == "quit panel: 1"; }, kSafeQuit));
  EXPECT_EQ(captain->WaitForExit(kWait), 0);
  StopServer();
}

}  // namespace
}  // namespace app
