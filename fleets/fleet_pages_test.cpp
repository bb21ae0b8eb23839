// The window's pages: founding and its wait time, the application reply,
// the members page's rank and button table, the kick, the log's kinds, the
// name and tag change, the gift and the tax.
#include "fleets/fleet_test_world.h"

#include "engine/ui_slider.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

TEST_F(FleetTest, FoundingSendsOnlyANameOfThreeAndATagOfThreeCharacters) {
  const struct {
    const char* what;
    std::string name, tag;
    Names heard;
  } cases[] = {{"a short name", "ab", "XYZ", {}},
               {"a short tag", "abc", "XY", {}},
               {"a long tag", "abc", "WXYZ", {}},
               {"letters beyond one byte count once", "Çağ", "ŞİĞ", {"found Çağ ŞİĞ"}},
               {"both fit", "Sea Wolves", "WLF", {"found Sea Wolves WLF"}}};
  for (const auto& c : cases) {
    // Clearing the label first keeps the text of an earlier refusal from passing for this case.
    // KlanOlustur writes nothing here when it sends, so an empty label goes with a request that
    // was heard.
    screen().KlanBildirimText->text.clear();
    screen().KlanAdInputText->SetText(c.name);
    screen().KlanTagText->SetText(c.tag);
    screen().KlanOlustur();
    // Heard empties its list on each call, so a case sees only its own requests.
    EXPECT_EQ(Heard(), c.heard) << c.what;
    EXPECT_EQ(screen().KlanBildirimText->text, c.heard.empty() ? Text(279) : "") << c.what;
  }
}

TEST_F(FleetTest, WaitsAreShownAsTheTimeLeftOfADay) {
  // Builds the expected text in the same shape as WaitTime, with hours and minutes given by hand
  // so that the arithmetic is tested too.
  auto wait = [&](int h, int m) { return std::to_string(h) + " " + Text(189) + " " + std::to_string(m) + " " + Text(190); };
  screen().KlankurmadenemesisonucuMenuDuzenle(277, false);
  EXPECT_EQ(screen().KlanBildirimText->text, wait(19, 23)) << "277 is a wait of 1440 - 277 = 1163 minutes here";
  // 281 would also fit the range of minutes, but it is one of the founding texts and must be shown
  // as text.
  screen().KlankurmadenemesisonucuMenuDuzenle(281, false);
  EXPECT_EQ(screen().KlanBildirimText->text, Text(281));

  const struct {
    const char* what;
    std::string yazi1;
    // The wait is the day less the minutes given: "100" leaves 1340 minutes, which is 22 hours and
    // 20 minutes, while "1500" is beyond 1440 and keeps the reply's text.
    std::string shown;
  } applications[] = {{"no wait", "", Text(277)},
                      {"a day has passed", "1500", Text(277)},
                      {"not a number counts as 0", "soon", wait(24, 0)},
                      {"100 minutes passed", "100", wait(22, 20)}};
  for (const auto& c : applications) {
    // Here 277 is a text id, unlike in the founding reply above, where the same number is a count
    // of minutes.
    screen().KlanBasvurMenuDuzenle(277, c.yazi1);
    EXPECT_EQ(screen().KlanBulBildiriText->text, c.shown) << c.what;
    EXPECT_EQ(screen().KlanBulBildiriText->color, (engine::Color{1, 0, 0, 1})) << c.what;
  }
}

TEST_F(FleetTest, MembersRowsShowTheButtonsOfTheRankTable) {
  // Labels: K kick, C co-leader, O officer, M member, - hidden.
  const struct {
    int mine;
    std::string row;
    // The row rank "x" reaches the fallback for local rank 1, and local ranks 3 and 4 have no
    // entries in the table at all. The rows "2" and "1" under local rank 2 show that this rank has
    // no fallback.
    std::string kick, coLeader, officer;
  } cases[] = {
      {2, "4", "K", "-", "O"}, {2, "3", "-", "-", "M"}, {2, "2", "-", "-", "-"}, {2, "1", "-", "-", "-"},
      {1, "2", "K", "M", "O"}, {1, "3", "K", "C", "M"}, {1, "4", "K", "C", "O"}, {1, "1", "-", "-", "-"},
      {1, "x", "K", "C", "O"}, {3, "4", "-", "-", "-"}, {4, "4", "-", "-", "-"},
  };
  // Turns a button into its one-letter code by comparing its label with the game's own texts. An
  // unknown label comes back with a question mark in front, so a failure shows what the button
  // really said.
  auto code = [&](const engine::Ref<engine::Button>& b) {
    if (!b->gameObject().activeSelf()) return std::string("-");
    const std::string label = b->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
    for (auto [id, c] : {std::pair{325, "K"}, {315, "C"}, {316, "O"}, {326, "M"}}) {
      if (label == Text(id)) return std::string(c);
    }
    return "?" + label;
  };
  for (const auto& c : cases) {
    // The second entry has a name and rank "4" but no id. With local rank 1 it would get buttons
    // if the id were not checked. The cases share one screen, so each call must also clear the
    // buttons the case before it turned on.
    screen().KlanUyeGosterMenuDuzenle({"12", ""}, {"Bob", "Nobody"}, {"1500", "1"}, {c.row, "4"}, c.mine);
    const std::string what = "mine " + std::to_string(c.mine) + ", row " + c.row;
    EXPECT_EQ(code(screen().KlanUyeAtButon[0]), c.kick) << what;
    EXPECT_EQ(code(screen().KlanUyeRutbeButon[0]), c.coLeader) << what;
    EXPECT_EQ(code(screen().KlanUyeSubayButon[0]), c.officer) << what;
    EXPECT_EQ(screen().KlanUyeAdText[0]->text, "Bob");
    EXPECT_EQ(screen().KlanUyeTecrube[0]->text, "1.500");
    EXPECT_EQ(screen().KlanUyeAdText[1]->text, "") << "a row without an id stays empty";
    EXPECT_EQ(code(screen().KlanUyeAtButon[1]), "-");
  }
}

TEST_F(FleetTest, TheKickIsConfirmedOnlyForAChosenMember) {
  // Called directly, as the confirm button is not interactable yet. The starting choice of "-1"
  // has to be stopped by the method itself.
  screen().KlandanGercektenAt();
  EXPECT_TRUE(Heard().empty()) << "nobody is chosen yet";
  EXPECT_FALSE(screen().KlandanAtOnayButon->interactable);
  // The members page has to be filled first, because that is what puts id 12 on the row's kick
  // button.
  screen().KlanUyeGosterMenuDuzenle({"12"}, {"Bob"}, {"0"}, {"4"}, 1);
  screen().KlanUyeAt(screen().KlanUyeAtButon[0].get());
  EXPECT_TRUE(Shown(screen().KlandanAtPencere));
  EXPECT_EQ(screen().AtilacakOyuncuText->text, "Bob");
  EXPECT_TRUE(screen().KlandanAtOnayButon->interactable);
  // Goes through the button's click and not through the method, so what the scene attaches to the
  // button is tested as well. KlandanGercektenAt does not close the window in its own body.
  screen().KlandanAtOnayButon->onClick.Invoke();
  EXPECT_EQ(Heard(), Names{"kick 12"});
  EXPECT_FALSE(Shown(screen().KlandanAtPencere));
}

TEST_F(FleetTest, TheLogWritesItsFourKindsAndLeavesOthersAsTheyWere) {
  // The fifth row gets a text beforehand, because only then can a row left alone be told from one
  // that was emptied.
  screen().klanSeyirDefteriText[4]->text = "before";
  // The kinds come in the order 1, 2, 3, 5, 4 and empty, so the unknown kind 4 meets the row that
  // was prepared above.
  screen().KlanDefterGosterMenuDuzenle({"1", "2", "3", "5", "4", ""}, {"1000", "25000", "300", "0", "9", "9"},
                                       {"Ann", "Bob", "Ann", "Cem", "x", "x"}, {"", "", "Bob", "", "", ""},
                                       {"t1", "t2", "t3", "t5", "t4", "t6"});
  // Replaces the first match only. If the game's text lacked the placeholder, find would give npos
  // and replace would throw, so a changed text cannot pass unnoticed.
  auto with = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  EXPECT_EQ(screen().klanSeyirDefteriText[0]->text,
            with(with(Text(625), "(Player)", "<b>Ann</b>"), "(1000)", "1.000") + " <color=yellow>t1</color>");
  EXPECT_EQ(screen().klanSeyirDefteriText[1]->text,
            with(with(Text(328), "(Player)", "<b>Bob</b>"), "(1000)", "25.000") + " <color=yellow>t2</color>");
  // A gift shows both names plain, while the other kinds set the player's name in bold.
  EXPECT_EQ(screen().klanSeyirDefteriText[2]->text,
            "Ann --> Bob " + with(Text(330), "(1000)", "300") + " <color=yellow>t3</color>");
  EXPECT_EQ(screen().klanSeyirDefteriText[3]->text, with(Text(331), "(Player)", "<b>Cem</b>") + " <color=yellow>t5</color>");
  EXPECT_EQ(screen().klanSeyirDefteriText[4]->text, "before") << "kind 4 is not shown";
}

TEST_F(FleetTest, TheNameAndTagChangeSendsWhatFitsAndClearsBothFields) {
  const struct {
    std::string name, tag;
    // Either part may go alone, with an empty text in place of the one that does not fit. When
    // neither fits, no rename is sent, but the notice asks for the fleet state again, which is the
    // "state" heard in the last case.
    Names heard;
  } cases[] = {{"", "ABC", {"rename '' 'ABC'"}},
               {"Ten Chars!", "AB", {"rename 'Ten Chars!' ''"}},
               {"Sea", "ABC", {"rename 'Sea' 'ABC'"}},
               {"ab", "AB", {"state"}}};
  for (const auto& c : cases) {
    screen().FiloAdiGuncelleInputField->SetText(c.name);
    screen().FiloTagiGuncelleInputField->SetText(c.tag);
    screen().KlanTagAdGuncelle();
    EXPECT_EQ(Heard(), c.heard) << c.name << "/" << c.tag;
    EXPECT_TRUE(screen().FiloAdiGuncelleInputField->text().empty());
    EXPECT_TRUE(screen().FiloTagiGuncelleInputField->text().empty());
  }
  // Checked after the loop because only the last case, where neither part fits, brings up the
  // notice.
  EXPECT_EQ(screen().klanSatinAlmaBilidirmText->text, Text(279));
}

TEST_F(FleetTest, AGiftNeedsAReceiverAnAmountAboveZeroAndAFleet) {
  const struct {
    std::string to, amount;
    int32_t fleet;
    Names heard;
  } cases[] = {{"12", "500", kOwnFleet, {"gift 12 500"}}, {"12", "0", kOwnFleet, {}},  {"12", "-5", kOwnFleet, {}},
               {"0", "500", kOwnFleet, {}},                {"x", "500", kOwnFleet, {}}, {"12", "500", 0, {}}};
  for (const auto& c : cases) {
    // The fleet is changed on the server's copy of the player, and the frames give the value time
    // to reach the client's copy, which is the one KlanDostunaParaGonder reads.
    OnServer().oyuncununklanid.Set(c.fleet);
    game_.RunFrames(3);
    screen().klanDostIDInputField->SetText(c.to);
    screen().klanDostunaParaGonderInputField->SetText(c.amount);
    screen().KlanDostunaParaGonder();
    EXPECT_EQ(Heard(), c.heard) << c.to << " " << c.amount << " fleet " << c.fleet;
  }
}

TEST_F(FleetTest, TheTaxSliderShowsAndSendsItsWholePart) {
  // The label is expected to change from SetValue alone, without a call to the screen's print
  // method. The value 7.9 tells cutting off the fraction from rounding, which would give 8.
  screen().filoVergiSlider->SetValue(7.9f);
  EXPECT_EQ(screen().filoVergiSliderText->text, Text(517) + ": 7");
  screen().FiloVergiGuncelle();
  EXPECT_EQ(Heard(), Names{"tax 7"});
}

}  // namespace
}  // namespace game
