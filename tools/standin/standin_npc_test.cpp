#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/logbook.h"
#include "npc/npc_classes.h"
#include "sailing/click_to_move.h"
#include "sailing/map_layout.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

using game::NpcController;
using game::Player;

class StandinNpcTest : public StandinClientTest {
 protected:
  static constexpr float kFast = 400;
  Player& local() { return *gm()->MyShip; }
  std::string LastLine() {
    const auto* logbook = gm()->GetComponent<game::Logbook>();
    return logbook && logbook->SonOlaylarText ? logbook->SonOlaylarText->text : std::string();
  }
  template <class T>
  std::vector<T*> Shown() {
    std::vector<T*> shown;
    // The search is passed true and the active flag is tested here, so a hidden or sunk copy is
    // left out of the counts.
    for (T* npc : client.scene().FindObjectsOfType<T>(true)) {
      if (npc->gameObject().activeSelf() && !npc->gemiOldumu) shown.push_back(npc);
    }
    return shown;
  }
  // Goes from a client's copy to the server's object by the net id both share. Null when the
  // server has nothing spawned under that id.
  NpcController* OnServer(const NpcController& copy) {
    net::NetworkIdentity* seen = server->scripted().server().FindSpawned(copy.netId());
    return seen ? seen->GetComponent<NpcController>() : nullptr;
  }
};

// The start map keeps its residents, each placed by its spawner on open sea
// of the map and outside the harbour around where ships start.
TEST_F(StandinNpcTest, TheStartMapHoldsItsResidentsOutsideTheHarbour) {
  Start(3);
  ASSERT_TRUE(RunUntil([&] {
    return Shown<game::BotKontrol>().size() == 3 && Shown<game::YaratikKontrol>().size() == 2 &&
           Shown<game::AnahtarParcaBotKontrol>().size() == 1;
  }));
  const engine::Vector2 origin = game::MapOrigin(3);
  for (NpcController* npc : client.scene().FindObjectsOfType<NpcController>(true)) {
    if (npc->kind().boss) continue;
    const engine::Vector3 at = OnServer(*npc)->transform().position();
    EXPECT_GE(engine::Vector3::Distance(at, StandinServer::SpawnPoint(3)), StandinServer::kHarbour) << npc->name();
    EXPECT_GE(at.x, origin.x + 150) << npc->name();
    // With a map origin at x 1000, x must be at least 1150 and below 3350. No range is set for y;
    // the tile check below covers it.
    EXPECT_LT(at.x, origin.x + 2350) << npc->name();
    EXPECT_TRUE(gm()->tilemap->HasTile(gm()->tilemap->WorldToCell(at))) << npc->name() << " on open sea";
  }
}

// A sunk bot is told to every client by the standard kill notice, which
// credits the shooter: the logbook line, the wallet; a fresh bot follows.
TEST_F(StandinNpcTest, ASunkBotSendsTheKillNoticeAndAFreshOneTakesItsPlace) {
  shipSpeed = kFast;
  Start(1);
  ASSERT_TRUE(RunUntil([&] { return Shown<game::BotKontrol>().size() == 3; }));
  game::BotKontrol* bot = Shown<game::BotKontrol>().front();
  // Kept to tell the fresh bot from this one at the end.
  const uint32_t first = bot->netId();
  NpcController* real = OnServer(*bot);
  ASSERT_TRUE(real);
  // One shot's worth left.
  real->Can.Set(StandinServer::kCannonDamage);
  // The name and rewards are copied before the shot, as the server's object need not outlive the
  // sinking.
  const std::string name = StandinServer::NameOf(*real);
  // The cast gives whole digits; to_string on a floating value would add six decimals.
  const std::string xp = std::to_string(static_cast<int64_t>(real->tpOdul));
  const int32_t gold = real->paraOdul;
  const int64_t before = server->wallets().Of(local().oyuncununid.get()).gold;
  const engine::Vector3 at = real->transform().position();
  local().GetComponent<game::ClickToMove>()->KonumaGitOyunda(static_cast<int>(at.x), static_cast<int>(at.y));
  // The bot may sail on, so the wait measures the distance to where the client shows it now, not
  // to the point clicked.
  ASSERT_TRUE(RunUntil([&] {
    return engine::Vector3::Distance(local().transform().position(), bot->transform().position()) < 60;
  }));
  cannon().gulleYarat(&bot->gameObject(), 0);
  ASSERT_TRUE(RunUntil([&] { return LastLine().starts_with("You have sunk a "); }));
  EXPECT_EQ(LastLine(), "You have sunk a <b>" + name + "</b> and received: " + xp + " <b>Experience Point</b>, " +
                            std::to_string(gold) + " <b>Gold</b>");
  // An exact sum, so a reward paid twice would fail here.
  EXPECT_EQ(server->wallets().Of(local().oyuncununid.get()).gold, before + gold);
  ASSERT_TRUE(RunUntil([&] {
    const auto bots = Shown<game::BotKontrol>();
    // A count of three also holds before the sunk bot disappears, so its id must be gone as well.
    return bots.size() == 3 && std::ranges::none_of(bots, [&](auto* b) { return b->netId() == first; });
  })) << "a fresh bot in its place";
}

}  // namespace
}  // namespace standin
