// The skill, talent, bone deck and blacksmith screens, driven through the
// scene and the scripted server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "ship/blacksmith.h"
#include "ship/bone_deck.h"
#include "ship/deck_crew.h"
#include "ship/skills.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Both ends fit 25,000 x (level + 1), where the argument is the current level and not the one
// being bought.
TEST(ProgressionPrices, SkillAndDeckPricesAtTheirEdges) {
  EXPECT_EQ(SkillPrice(0), 25000);
  EXPECT_EQ(SkillPrice(9), 250000) << "the last upgrade, 9 to 10";
  // The flag marks the second currency, which takes over at level 8. The prices fit 30,000,000 x
  // (level + 1) before it and 500,000 x (level - 7) from there on; level 16 is the last and costs
  // nothing.
  const struct {
    int level;
    DeckPrice price;
  } deck[] = {{0, {30000000, false}},  {7, {240000000, false}}, {8, {500000, true}},
              {15, {4000000, true}},   {16, {0, true}}};
  for (const auto& c : deck) EXPECT_EQ(NextDeckPrice(c.level), c.price) << "deck " << c.level;
}

TEST(ProgressionPrices, TheDeckSlotsOfEachKind) {
  // Kind 0 is cannons, 1 masts and 2 sails. Kinds 3 and -1 do not exist and give 0 instead of
  // reading outside the table. The step from level 8 to 9 adds 11 - 8 = 3 cannons and 2 sails,
  // which is the gain the deck screen announces.
  const struct {
    int level, kind, slots;
  } cases[] = {{9, 0, 11}, {9, 1, 29}, {9, 2, 2}, {9, 3, 0}, {8, 0, 8}, {8, 2, 0}, {16, 1, 64}, {0, 0, 0}, {9, -1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetGuverteAlan(c.level, c.kind), c.slots) << c.level << " kind " << c.kind;
}

TEST(ProgressionPrices, UnspentTalentPoints) {
  // The spent points are 5 + 3 = 8, so 10 bought leave 2 and 8 bought leave 0. Ten talents at 5
  // spend 50, and 37 - 50 = -13 is passed on without being cut to zero.
  const std::vector<int32_t> levels{5, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(TalentPointTotals(levels, 10).unspent, 2);
  EXPECT_EQ(TalentPointTotals(levels, 10).bought, "10 / 37");
  EXPECT_EQ(TalentPointTotals(levels, 8).unspent, 0);
  EXPECT_EQ(TalentPointTotals(std::vector<int32_t>(10, 5), 37).unspent, -13) << "more spent than bought shows so";
  EXPECT_EQ(TalentPointTotals(levels, 1000).bought, "1000 / 37") << "the count is not dotted";
}

// Shared by the four screens. Requests append a short name to one list, asked, so a test can check
// which requests went out and also in what order.
class ProgressionTest : public ::testing::Test {
 protected:
  ProgressionTest() {
    EXPECT_TRUE(game.ConnectWithShip());
    skills = game.gm().GetComponent<SkillsScreen>();
    talents = game.gm().GetComponent<TalentsScreen>();
    deck = game.gm().GetComponent<DeckScreen>();
    smith = game.gm().GetComponent<BlacksmithScreen>();
    Record<&SignInRequests::AltinVeElmasimiziGuncelleSQL>("wallet");
    Record<&SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>("inventory");
    Record<&SkillCalls::YetenekMenuGosterSQL>("skills");
    Record<&SkillCalls::YeniYetenekMenuGosterSQL>("talents");
    Record<&ShipDeck::GuverteSistemiBilgiGosterSQL>("deck");
    Record<&ShipBlacksmith::DemirciMenusunuGosterSQL>("blacksmith");
    // Registered by hand because this request carries an id, which becomes part of the recorded
    // entry; Record handles requests without arguments.
    game.server().Answer<&SkillCalls::YetenekGelistirmeArayuzSQL>(
        [this](net::NetworkConnection&, SkillCalls&, int32_t id) { asked.push_back("skill " + std::to_string(id)); });
  }
  // Takes the request as a template argument and its component as auto&, so one helper serves
  // SignInRequests, SkillCalls, ShipDeck and ShipBlacksmith. The name is captured by copy because
  // the handler runs long after this call has returned.
  template <auto Request>
  void Record(std::string name) {
    game.server().Answer<Request>([this, name](net::NetworkConnection&, auto&) { asked.push_back(name); });
  }
  Player& Server() { return *game.OnServer(*game.gm().MyShip); }
  // Sends from the server's copy of the ship and runs three frames, so the screen has handled the
  // reply when this returns.
  template <auto Reply, class... A>
  void Send(A&&... args) {
    game.server().Reply<Reply>(Server(), std::forward<A>(args)...);
    game.RunFrames(3);
  }
  // Returns "(hidden)" for a closed panel, to tell it apart from an open panel with empty text.
  // The result-reply test depends on that difference.
  std::string Notice() {
    const GameManager& gm = game.gm();
    return gm.menuSatinAlmaBilidirmObje->activeSelf() ? gm.menuSatinAlmaBilidirmText->text : "(hidden)";
  }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject().activeSelf(); }

  testkit::GameFixture game;
  SkillsScreen* skills = nullptr;
  TalentsScreen* talents = nullptr;
  DeckScreen* deck = nullptr;
  BlacksmithScreen* smith = nullptr;
  std::vector<std::string> asked;
};

TEST_F(ProgressionTest, SkillBarsButtonsAndTheNextLevelsPrice) {
  // Fifteen skills with ten levels each. Level 10 is complete, so its bar is full and its button
  // disappears; level 9 shows 9 / 10 = 0.9 and keeps the button.
  std::vector<int32_t> levels(15, 0);
  levels[3] = 10;
  levels[4] = 9;
  Send<&SkillCalls::YetenekMenuGosterSQLVeriDonus>(levels);
  EXPECT_FALSE(Shown(skills->skillTamamlamaButton[3]));
  EXPECT_FLOAT_EQ(skills->skillTamamlamaYuzdeImage[3]->fillAmount(), 1.0f);
  EXPECT_EQ(skills->skillTamamlamaYuzdeText[3]->text, "10");
  EXPECT_TRUE(Shown(skills->skillTamamlamaButton[4]));
  EXPECT_FLOAT_EQ(skills->skillTamamlamaYuzdeImage[4]->fillAmount(), 0.9f);

  // A shorter reply fills what it covers, both ways.
  Send<&SkillCalls::YetenekMenuGosterSQLVeriDonus>(std::vector<int32_t>{0, 0, 0, 9});
  // The four-entry reply takes skill 3 from 10 back to 9, so its hidden button must return. Skill
  // 4 is beyond the reply and keeps its earlier "9".
  EXPECT_TRUE(Shown(skills->skillTamamlamaButton[3]));
  EXPECT_EQ(skills->skillTamamlamaYuzdeText[4]->text, "9");

  // Level 0 comes last on purpose: its "25.000" is the text that must still stand after the
  // rejected reply below.
  for (auto [level, price] : {std::pair{9, "250.000"}, {0, "25.000"}}) {
    Send<&SkillCalls::YetenekGelistirmeArayuzVeriDonus>(int32_t{level});
    EXPECT_EQ(skills->gelistirilecekYetenekUcretText->text, price);
  }
  {
    engine::LogCapture log;
    // The price would be 25,000 x 100,001 = 2,500,025,000, above the 32-bit limit of
    // 2,147,483,647. The reply is dropped with a warning, and no wrapped number is shown.
    Send<&SkillCalls::YetenekGelistirmeArayuzVeriDonus>(int32_t{100000});
    EXPECT_EQ(skills->gelistirilecekYetenekUcretText->text, "25.000") << "a price beyond 32 bits is dropped";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "skill level 100000"));
  }
}

TEST_F(ProgressionTest, TheUpgradeButtonAsksForOneSkillAndTheConfirmSendsIt) {
  int32_t upgraded = -1;
  game.server().Answer<&SkillCalls::YetenekGelistirSQL>(
      [&](net::NetworkConnection&, SkillCalls&, int32_t id) { upgraded = id; });
  // The click does two things: it asks the server about skill 7 and keeps that id for the confirm
  // button, which sends it without being told again.
  skills->skillTamamlamaButton[7]->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_EQ(asked, std::vector<std::string>{"skill 7"});
  EXPECT_EQ(skills->gelistirilecekYetenekText->text,
            "<color=lime>+250 ROCKET DAMAGE</color>\nWould you like to upgrade talent?");
  EXPECT_TRUE(game.scene().Find("OyunIciCanvas/YetenekGelistirme")->activeSelf());
  game.scene().Find("OyunIciCanvas/YetenekGelistirme/Evet")->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_EQ(upgraded, 7);
  // Outside the skills nothing is asked or sent.
  asked.clear();
  upgraded = -1;
  // With fifteen skills the ids end at 14, so 15 is the first one outside. The confirm that
  // follows must send nothing, not even the 7 chosen earlier.
  skills->YetenekGelistirmeArayuzGetir(15);
  skills->YetenekleriGelistir();
  game.RunFrames(3);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(upgraded, -1);
}

TEST_F(ProgressionTest, TalentTreeBarsPointsAndTheUpgradeQuestion) {
  // A talent ends at level 5: the first is complete and loses its button, the third shows 3 / 5 =
  // 0.6. Of 10 bought points 8 are spent, so 2 are left.
  Send<&SkillCalls::YeniYetenekMenuGosterSQLVeriDonus>(std::vector<int32_t>{5, 0, 3, 0, 0, 0, 0, 0, 0, 0}, int32_t{10});
  EXPECT_FALSE(Shown(talents->YeniSkillTamamlamaButton[0]));
  EXPECT_FLOAT_EQ(talents->YeniSkillTamamlamaYuzdeImage[0]->fillAmount(), 1.0f);
  EXPECT_TRUE(Shown(talents->YeniSkillTamamlamaButton[2]));
  EXPECT_FLOAT_EQ(talents->YeniSkillTamamlamaYuzdeImage[2]->fillAmount(), 0.6f);
  EXPECT_EQ(talents->yeniYetenekTextler[1]->text, "2");
  EXPECT_EQ(talents->yeniYetenekTextler[2]->text, "10 / 37");

  engine::LogCapture log;
  // Three ways to be malformed: nine entries instead of ten, a level above 5 and a negative level.
  // They arrive with 30 points, so a tree applied by mistake would change the text to "30 / 37".
  for (const std::vector<int32_t>& bad : {std::vector<int32_t>(9, 0), std::vector<int32_t>{6, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                          std::vector<int32_t>{0, -1, 0, 0, 0, 0, 0, 0, 0, 0}}) {
    Send<&SkillCalls::YeniYetenekMenuGosterSQLVeriDonus>(bad, int32_t{30});
  }
  EXPECT_EQ(talents->yeniYetenekTextler[2]->text, "10 / 37") << "malformed trees are dropped";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "YeniYetenekMenuGosterSQLVeriDonus"));

  int32_t upgraded = -1;
  game.server().Answer<&SkillCalls::YeniYetenekGelistirSQL>(
      [&](net::NetworkConnection&, SkillCalls&, int32_t id) { upgraded = id; });
  talents->YeniSkillTamamlamaButton[1]->onClick.Invoke();
  // Checked before any frame runs: the question is filled in by the click itself and does not wait
  // for a reply.
  EXPECT_EQ(talents->yeniYetenekTextler[0]->text, "<color=lime>+1% HIT CHANCE</color>\nWould you like to upgrade talent?");
  game.scene().Find("OyunIciCanvas/YeniYetenekGelistirme/Evet")->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_EQ(upgraded, 1);
}

TEST_F(ProgressionTest, PointPurchasePricesAndTheResetColours) {
  const auto& prices = talents->yetenekPuanForAltin;
  // Stops the test here if the price list is too short, because prices[0] is read while building
  // the cases.
  ASSERT_GE(prices.size(), 37u);
  struct Case {
    const char* what;
    int32_t bought;
    int64_t gold;
    std::string goldText;
    engine::Color goldColour;
  } cases[] = {
      {"all 37 bought", 37, 0, "MAX", kGreen},
      {"a negative count", -1, 0, "MAX", kGreen},
      {"gold equal to the price", 0, prices[0], "50.000 / 50.000", kGreen},
      {"gold one short", 0, prices[0] - 1, "49.999 / 50.000", kRed},
      {"the last point's price", 36, 0, "0 / 1.850.000", kRed},
  };
  for (const Case& c : cases) {
    Send<&SkillCalls::YeniYetenekSatinAlmaArayuzVeriDonus>(c.bought, c.gold, int64_t{0}, int32_t{0});
    EXPECT_EQ(talents->yeniYetenekTextler[3]->text, c.goldText) << c.what;
    EXPECT_EQ(talents->yeniYetenekTextler[3]->color, c.goldColour) << c.what;
    if (c.goldText == "MAX") {
      EXPECT_EQ(talents->yeniYetenekTextler[5]->text, "MAX") << c.what;
    }
  }
  // A reset costs 100 crystals, and having exactly 100 is enough.
  for (auto [crystals, text, colour] : {std::tuple{99, "99 / 100", kRed}, {100, "100 / 100", kGreen}}) {
    Send<&SkillCalls::YeniYetenekSifirlamaArayuzGetirVeriDonus>(int32_t{crystals});
    EXPECT_EQ(talents->yeniYetenekTextler[6]->text, text);
    EXPECT_EQ(talents->yeniYetenekTextler[6]->color, colour);
  }
}

// Each result reply shows its text; 117 alone asks again, in each screen's
// order, and a text id outside the table shows nothing and asks nothing.
TEST_F(ProgressionTest, ResultRepliesAskAgainInTheirOrderOnlyOnSuccess) {
  struct Case {
    const char* what;
    std::function<void(int32_t)> reply;
    std::vector<std::string> onSuccess;
  } cases[] = {
      {"skill", [this](int32_t s) { Send<&SkillCalls::YetenekPuaniSatinAlSQLVeriDonus>(s); },
       {"wallet", "skills"}},
      {"talent", [this](int32_t s) { Send<&SkillCalls::YeniYetenekSatinAlVeriDonus>(s); },
       {"wallet", "talents"}},
      {"deck", [this](int32_t s) { Send<&ShipDeck::GelistirmeMenusunuGelistirSQLVeriDonus>(s); },
       {"wallet", "deck"}},
      {"crew", [this](int32_t s) { Send<&ShipDeck::YeniKorsanGelistirSQLVeriDonus>(s); },
       {"wallet", "deck"}},
      {"craft", [this](int32_t s) { Send<&ShipBlacksmith::DemirciMenusunuGelistirSQLVeriDonus>(s); },
       {"blacksmith", "inventory", "wallet"}},
  };
  for (const Case& c : cases) {
    asked.clear();
    c.reply(117);
    EXPECT_EQ(asked, c.onSuccess) << c.what;
    asked.clear();
    // 507 is a valid text that reports a failure, so it is shown but triggers no request. 680 lies
    // outside the text table and must also leave a warning; the capture starts after 507 so that
    // the warning belongs to 680.
    c.reply(507);
    EXPECT_TRUE(asked.empty()) << c.what;
    engine::LogCapture log;
    c.reply(680);
    EXPECT_TRUE(asked.empty()) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no text id 680")) << c.what;
  }
  // Empty and not "(hidden)": the panel opened, but an unknown id has no text. The craft reply
  // writes to the blacksmith's own text, which is checked separately.
  EXPECT_EQ(Notice(), "") << "the last purchase reply's text id is out of range";
  EXPECT_EQ(smith->envanterBildirimText->text, "");
  Send<&SkillCalls::YetenekPuaniSatinAlSQLVeriDonus>(int32_t{507});
  EXPECT_EQ(Notice(), "You don't have enough pearl!");
}

TEST_F(ProgressionTest, DeckLevelPriceGainAndCrewSetBothWays) {
  auto text = [&](int i) { return deck->guverteSistemiTextler[static_cast<std::size_t>(i)]->text; };
  auto object = [&](int i) { return deck->guverteSistemiObjeler[static_cast<std::size_t>(i)].get(); };
  auto icon = [&] { return object(1)->GetComponent<engine::Image>()->sprite.name(); };
  // The gain text describes the step to the next level, here 7 to 8. The five crew entries are 1
  // for hired and 0 for not hired.
  Send<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(int32_t{7}, std::vector<int32_t>{1, 0, 1, 0, 0});
  EXPECT_EQ(text(0), "Level: 7");
  EXPECT_EQ(text(1), "240.000.000");
  EXPECT_EQ(text(2), "+1 Cannon, +3 Mast");
  EXPECT_EQ(icon(), "altin");
  EXPECT_EQ(text(3), "Level: 1");
  EXPECT_EQ(text(4), "Level: 0");
  // Objects 2 to 11 form five pairs, one for each crew member: member i owns objects 2 + 2i and 3
  // + 2i. Both are hidden once that member is hired, so members 0 and 2 hide objects 2, 3, 6 and
  // 7.
  const std::vector<bool> hired01{false, false, true, true, false, false, true, true, true, true};
  std::vector<bool> shown;
  for (int i = 2; i < 12; ++i) shown.push_back(object(i)->activeSelf());
  EXPECT_EQ(shown, hired01);

  Send<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(int32_t{8}, std::vector<int32_t>{1, 0, 1, 0, 0});
  EXPECT_EQ(text(1), "500.000");
  EXPECT_EQ(text(2), "+3 Cannon, +5 Mast, +2 Sail");
  EXPECT_EQ(icon(), "elmas");

  // At level 16 there is nothing left to buy, so the price text is empty and both price objects
  // are hidden; with a full crew the last pair is hidden as well.
  Send<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(int32_t{16}, std::vector<int32_t>{1, 1, 1, 1, 1});
  EXPECT_FALSE(object(0)->activeSelf());
  EXPECT_FALSE(object(1)->activeSelf());
  EXPECT_EQ(text(1), "");
  EXPECT_FALSE(object(11)->activeSelf());

  // Another account in the same run: a new deck and no crew.
  Send<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(int32_t{0}, std::vector<int32_t>{0, 0, 0, 0, 0});
  // Everything hidden by the maxed deck must come back, and the icon must return to the first
  // currency. A handler that only ever hides objects would pass the earlier steps and fail here.
  EXPECT_TRUE(object(0)->activeSelf());
  EXPECT_TRUE(object(1)->activeSelf());
  EXPECT_EQ(icon(), "altin");
  EXPECT_EQ(text(1), "30.000.000");
  for (int i = 2; i < 12; ++i) EXPECT_TRUE(object(i)->activeSelf()) << i;

  engine::LogCapture log;
  // Each reply is wrong in one respect, the crew length or the level's sign. Had either been
  // applied, the text would read level 3 or -1 instead of 0.
  Send<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(int32_t{3}, std::vector<int32_t>{1, 1, 1, 1});
  Send<&ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(int32_t{-1}, std::vector<int32_t>{1, 1, 1, 1, 1});
  EXPECT_EQ(text(0), "Level: 0") << "four crew entries or a negative level are dropped";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GuverteSistemiBilgiGosterDonenVeriSonucu"));
}

TEST_F(ProgressionTest, TheShipsDeckSlotsFollowItsSynchronisedLevel) {
  // Set on the server's copy, so the slots on the client can only be right if they follow the
  // synchronised level. The expected values match those of the free GetGuverteAlan for level 9.
  Server().oyuncununkemikguvertesi.Set(9);
  game.RunFrames(3);
  const ShipDeck* ship = game.gm().MyShip->GetComponent<ShipDeck>();
  EXPECT_EQ(ship->GetGuverteAlan(0), 11);
  EXPECT_EQ(ship->GetGuverteAlan(1), 29);
  EXPECT_EQ(ship->GetGuverteAlan(2), 2);
  EXPECT_EQ(ship->GetGuverteAlan(3), 0);
}

TEST_F(ProgressionTest, BlacksmithRequirementsAreGreenAtEquality) {
  auto texts = [&] {
    std::vector<std::string> out;
    for (const auto& t : smith->demirciMenusuTextler) out.push_back(t->text);
    return out;
  };
  // The texts read "required / owned". The same count of 2 is red where 3 are required and lime
  // where 1 is, so the colour belongs to the requirement and not to the item.
  Send<&ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus>(std::vector<int32_t>{2, 60, 6, 0, 1, 0, 0, 0}, int64_t{49999});
  const std::vector<std::string> shown = texts();
  EXPECT_EQ(shown[0], "<color=red>3 / 2</color>");
  EXPECT_EQ(shown[1], "<color=red>50.000 / 49.999</color>");
  EXPECT_EQ(shown[2], "<color=lime>60 / 60</color>");
  EXPECT_EQ(shown[3], "<color=red>50.000 / 49.999</color>");
  EXPECT_EQ(shown[4], "<color=red>1 / 0</color>");
  EXPECT_EQ(shown[7], "<color=lime>1 / 1</color>");
  // From index 4 on the texts come in groups of three, one group per recipe. The second and third
  // of each group compare the shared counts 2 and 6, so they repeat across the five groups.
  for (int i : {5, 8, 11, 14, 17}) EXPECT_EQ(shown[static_cast<std::size_t>(i)], "<color=lime>1 / 2</color>") << i;
  for (int i = 6; i <= 18; i += 3) EXPECT_EQ(shown[static_cast<std::size_t>(i)], "<color=lime>6 / 6</color>") << i;

  // Pearls beyond 32 bits still compare as more than enough.
  Send<&ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus>(std::vector<int32_t>{1234, 0, 0, 0, 0, 0, 0, 0},
                                                           int64_t{5000000000});
  EXPECT_EQ(texts()[0], "<color=lime>3 / 1.234</color>");
  EXPECT_EQ(texts()[1], "<color=lime>50.000 / 5.000.000.000</color>");
  // Exactly the price: one pearl more than the 49.999 that was red above turns the text lime.
  Send<&ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus>(std::vector<int32_t>(8, 0), int64_t{50000});
  EXPECT_EQ(texts()[1], "<color=lime>50.000 / 50.000</color>");

  engine::LogCapture log;
  // With 0 pearls, an accepted reply would turn the second text red, so the unchanged lime text
  // proves that the short list was dropped whole.
  Send<&ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus>(std::vector<int32_t>(7, 9), int64_t{0});
  EXPECT_EQ(texts()[1], "<color=lime>50.000 / 50.000</color>") << "seven counts are dropped";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "7 counts"));
}

}  // namespace
}  // namespace game
