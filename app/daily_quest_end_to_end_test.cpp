// A daily quest from the terminal: taken in the quest window, its system
// ships sunk wherever they sail, the side menu's tracker counting, the
// reward in the logbook and the wallet.
#include <algorithm>
#include <string>

#include "app/end_to_end_fights.h"

namespace app {
namespace {

// The gold the market's header shows, dots left out; -1 when it shows none.
long long GoldShown(ChildProcess& client) {
  client.WriteLine("press MarketButon");
  long long gold = -1;
  for (int tries = 0; tries < 50 && gold < 0; ++tries) {
    client.WriteLine("look MarketAltin");
    const auto line = client.WaitForLine("text MarketAltin: ", kWait);
    if (!line) break;
    std::string digits;
    for (char c : line->substr(std::string("text MarketAltin: ").size())) {
      if (c >= '0' && c <= '9') digits += c;
    }
    if (!digits.empty()) gold = std::stoll(digits);
  }
  client.WriteLine("press Market/Kapat");
  return gold;
}

TEST_F(EndToEndTest, ADailyQuestIsTakenItsShipsSunkAndItsRewardPaid) {
  // Two sinks end the quest; a quick ship reaches bots wherever they are.
  ChildProcess* const captain = Captain({"--quest-target", "2", "--speed", "60"});
  ASSERT_FALSE(HasFailure());
  const long long gold = GoldShown(*captain);
  ASSERT_GT(gold, 0);

  captain->WriteLine("press GorevlerButon");
  captain->WriteLine("press GunlukGorev0");
  ASSERT_TRUE(LookFor(*captain, "GorevBilgi", "text GorevBilgi: Quest can be started"));
  captain->WriteLine("press EsyaVazgecButton");
  ASSERT_TRUE(LookForEnding(*captain, "GorevBaslat", "Would you like to accept the quest? Map[1/1, 1/2]"));
  captain->WriteLine("press GorevBaslat/Evet");
  ASSERT_TRUE(LookFor(*captain, "GorevBilgi", "text GorevBilgi: Quest active"));
  EXPECT_TRUE(LookForEnding(*captain, "GorevSatir0/GorevIlerlemesi", "GorevIlerlemesi: 0 / 10"));
  captain->WriteLine("press Gorevler/Kapat");

  // The side menu's tracker follows the quest: the exam's six lines, then
  // the daily quest's.
  captain->WriteLine("press KenarMenuButon");
  ASSERT_TRUE(LookFor(*captain, "GorevSatiri6", "text GorevSatiri6: Sink System Ship (0 / 10)"));
  ASSERT_TRUE(CameraAt(*captain, "1500, 1500"));

  // The first sink counts; the second ends the quest, which leaves the
  // tracker's line.
  ASSERT_TRUE(SinkNearest(*captain, StandardShip, [&] {
    return ShowsNow(*captain, "GorevSatiri6", "text GorevSatiri6: Sink System Ship (1 / 10)");
  }));
  ASSERT_TRUE(SinkNearest(*captain, StandardShip, [&] { return ShowsNow(*captain, "GorevSatiri6", "text GorevSatiri6: "); }));
  captain->WriteLine("press SeyirDefteriButon");
  EXPECT_TRUE(WaitForLineWith(*captain, {"logbook ", "You completed the daily quest and received: 1.000 Experience Point, "
                                                     "10.000 Gold, 500 Pearl"}));
  captain->WriteLine("press SeyirDefteriButon");

  // Done, the kind waits 20 hours, and the wallet holds the reward.
  captain->WriteLine("press GorevlerButon");
  EXPECT_TRUE(LookFor(*captain, "GorevBilgi", "text GorevBilgi: Waiting Time: 20 Hour 0 Minute"));
  captain->WriteLine("press Gorevler/Kapat");
  const long long after = GoldShown(*captain);
  EXPECT_GE(after, gold + 10000) << "from " << gold;

  QuitAll();
}

}  // namespace
}  // namespace app
