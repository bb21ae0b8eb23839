#pragma once
// What sets one NPC class apart from the others: a table row per class, read
// by the one controller core. Each class is its row, its stat table and the
// few steps its row names; nothing of the core is copied per class.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// The synchronised fields an NPC class may carry; each class lists its own
// in its wire order.
enum class NpcField : uint8_t {
  Can,
  maxCan,
  npcid,
  gidileceksonkonum,
  savasdurumukontrolsayacbaslatildi,
  gidilecekkonum,  // the bosses' synchronised destination
};

// Where the ship's heading pictures come from.
enum class NpcPictures : uint8_t {
  StandardTable,  // standartGemiSprites[npcid * 4 + k], damaged standartGemiSpritesKirik
  TemplateOwn,    // the template's gemiSprites, damaged anahtarParcaGemiSpritesKirik
  Animator,       // dragonAnimasyon[k] of the scene data; no sprite renderer
  BonusTable,     // player ship models 85 and 86 for npcid 9 and 10, else the standard table
  ClassTable,     // the class's own sprite set (NpcSpriteSet), four per kind where indexed by npcid
  Monster,        // canavarSprites[npcid], one picture, never turned
  None,           // the template's picture, never changed
};

// The class-own sprite tables of the game-wide controller, intact and damaged.
enum class NpcSpriteSet : uint8_t {
  None,
  Event,
  XmasEvent,
  Raid,
  Admiral,
  EventAdmiral,
  OzelEventAdmiral,
  XmasOzelEventAdmiral,
  RaidAdmiral,
  SkullboneAdmiral,
  BaronAdmiral,
};

// Where the name label's text comes from.
enum class NpcName : uint8_t {
  StandardList,
  Fixed,
  BonusList,
  MonsterList,
  Template,
  AdmiralList,        // AdmiralAdiCek(npcid)
  SpecialEventAdmiral,  // "Admiral " + OzelEtkinlikNpcAdiCek(npcid)
};

// What a boss's damage intake does at the kill.
enum class BossIntake : uint8_t {
  None,         // the server's own logic, outside the client
  MapCounter,   // rewards every ship; a map admiral's kill clears its map's counter
  DragonCounter,  // rewards every ship as kind 8; clears the dragon counter of maps 17 to 20
};

// The server half's level rule.
enum class NpcLevels : uint8_t { ByNpcid, FixedRow, ByMap, Bonus, EventFormula, Cake };

// The owner reply that reports a kill to its killer.
enum class NpcReward : uint8_t { None, Amounts, AmountsAndCounter, BonusProgress };

struct NpcStatRow {
  int32_t key;  // npcid, or MapNumber for the rule by map
  int32_t maxCan, tpOdul, paraOdul, hasar;
  float menzil, saldirihizi;
};

// A boss's row: its reward values are the factors the server's reward step
// is handed, not amounts.
struct BossStatRow {
  int32_t key;  // npcid, or MapNumber for the rule by map
  int32_t maxCan;
  float tpOdul, elmasOdul, gercekXPOdul;
  int32_t hasar;
  float menzil, saldirihizi;
};

inline constexpr int kNoWord = 0;
inline constexpr int kExperienceWord = 197, kGoldWord = 198, kPearlWord = 199, kBronzeWord = 447,
                     kKeyPieceWord = 556, kCrystalWord = 589;

struct NpcKind {
  std::string_view wireClass;
  std::string_view tag;
  std::array<NpcField, 5> fields{};
  int fieldCount = 0;

  NpcPictures pictures = NpcPictures::None;
  NpcName name = NpcName::Template;
  std::string_view fixedName;
  // The class's own pictures (ClassTable), and whether each of its two
  // tables holds four per npcid or one set for every npcid.
  NpcSpriteSet spriteSet = NpcSpriteSet::None;
  bool intactByNpcid = false, damagedByNpcid = false;

  // Sails routes and shoots; a creature does neither.
  bool routed = false;
  // A boss: sails straight to its synchronised destination (when it has
  // one), leaves the target alone and reports its kill through the
  // player's own reward reply.
  bool boss = false;
  bool shoots = false;
  // Shows its heading; a still boss always shows its first picture.
  bool turns = false;
  bool burns = false;
  // Burning turns the damaged set by the current leg, not by the shown picture.
  bool burnFollowsLeg = false;
  // The explosion while sinking, when effects are on; a range above 0 also
  // needs the local ship that near.
  bool explodes = false;
  float explosionScale = 12;
  float explosionRange = 0;
  bool clearsTarget = false;
  // Destroyed by the server 3 s after death, instead of revived.
  bool destroyedAfterDeath = false;

  NpcReward reward = NpcReward::None;
  // The item words of the reward line, after the name, in the reply's order.
  std::array<int, 3> words{};
  // The second word is "Pearl" in place of the first word for these npcids.
  bool pearlKinds = false;
  bool hasKillEffect = false;

  // The boss's own steps: its BossRewardKind, its intake at the kill, the
  // combat timer in loop form, and the special-boss effects near the local ship.
  int32_t rewardKind = 0;
  BossIntake intake = BossIntake::None;
  bool combatTimerLoops = false;
  bool nearbyEffects = false;
  std::span<const BossStatRow> bossStats;

  NpcLevels levels = NpcLevels::FixedRow;
  std::span<const NpcStatRow> stats;
  NpcStatRow defaultRow{};
  // Factor-scaled rewards of the event formula: base XP and pearls.
  int32_t baseXp = 0, basePearls = 0;
  bool bronze = false;

  bool Has(NpcField field) const {
    for (int i = 0; i < fieldCount; ++i) {
      if (fields[static_cast<size_t>(i)] == field) return true;
    }
    return false;
  }
  // The field's bit in the class's wire order; -1 without it.
  int BitOf(NpcField field) const {
    for (int i = 0; i < fieldCount; ++i) {
      if (fields[static_cast<size_t>(i)] == field) return i;
    }
    return -1;
  }
};

// The rounding of the spawn ratio: the product in single precision, to the
// nearest integer with halves to the even neighbour.
int32_t SpawnRatioRound(float value);
// The bonus rooms' stat rows: Leo for map 2, Virgo for any other.
std::span<const NpcStatRow> BonusRows(int yapilanBonusHarita);
// npcid 6, 10, 14 and 18 of the standard bot reward pearls.
bool RewardsPearls(int npcid);

}  // namespace game
