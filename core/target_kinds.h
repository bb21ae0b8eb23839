#pragma once
// What the game knows of a target by its ObjectKindTag: whether a click may
// select it, and which avatar the target side panel shows for it.
#include <optional>
#include <string_view>

namespace game {

// The 22 selectable kinds; exact and case-sensitive.
bool IsValidTag(std::string_view tag);

enum class AvatarTable { GemiResimleri, standartNpcResimler, bossNpcResimler, canavarResimler, xmasEventNpcResimler, ozelNpcResimler };

struct AvatarChoice {
  AvatarTable table;
  int entry;
  friend bool operator==(const AvatarChoice&, const AvatarChoice&) = default;
};

struct TargetFacts {
  std::string_view tag;
  int npcid = 0;          // of the target's NPC controller
  int towerMaksCan = 0;   // of a fleet tower's controller
  int hangiGemi = 0;      // of a player target
};

// What an NPC, creature or tower controller tells the target side panel of
// itself: its kind number within its family (`npcid`) and, for a fleet
// tower, its maximum health. The controllers implement it; a target without
// one keeps the avatar the panel shows.
class TargetAvatarFacts {
 public:
  virtual ~TargetAvatarFacts() = default;
  virtual int AvatarNpcId() const { return 0; }
  virtual int AvatarMaksCan() const { return 0; }
};

// No value: the panel keeps the avatar it shows.
std::optional<AvatarChoice> AvatarFor(const TargetFacts& target);

}  // namespace game
