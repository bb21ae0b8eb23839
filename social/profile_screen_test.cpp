/*
 * Checks how a profile reply is graded, formatted and shown, when it is refused, and which
 * requests the profile buttons send; the blacklist screen is checked here too. Grading is tested
 * as a plain function with fixed thresholds. The other tests deliver server replies through the
 * social fixture and read the labels, images and lists that result, or press buttons and read the
 * requests heard. Heard gives what was sent since its last call, so the order of presses and
 * checks matters.
 */
#include "social/profile_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/text_replace.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "ship/equipment_item.h"
#include "ship/levels.h"
#include "social/blacklist.h"
#include "social/social_fixture.h"

namespace game {
namespace {

// Repeated here because the screen's own colours sit in an unnamed namespace and cannot be reached
// from this file.
constexpr engine::Color kGold{1, 0.8431373f, 0, 1};
constexpr engine::Color kSilver{0.75f, 0.75f, 0.75f, 1};
constexpr engine::Color kBronze{0.8039216f, 0.4980392f, 0.1960784f, 1};

// Bronze and silver are tried at the threshold and one below it, where a wrong comparison would
// show: 99 is covered and 100 is not, 999 is bronze and 1000 is silver.
TEST(AchievementGrade, EachThresholdIsReachedAtItsOwnCount) {
  struct Case {
    const char* shows;
    int32_t count;
    engine::Color colour;
    bool covered;
    int32_t goal;
    std::optional<int32_t> next;
  } cases[] = {
      {"one below bronze: covered, named by the bronze goal", 99, kBronze, true, 100, std::nullopt},
      {"bronze reached: silver is next", 100, kBronze, false, 100, 1000},
      {"one below silver is still bronze", 999, kBronze, false, 100, 1000},
      {"silver reached: gold is next", 1000, kSilver, false, 1000, 10000},
      {"gold reached: nothing is next", 10000, kGold, false, 10000, std::nullopt},
      {"beyond gold stays gold", 50000, kGold, false, 10000, std::nullopt},
  };
  for (const Case& c : cases) {
    const AchievementLook look = GradeAchievement(c.count, 100, 1000, 10000);
    EXPECT_EQ(look.colour, c.colour) << c.shows;
    EXPECT_EQ(look.covered, c.covered) << c.shows;
    EXPECT_EQ(look.goal, c.goal) << c.shows;
    EXPECT_EQ(look.next, c.next) << c.shows;
  }
}

class ProfileTest : public testing::SocialFixture {
 protected:
  ProfileScreen& profile() { return *ProfileScreen::Of(gm()); }
  std::string Slot(int slot) { return profile().ProfilText[static_cast<std::size_t>(slot)]->text; }
  // The values are passed singly in wire order, as the reply takes them. Most are strings, so two
  // swapped ones would still compile and would show up only as wrong slots.
  void SendProfile(Profile p) {
    Reply<&SocialCalls::ProfilDonenVeriSonucu>(
        p.DonenKulad, p.DonenFilo, p.DonenTecrube, p.DonenSaldiriGucu, p.DonenVurusihtimali, p.DonenMenzil,
        p.DonenSaldiriHizi, p.DonenCan, p.DonenHiz, p.DonenDefans, p.DonenElitPuan, p.DonenSavasPuan,
        p.DonenKritikOran, p.DonenKritikHasar, p.DonenKayitTarihi, p.donenBasariDizi, p.donenGemiResim,
        p.donenDizi);
  }
  // A reply long enough for the screen, with 17 counts of zero and one further number. Tests
  // change single values of it, so what they check comes from that change.
  static Profile Sample() {
    Profile p{"bob",  "Sharks", "45000000", "12345", "0.1234567", "123.456", "5.5",
              "20000", "15",    "1500",     "999",   "1234",      "12.5",    "150", "2026-12-01",
              std::vector<int32_t>(ProfileScreen::kCounts, 0), 0, {}};
    p.donenGemiResim = 3;
    p.donenDizi = {42};
    return p;
  }
};

TEST_F(ProfileTest, TheFieldsAreWrittenCutOrDottedIntoTheirSlots) {
  Profile p = Sample();
  // Index 16 is the count after the achievements and shows in slot 15, not among the rows that
  // start at slot 17.
  p.donenBasariDizi[16] = 1234567;
  SendProfile(p);
  // The samples make each form visible: "0.1234567" is cut to five characters and gets a percent
  // sign, "123.456" loses its last two digits, "5.5" is too short to be cut, and 999 needs no dot.
  const std::pair<int, std::string> slots[] = {
      {0, "bob"},        {1, "Sharks"}, {2, "45.000.000"}, {3, "42"},        {4, "12.345"},
      {5, "%0.123"},     {6, "123.4"},  {7, "5.5"},        {8, "20.000"},    {9, "15"},
      {10, "1.500"},     {11, "999"},   {12, "1.234"},     {13, "%12.5"},    {14, "%150"},
      {15, "1.234.567"}, {16, "2026-12-01"},
  };
  for (const auto& [slot, text] : slots) EXPECT_EQ(Slot(slot), text) << "slot " << slot;
  const engine::Slider& bar = *gm().GetComponent<ExperienceBars>()->ProfilTecrubePuaniSlider;
  EXPECT_EQ(bar.maxValue(), 40000000);
  // The reply says 45000000, but the slider stops at its maximum of 40000000; slot 2 still shows
  // the full number.
  EXPECT_EQ(bar.value(), 40000000) << "the points beyond the last band fill the bar";
  EXPECT_EQ(profile().ProfilGemiResmiImage->sprite, gm().GemiResimleri[3]);
}

TEST_F(ProfileTest, AchievementsShowTheirCountCoverColourAndTooltip) {
  Profile p = Sample();
  // Row 0's thresholds are 100, 1000 and 10000.
  p.donenBasariDizi[0] = 1000;
  // Row 1 stays one below its bronze threshold, so one reply shows an open row and a covered one
  // side by side.
  p.donenBasariDizi[1] = 99;
  SendProfile(p);
  EXPECT_EQ(Slot(17), "1.000");
  EXPECT_FALSE(profile().profilBasarilar[0]->activeSelf());
  EXPECT_TRUE(profile().profilBasarilar[1]->activeSelf()) << "one below bronze keeps the cover";
  EXPECT_EQ(profile().profilBasarilarImage[0]->color, kSilver);
  EXPECT_EQ(profile().profilBasarilarImage[1]->color, kSilver);
  // Image 2 is the first of row 1, as each row has two. It has the bronze colour although the row
  // is still covered.
  EXPECT_EQ(profile().profilBasarilarImage[2]->color, kBronze);
  const EquipmentItem& silver = *gm().DilSistemiObje->basarilarEquipmentItem[0];
  // Text 409 contains "100", which gives way to the goal of the grade reached, here the silver
  // threshold of 1000.
  EXPECT_EQ(silver.CanEklediDamage, ReplaceAll(Text(409), "100", "1.000"));
  EXPECT_EQ(silver.CanEklediSaldiriHizi, Text(348));
  EXPECT_EQ(silver.rateOfFire, "10.000");
  const EquipmentItem& covered = *gm().DilSistemiObje->basarilarEquipmentItem[1];
  EXPECT_EQ(covered.CanEklediSaldiriHizi, "") << "below bronze there is no next goal";
}

TEST_F(ProfileTest, AReplyTooShortForTheScreenIsDroppedWithALogLine) {
  // A full profile is shown first, so that a dropped reply can be told by the old name staying in
  // slot 0.
  SendProfile(Sample());
  // The plus signs turn the lambdas into plain function pointers, giving the list a single element
  // type. The first leaves 16 counts, one short of the 17 needed; the second removes the further
  // number.
  for (auto shorten : {+[](Profile& p) { p.donenBasariDizi.resize(16); }, +[](Profile& p) { p.donenDizi.clear(); }}) {
    // A new capture for each round keeps the first round's warning from satisfying the second.
    engine::LogCapture log;
    Profile p = Sample();
    p.DonenKulad = "mallory";
    shorten(p);
    SendProfile(p);
    EXPECT_EQ(Slot(0), "bob");
    EXPECT_TRUE(log.Contains("ProfilDonenVeriSonucu"));
  }
}

TEST_F(ProfileTest, TheProfileButtonsAskForTheOwnOrThePickedPlayer) {
  Press("ProfilButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"profile " + std::to_string(testing::kOwnId)});
  // Zero, text that is no number and a negative number all count as nobody picked, so no request
  // goes out.
  for (const char* picked : {"0", "abc", "-4"}) {
    gm().Profilid = picked;
    profile().BaskasininProfiliniGoster();
    EXPECT_TRUE(Heard().empty()) << picked;
  }
  gm().Profilid = "12";
  Press("Chat/Moderasyon/BaskasininProfili");
  EXPECT_EQ(Heard(), std::vector<std::string>{"profile 12"});
}

class BlacklistTest : public testing::SocialFixture {
 protected:
  std::string Listed() { return BlacklistScreen::Of(gm())->karaListeEklenenOyuncularText->text; }
};

// The second reply is empty, which shows that a reply replaces the list instead of adding to it.
// Each id is listed in brackets with a space after it, the last one included.
TEST_F(BlacklistTest, EachReplyReplacesTheListAndTheChatHidesItsPlayers) {
  Reply<&SocialCalls::KaraListeGosterDonenVeriSonucu>(std::vector<int32_t>{7, 12});
  EXPECT_EQ(Listed(), "[7] [12] ");
  EXPECT_EQ(gm().karaListediOyuncular, (std::vector<int32_t>{7, 12}));
  screen().oyuncularadonensohbetveri("hidden", "seven", 7);
  // A message from player 8, who is not listed, proves that the chat is taking messages, so the
  // missing one from player 7 was really hidden.
  screen().oyuncularadonensohbetveri("shown", "eight", 8);
  EXPECT_EQ(chat().contentText->text.find("hidden"), std::string::npos);
  EXPECT_NE(chat().contentText->text.find("shown"), std::string::npos);
  Reply<&SocialCalls::KaraListeGosterDonenVeriSonucu>(std::vector<int32_t>{});
  EXPECT_EQ(Listed(), "");
  EXPECT_TRUE(gm().karaListediOyuncular.empty());
}

TEST_F(BlacklistTest, OnlyAPlayerIdAboveZeroIsAddedOrRemoved) {
  // The last number of the request tells the two changes apart: 1 adds the player and 2 removes
  // the player.
  const std::pair<std::string, std::vector<std::string>> typed[] = {
      {"abc", {}}, {"0", {}}, {"-3", {}}, {"", {}}, {"15", {"blacklist 15 1"}}};
  for (const auto& [text, sent] : typed) {
    Type("KaraListe/KaraListeId", text);
    Press("KaraListe/KaraListeEkle");
    EXPECT_EQ(Heard(), sent) << text;
  }
  // The field still holds 15 from the last row above, so the removal names that player without new
  // typing.
  Press("KaraListe/KaraListeCikar");
  EXPECT_EQ(Heard(), std::vector<std::string>{"blacklist 15 2"});
  gm().Profilid = "0";
  Press("Chat/Moderasyon/KaraListeyeEkle");
  EXPECT_TRUE(Heard().empty()) << "nothing is picked yet";
  gm().Profilid = "12";
  Press("Chat/Moderasyon/KaraListeyeEkle");
  EXPECT_EQ(Heard(), std::vector<std::string>{"blacklist 12 1"});
}

TEST_F(BlacklistTest, AChangeAsksForTheListAgainAndEmptiesTheField) {
  bool asked = false;
  game.server().Answer<&SignInRequests::KaraListeGosterSql>(
      [&](net::NetworkConnection&, SignInRequests&) { asked = true; });
  Type("KaraListe/KaraListeId", "15");
  // The reply is delivered without a request before it, so the new list request and the emptied
  // field both come from handling the reply.
  Reply<&SocialCalls::KaraListeEkleDonenVeriSonucu>();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Object("KaraListe/KaraListeId").GetComponent<engine::InputField>()->text(), "");
}

}  // namespace
}  // namespace game
