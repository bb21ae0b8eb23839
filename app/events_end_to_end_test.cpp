// The timed event, the daily login, the server date and a token shop,
// from the terminal against the stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// Looks at an object again until a line that ends with `line` shows in
// what it prints; each
// look is followed by one of the event check button, always on the game
// screen, which ends it.
bool LookEndsWith(ChildProcess& client, const std::string& object, const std::string& line) {
  const std::string end = "button EtkinlikKontrolButon";
  for (int round = 0; round < 200; ++round) {
    client.WriteLine("look " + object);
    client.WriteLine("look EtkinlikKontrolButon");
    const auto got = client.WaitForLine([&](const std::string& l) { return l.ends_with(line) || l == end; }, kWait);
    if (!got) return false;
    if (got->ends_with(line)) return true;
  }
  return false;
}

// Looks at the label until it shows a text that starts with `start` and
// has more after it.
bool LookForStart(ChildProcess& client, const std::string& label, const std::string& start) {
  const std::string line = "text " + label + ": ";
  for (int round = 0; round < 200; ++round) {
    client.WriteLine("look " + label);
    const auto got = client.WaitForLine([&](const std::string& l) { return l.starts_with(line); }, kWait);
    if (!got) return false;
    if (got->starts_with(line + start) && got->size() > line.size() + start.size()) return true;
  }
  return false;
}

TEST_F(EndToEndTest, TheEventFlagsTheDailyRewardTheServerDateAndASilverPurchase) {
  ChildProcess* const client = Captain();
  ASSERT_FALSE(HasFailure());

  // The stand-in's event runs from its start: its shop button works and the
  // event is announced.
  ASSERT_TRUE(Repeat(*client, "look EtkinlikMarketButon", "button EtkinlikMarketButon", "button EtkinlikMarketButon ("));
  ASSERT_TRUE(LookEndsWith(*client, "OzelDuyuru", "Text: A timed event has begun: its shop sells for bronze."));
  client->WriteLine("press OzelDuyuru/Tamam");

  // A new account's first day: the reminder shows, the claim is logged.
  ASSERT_TRUE(LookEndsWith(*client, "GunlukGirisArayuz", "button OdulAl"));
  client->WriteLine("press OdulAl");
  ASSERT_TRUE(WaitForLineWith(*client, {"logbook popup: Daily login reward received"}));

  client->WriteLine("press SunucuTarihButon");
  ASSERT_TRUE(LookForStart(*client, "SunucuTarih", "Server Date: "));

  client->WriteLine("press SkullBonesMarketButon");
  ASSERT_TRUE(Repeat(*client, "look SkullBonesBakiye", "text SkullBonesBakiye: 1.000", "text SkullBonesBakiye: "));
  client->WriteLine("type SkullBonesMiktar0 5");
  client->WriteLine("press SkullBonesAl0");
  client->WriteLine("look SkullBonesSatinAlma/Soru");
  ASSERT_TRUE(client->WaitForLine(
      [](const std::string& line) { return line.ends_with("Soru: Would you like to buy? [Flame Cannonball][5]"); }, kWait));
  client->WriteLine("press SkullBonesSatinAlma/Evet");
  ASSERT_TRUE(Repeat(*client, "look SkullBonesBakiye", "text SkullBonesBakiye: 995", "text SkullBonesBakiye: "));
  ASSERT_TRUE(LookEndsWith(*client, "SatinAlmaBildirim", "Text: Transaction successful"));

  QuitAll();
}

}  // namespace
}  // namespace app
