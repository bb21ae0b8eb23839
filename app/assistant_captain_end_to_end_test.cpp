// The assistant captain switched on from the terminal against the stand-in
// server: it chooses one of the ships near the start, sails to it and fires.
#include <cstdio>

#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// "target health: 900/1000" with less than the whole.
bool Damaged(const std::string& line) {
  int now = 0, most = 0;
  return std::sscanf(line.c_str(), "target health: %d/%d", &now, &most) == 2 && now < most;
}

// Looks at the start/stop button's label again until it reads `shown`.
bool ButtonReads(ChildProcess& client, const std::string& shown) {
  const std::string prefix = "text YardimciKaptanYazi: ";
  for (int round = 0; round < 100; ++round) {
    client.WriteLine("look YardimciKaptanYazi");
    const auto got = client.WaitForLine([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, kWait);
    if (!got) return false;
    if (*got == prefix + shown) return true;
    client.WriteLine("wait 0.2");
  }
  return false;
}

TEST_F(EndToEndTest, TheAssistantCaptainSwitchedOnAttacksAShipOnItsOwn) {
  ChildProcess* const client = Captain();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(client->WaitForLine([](const std::string& line) { return line.rfind("npcs: ", 0) == 0; }, kWait));

  client->WriteLine("press YardimciKaptanButon");
  ASSERT_TRUE(ButtonReads(*client, "Start"));
  client->WriteLine("press YardimciKaptanBaslatBitir");
  ASSERT_TRUE(ButtonReads(*client, "Stop"));
  client->WriteLine("press AsistanKaptan/Kapat");

  // No click and no key from here on: the captain picks a target, sails
  // into reach and its cannon takes the target's health down.
  EXPECT_TRUE(client->WaitForLine([](const std::string& line) { return line.rfind("target: ", 0) == 0; }, kWait));
  EXPECT_TRUE(client->WaitForLine(Damaged, kWait));

  client->WriteLine("press YardimciKaptanButon");
  client->WriteLine("press YardimciKaptanBaslatBitir");
  EXPECT_TRUE(ButtonReads(*client, "Start"));
  QuitAll();
}

}  // namespace
}  // namespace app
