/*
 * Answers two questions about a target from its tag: whether it may be selected, and which table
 * and entry hold its avatar. Some kinds take the entry from a number of the target itself, the
 * others from a fixed list. The two answers are separate, so a new kind has to be added to both.
 */
#include "core/target_kinds.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Keep the size equal to the number of tags: spare places would hold empty views, and an empty tag
// would then count as selectable.
constexpr std::array<std::string_view, 22> kSelectable = {
    "npcgemi",          "admiralgemi",          "monster",          "oyuncunick",       "filoadasi",
    "eventnpcgemi",     "eventyaratik",         "eventadmiralgemi", "skulladmiralgemi", "raidnpcgemi",
    "raidadmiralgemi",  "ozeleventnpc",         "ozeleventadmiral", "anahtarnpcgemi",   "xmaseventnpcgemi",
    "xmaseventadmiralgemi", "xmasozeleventadmiral", "dragonnpc",    "dragonadmiral",    "baronadmiral",
    "bonusnpcgemi",     "pasta"};

// Kinds whose avatar is a fixed entry of the special-NPC table.
struct FixedAvatar {
  std::string_view tag;
  int entry;
};
constexpr FixedAvatar kSpecialNpcAvatars[] = {
    {"xmaseventnpcgemi", 14}, {"eventnpcgemi", 2},     {"anahtarnpcgemi", 9},   {"dragonnpc", 10},
    {"dragonadmiral", 10},    {"eventyaratik", 4},     {"eventadmiralgemi", 3}, {"ozeleventadmiral", 8},
    {"skulladmiralgemi", 7},  {"raidnpcgemi", 5},      {"raidadmiralgemi", 6},  {"baronadmiral", 12},
    {"pasta", 13}};

// Only these two exact maximum healths have entries of their own; any other value falls to entry
// 11.
int TowerAvatar(int maksCan) {
  if (maksCan == 6000000) return 0;
  if (maksCan == 12000000) return 1;
  return 11;
}

}  // namespace

bool IsValidTag(std::string_view tag) {
  return std::find(kSelectable.begin(), kSelectable.end(), tag) != kSelectable.end();
}

std::optional<AvatarChoice> AvatarFor(const TargetFacts& t) {
  using enum AvatarTable;
  const auto entryOf = [](AvatarTable table, std::optional<int> entry) -> std::optional<AvatarChoice> {
    if (!entry) return std::nullopt;
    return AvatarChoice{table, *entry};
  };
  if (t.tag == "npcgemi") return entryOf(standartNpcResimler, t.npcid);
  if (t.tag == "admiralgemi") return entryOf(bossNpcResimler, t.npcid);
  if (t.tag == "filoadasi") {
    return t.towerMaksCan ? std::optional(AvatarChoice{ozelNpcResimler, TowerAvatar(*t.towerMaksCan)}) : std::nullopt;
  }
  if (t.tag == "monster") return entryOf(canavarResimler, t.npcid);
  if (t.tag == "bonusnpcgemi") {
    // These two numbers borrow pictures from the table that player ships use, so they must be
    // tested before the general case below.
    if (t.npcid == 9) return AvatarChoice{GemiResimleri, 85};
    if (t.npcid == 10) return AvatarChoice{GemiResimleri, 86};
    return entryOf(standartNpcResimler, t.npcid);
  }
  if (t.tag == "xmaseventadmiralgemi") return entryOf(xmasEventNpcResimler, t.npcid);
  if (t.tag == "xmasozeleventadmiral") return AvatarChoice{xmasEventNpcResimler, 5};
  if (t.tag == "oyuncunick") return entryOf(GemiResimleri, t.hangiGemi);
  // Reached only by tags that no branch above has handled, and no tag is listed twice, so the
  // order of the list does not matter.
  for (const FixedAvatar& fixed : kSpecialNpcAvatars) {
    if (t.tag == fixed.tag) return AvatarChoice{ozelNpcResimler, fixed.entry};
  }
  // Covers unknown tags and also ozeleventnpc, which is selectable but has no avatar of its own
  // here.
  return std::nullopt;
}

}  // namespace game
