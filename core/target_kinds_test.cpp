/*
 * Checks two lookups keyed by a target's tag: which tags IsValidTag accepts, and which avatar
 * table and index AvatarFor picks. Each test walks a table of inputs with the expected result, so
 * a new kind is covered by adding a row. A failing row names itself through the text streamed
 * after the expectation.
 */
#include "core/target_kinds.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The match is exact: upper case, a trailing space and the empty string are refused, so tags are
// neither folded nor trimmed.
TEST(IsValidTag, AcceptsTheSelectableKindsExactly) {
  struct Case {
    std::string_view tag;
    bool valid;
  };
  const Case cases[] = {
      {"npcgemi", true},        {"oyuncunick", true},       {"pasta", true},         {"ozeleventnpc", true},
      {"xmasozeleventadmiral", true}, {"bonusnpcgemi", true}, {"filoadasi", true},   {"Zemin", false},
      {"Untagged", false},      {"NPCGEMI", false},         {"npcgemi ", false},     {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidTag(c.tag), c.valid) << c.tag;
}

// Some kinds use npcid as the index, others have a fixed entry. That is why eventnpcgemi has an
// avatar without an id, while npcgemi without one yields nullopt.
TEST(AvatarFor, PicksTheTableAndEntryByKind) {
  using enum AvatarTable;
  struct Case {
    TargetFacts target;
    std::optional<AvatarChoice> avatar;
  };
  // bonusnpcgemi changes table at npcid 9: 8 stays entry 8 of standartNpcResimler, while 9 and 10
  // become 85 and 86 of GemiResimleri, the id plus 76.
  const Case cases[] = {
      {{"npcgemi", 17}, AvatarChoice{standartNpcResimler, 17}},
      {{"admiralgemi", 3}, AvatarChoice{bossNpcResimler, 3}},
      {{"filoadasi", 0, 6000000}, AvatarChoice{ozelNpcResimler, 0}},
      {{"filoadasi", 0, 12000000}, AvatarChoice{ozelNpcResimler, 1}},
      {{"filoadasi", 0, 3000000}, AvatarChoice{ozelNpcResimler, 11}},
      {{"monster", 4}, AvatarChoice{canavarResimler, 4}},
      {{"bonusnpcgemi", 9}, AvatarChoice{GemiResimleri, 85}},
      {{"bonusnpcgemi", 10}, AvatarChoice{GemiResimleri, 86}},
      {{"bonusnpcgemi", 8}, AvatarChoice{standartNpcResimler, 8}},
      {{"xmaseventnpcgemi", 2}, AvatarChoice{ozelNpcResimler, 14}},
      {{"eventnpcgemi"}, AvatarChoice{ozelNpcResimler, 2}},
      {{"anahtarnpcgemi"}, AvatarChoice{ozelNpcResimler, 9}},
      {{"dragonnpc"}, AvatarChoice{ozelNpcResimler, 10}},
      {{"dragonadmiral"}, AvatarChoice{ozelNpcResimler, 10}},
      {{"eventyaratik"}, AvatarChoice{ozelNpcResimler, 4}},
      {{"eventadmiralgemi"}, AvatarChoice{ozelNpcResimler, 3}},
      {{"xmaseventadmiralgemi", 2}, AvatarChoice{xmasEventNpcResimler, 2}},
      {{"ozeleventadmiral"}, AvatarChoice{ozelNpcResimler, 8}},
      {{"xmasozeleventadmiral", 1}, AvatarChoice{xmasEventNpcResimler, 5}},
      {{"skulladmiralgemi"}, AvatarChoice{ozelNpcResimler, 7}},
      {{"raidnpcgemi"}, AvatarChoice{ozelNpcResimler, 5}},
      {{"raidadmiralgemi"}, AvatarChoice{ozelNpcResimler, 6}},
      {{"baronadmiral"}, AvatarChoice{ozelNpcResimler, 12}},
      {{"pasta"}, AvatarChoice{ozelNpcResimler, 13}},
      {{"oyuncunick", 0, 0, 41}, AvatarChoice{GemiResimleri, 41}},
      {{"npcgemi"}, std::nullopt},
      {{"filoadasi"}, std::nullopt},
      {{"bonusnpcgemi"}, std::nullopt},
      {{"oyuncunick"}, std::nullopt},
      {{"ozeleventnpc"}, std::nullopt},
      {{"Zemin"}, std::nullopt},
  };
  // A missing npcid prints as -1, which tells it apart from an npcid of 0.
  for (const Case& c : cases) EXPECT_EQ(AvatarFor(c.target), c.avatar) << c.target.tag << " " << c.target.npcid.value_or(-1);
}

}  // namespace
}  // namespace game
