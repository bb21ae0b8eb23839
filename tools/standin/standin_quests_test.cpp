#include "tools/standin/standin_quests.h"

#include <gtest/gtest.h>

#include "events/chests.h"
#include "events/daily_quests.h"
#include "events/quests_exam.h"
#include "npc/npc_classes.h"
#include "scene/quests.h"
#include "ship/levels.h"
#include "tools/standin/standin_events.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

TEST(ExamTaskOf, TheLevelsShipsMonsterChestsAndAdmiral) {
  struct Case {
    const char* name;
    int level;
    ExamEvent event;
    int npcid;
    int task;
  };
  const Case cases[] = {
      {"level 1, first ship", 1, ExamEvent::StandardSink, 0, 0},
      {"level 1, third ship", 1, ExamEvent::StandardSink, 2, 2},
      {"level 1, a ship of level 2 alone", 1, ExamEvent::StandardSink, 3, -1},
      {"level 2 shares a ship with level 1", 2, ExamEvent::StandardSink, 2, 0},
      {"level 2, a ship below its names", 2, ExamEvent::StandardSink, 1, -1},
      {"level 9, last ship", 9, ExamEvent::StandardSink, 18, 2},
      {"level 2, its monster", 2, ExamEvent::MonsterKill, 1, 3},
      {"level 2, another monster", 2, ExamEvent::MonsterKill, 0, -1},
      {"any chest", 5, ExamEvent::ChestOpened, 0, 4},
      {"level 1, its admiral", 1, ExamEvent::AdmiralHit, 0, 5},
      {"level 3, another admiral", 3, ExamEvent::AdmiralHit, 0, -1},
      {"level 10 has no exam", 10, ExamEvent::ChestOpened, 0, -1},
      {"level 0 has no exam", 0, ExamEvent::StandardSink, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ExamTaskOf(c.level, c.event, c.npcid), c.task) << c.name;
}

TEST(ExamProgress, ANewLevelStartsFromNothing) {
  ExamProgress exam;
  exam.At(2)[4] = 3;
  EXPECT_EQ(exam.At(2)[4], 3);
  EXPECT_EQ(exam.At(3)[4], 0);
}

class StandinQuestsTest : public StandinClientTest {
 protected:
  game::Player& local() { return *gm()->MyShip; }
  const Wallet& wallet() { return server->wallets().Of(local().oyuncununid.get()); }
  std::string LastLine() {
    const auto* logbook = gm()->GetComponent<game::Logbook>();
    return logbook && logbook->SonOlaylarText ? logbook->SonOlaylarText->text : std::string();
  }
  // The newest logbook line from `start` on, or the empty text.
  std::string Logged(std::string_view start) {
    const auto* logbook = gm()->GetComponent<game::Logbook>();
    for (const auto& line : logbook->SeyirDefteriText) {
      const std::size_t at = line ? line->text.find(start) : std::string::npos;
      if (at != std::string::npos) return line->text.substr(at);
    }
    return {};
  }
  static std::string TextAt(const engine::GameObject& row, const char* child) {
    return row.transform().Find(child)->gameObject().GetComponent<engine::Text>()->text;
  }
  // The server's NPC of class T and `npcid`, and the client's copy of it.
  template <class T>
  std::pair<T*, T*> Npc(int npcid) {
    for (auto* npc : server->scripted().scene().FindObjectsOfType<T>()) {
      if (npc->NpcIDCek() != npcid || npc->gemiOldumu) continue;
      const uint32_t netId = npc->template GetComponent<net::NetworkIdentity>()->netId();
      for (auto* copy : client.scene().FindObjectsOfType<T>(true)) {
        if (copy->template GetComponent<net::NetworkIdentity>()->netId() == netId) return {npc, copy};
      }
    }
    return {nullptr, nullptr};
  }
  game::Player& ServerShip() {
    game::Player* own = nullptr;
    for (auto* ship : server->scripted().scene().FindObjectsOfType<game::Player>()) {
      if (ship->GirisYapildi) own = ship;
    }
    return *own;
  }
  // Fires at the NPC until `shots` have landed or the server sinks it: the
  // server's clock is moved on by the cannon's interval before each shot,
  // and the NPC brought into reach there, wherever it sailed.
  template <class T>
  void Hit(int npcid, int shots = 10) {
    auto [npc, copy] = Npc<T>(npcid);
    ASSERT_TRUE(npc && copy) << "no NPC " << npcid;
    const engine::Ref<T> target(npc);
    for (int landed = 0, tries = 0; landed < shots && tries < 30 && target && !target->gemiOldumu; ++tries) {
      server->Frame(StandinServer::kShotInterval);
      target->transform().SetPosition(ServerShip().transform().position() + engine::Vector3{40, 0, 0});
      const int32_t before = target->Can.get();
      cannon().gulleYarat(&copy->gameObject(), 0);
      for (int i = 0; i < 60 && target && target->Can.get() == before; ++i) Round();
      landed += !target || target->Can.get() < before;
    }
  }
  // What a bot's kill itself pays its shooter, beside any quest.
  struct KillPay {
    int64_t gold = 0, experience = 0;
  };
  KillPay Sink(int npcid) {
    KillPay pay;
    if (const auto* npc = Npc<game::BotKontrol>(npcid).first) pay = {npc->paraOdul, static_cast<int64_t>(npc->tpOdul)};
    Hit<game::BotKontrol>(npcid);
    EXPECT_TRUE(RunUntil([&] { return !Npc<game::BotKontrol>(npcid).first; })) << "ship " << npcid << " not sunk";
    return pay;
  }
  // The server's ship is put on a chest.
  void OpenAChest() {
    auto chests = server->scripted().scene().FindObjectsOfType<game::SandikKontrol>();
    ASSERT_FALSE(chests.empty());
    ServerShip().transform().SetPosition(chests.front()->transform().position());
    ASSERT_TRUE(RunUntil([&] { return LastLine().starts_with("You have collected a chest"); }));
  }
  std::string ExamRow(int task) {
    return TextAt(*game::DailyQuests::Of(*gm())->gorevBilgiNesne[static_cast<size_t>(task)], "GorevIlerlemesi");
  }
};

// A chest and a sink of the level's ship count for the exam, which its
// window and the side menu show; another ship counts nothing.
TEST_F(StandinQuestsTest, TheExamCountsTheLevelsSinksAndChests) {
  Start(1);
  ASSERT_EQ(game::KullaniciLevelHesapla(wallet().experience), 2) << "accounts start at level 2";
  auto& tracker = *game::QuestTracker::Of(*gm());
  tracker.KorsanSinaviGorevBilgiGoster();
  ASSERT_TRUE(RunUntil([&] { return ExamRow(4) == "0 / 4"; }));

  // Level 2's first ship is standard ship 2; ship 0 is level 1's alone.
  Sink(2);
  Sink(0);
  OpenAChest();

  tracker.KorsanSinaviGorevBilgiGoster();
  ASSERT_TRUE(RunUntil([&] { return ExamRow(4) == "1 / 4"; }));
  EXPECT_EQ(ExamRow(0), "1 / 15");
  EXPECT_EQ(ExamRow(1), "0 / 15");
  EXPECT_EQ(ExamRow(2), "0 / 15");

  tracker.kenarMenu->SetActive(true);
  game::KenarMenuGunlukGorevlerAcikmiKontrol(*gm());
  ASSERT_TRUE(RunUntil([&] { return tracker.kenarMenuGunlukGorevTextleri[4]->text == "Collect <b>Chest</b> (1 / 4)"; }));
  EXPECT_TRUE(tracker.kenarMenuGunlukGorevTextleri[0]->text.ends_with("(1 / 15)"));
}

// With a target of one, one of each ends the exam's level: the level
// rises, its rewards are paid and the logbook names them.
TEST_F(StandinQuestsTest, TheWholeExamRaisesTheLevelAndPays) {
  Start(1);
  server->SetQuestTarget(1);
  OpenAChest();
  // Level 2 asks for standard ships 2 to 4, monster 1 and admiral 1; the
  // stand-in's ships 0 and 1 and its admiral are renamed to fit.
  for (auto* bot : server->scripted().scene().FindObjectsOfType<game::BotKontrol>()) {
    if (bot->NpcIDCek() < 2) bot->npcid->Set(bot->NpcIDCek() + 3);
  }
  for (auto* admiral : server->scripted().scene().FindObjectsOfType<game::AdmiralController>()) admiral->npcid->Set(1);
  for (int i = 0; i < 30; ++i) Round();
  const Wallet before = wallet();
  KillPay kills;
  for (int npcid : {2, 3, 4}) {
    const KillPay pay = Sink(npcid);
    kills.gold += pay.gold;
  }
  Hit<game::YaratikKontrol>(1);
  EXPECT_EQ(game::KullaniciLevelHesapla(wallet().experience), 2) << "the admiral's task is still open";
  Hit<game::AdmiralController>(1, 1);
  ASSERT_TRUE(RunUntil([&] { return local().oyuncuLeveli == 3; }));
  EXPECT_EQ(LastLine(), "You completed the daily quest and received: 20.000 <b>Gold</b>, 1.000 <b>Pearl</b>, "
                        "200 <b>Flame Cannonball</b>, 100 <b>Firework Cannonball</b>, 1 <b>Silver Cannon</b>");
  EXPECT_EQ(game::KullaniciLevelHesapla(wallet().experience), 3);
  EXPECT_EQ(wallet().gold, before.gold + kills.gold + game::kExamRewards[1][1]);
  EXPECT_EQ(wallet().pearls, before.pearls + game::kExamRewards[1][2]);
  EXPECT_EQ(wallet().materials[2], before.materials[2] + game::kExamRewards[1][3]);
  EXPECT_EQ(wallet().materials[3], before.materials[3] + game::kExamRewards[1][4]);
  game::QuestTracker::Of(*gm())->KorsanSinaviGorevBilgiGoster();
  EXPECT_TRUE(RunUntil([&] { return ExamRow(0) == "0 / 20"; })) << "level 3 starts from nothing";
}

// A daily quest sunk to its target pays the level's reward into the wallet
// and writes the completion line; the kind then waits 20 hours.
TEST_F(StandinQuestsTest, ADailyQuestDoneToItsTargetPaysIntoTheWallet) {
  Start(1);
  server->SetQuestTarget(1);
  auto& quests = *game::DailyQuests::Of(*gm());
  auto info = [&] { return TextAt(*quests.gorevBilgileriNesne, "GorevBilgi"); };
  quests.GunlukGorevBilgiGoster(0);
  ASSERT_TRUE(RunUntil([&] { return info() == "Quest can be started"; }));
  quests.GunlukGorevBaslat();
  ASSERT_TRUE(RunUntil([&] { return info() == "Quest active"; }));
  const int64_t gold = wallet().gold, pearls = wallet().pearls, experience = wallet().experience;
  const KillPay kill = Sink(0);
  ASSERT_TRUE(RunUntil([&] { return !Logged("You completed the daily quest").empty(); }));
  EXPECT_EQ(Logged("You completed the daily quest"), "You completed the daily quest and received: 1.000 <b>Experience Point</b>, 10.000 <b>Gold</b>, "
                        "500 <b>Pearl</b>");
  EXPECT_EQ(wallet().gold, gold + kill.gold + game::kDailyQuestGold[0]);
  EXPECT_EQ(wallet().pearls, pearls + game::kDailyQuestPearls[0]);
  EXPECT_EQ(wallet().experience, experience + kill.experience + game::kDailyQuestExperience[0]);
  EXPECT_TRUE(RunUntil([&] { return info() == "Waiting Time: 20 Hour 0 Minute"; }));
}

}  // namespace
}  // namespace standin
