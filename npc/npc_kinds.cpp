// Every NPC class as its row: wire name, tag, fields in wire order, where
// its pictures and name come from, what its sinking does, its reward words
// and its level rule with its tables.
#include <array>
#include <cmath>

#include "npc/fleet_towers.h"
#include "npc/kill_notices.h"
#include "npc/npc_classes.h"

namespace game {
namespace {

using F = NpcField;
// Describes each NPC class as one NpcKind that the shared controller code reads instead of having
// logic per class. The stat tables come first; then Ship, Creature and Boss fill in what their
// group has in common, and each Kind() changes what differs for its class. A row is built on the
// first call of its Kind() and kept for the life of the program, with spans that view the constant
// tables here. The order in a field list is the wire order, so moving an entry changes the bit
// that the controller binds the field to.
constexpr std::array<F, 5> kShipWithKind = {F::Can, F::maxCan, F::npcid, F::gidileceksonkonum,
                                            F::savasdurumukontrolsayacbaslatildi};
// Four entries in an array of five: the unused place is zero, which reads as F::Can, so the count
// handed to the builder must be exact. Without npcid the destination moves up to bit 2.
constexpr std::array<F, 5> kShip = {F::Can, F::maxCan, F::gidileceksonkonum, F::savasdurumukontrolsayacbaslatildi};
// Has no combat timer field, so the controller binds no handler that would halt these ships in a
// fight.
constexpr std::array<F, 5> kBonusShip = {F::Can, F::maxCan, F::npcid, F::gidileceksonkonum};
constexpr std::array<F, 5> kCreatureWithKind = {F::Can, F::maxCan, F::npcid};
// Health alone. The baron uses this list too, as it has no destination to synchronise.
constexpr std::array<F, 5> kCreature = {F::Can, F::maxCan};

// The columns are npcid, health, experience, gold, damage, range and saldirihizi. In rows 6, 10,
// 14 and 18 the gold column holds pearls, which is why row 10 has 940 there between 93600 and
// 140000; RewardsPearls must name the same npcids.
constexpr std::array<NpcStatRow, 21> kStandardBots = {{
    {0, 1000, 10, 2000, 200, 80, 4},          {1, 1500, 15, 3000, 250, 80, 4},
    {2, 3000, 30, 6000, 300, 80, 4},          {3, 6500, 71, 13650, 350, 85, 4},
    {4, 9000, 99, 18900, 400, 85, 4},         {5, 15000, 180, 33000, 450, 90, 4},
    {6, 20000, 240, 400, 500, 90, 4},         {7, 26000, 338, 59800, 750, 95, 4},
    {8, 32000, 416, 73600, 1000, 95, 4},      {9, 39000, 546, 93600, 1250, 100, 4},
    {10, 47000, 658, 940, 1500, 100, 4},      {11, 56000, 840, 140000, 1750, 105, 4},
    {12, 66000, 990, 165000, 2000, 105, 4},   {13, 77000, 1232, 200200, 2250, 110, 4},
    {14, 89000, 1424, 1780, 2500, 110, 4},    {15, 102000, 1734, 275400, 2750, 110, 4},
    {16, 116000, 1972, 313200, 3000, 120, 4}, {17, 131000, 2358, 366800, 3250, 120, 4},
    {18, 147000, 2646, 2940, 3500, 120, 3},   {19, 164000, 3116, 475600, 3750, 120, 3},
    {20, 182000, 3458, 527800, 4000, 120, 3},
}};
// Repeats the numbers of row 0 under key -1, which no row of the table uses.
constexpr NpcStatRow kStandardDefault{-1, 1000, 10, 2000, 200, 80, 4};

// The last three columns are zero because a creature does not shoot.
constexpr std::array<NpcStatRow, 10> kMonsters = {{
    {0, 2000, 20, 4000, 0, 0, 0},     {1, 6000, 66, 12600, 0, 0, 0},     {2, 15000, 180, 33000, 0, 0, 0},
    {3, 26000, 338, 59800, 0, 0, 0},  {4, 40000, 560, 96000, 0, 0, 0},   {5, 56000, 840, 140000, 0, 0, 0},
    {6, 77000, 1232, 200200, 0, 0, 0}, {7, 102000, 1734, 275400, 0, 0, 0}, {8, 131000, 2358, 366800, 0, 0, 0},
    {9, 164000, 3116, 475600, 0, 0, 0},
}};
constexpr NpcStatRow kMonsterDefault{-1, 2000, 20, 4000, 0, 0, 0};

// Bonus rooms: the damage as the table gives it; the set-up halves it.
constexpr std::array<NpcStatRow, 10> kVirgo = {{
    {0, 185400, 0, 0, 5000, 100, 3},   {1, 267800, 0, 0, 7000, 100, 3},   {2, 350200, 0, 0, 9500, 100, 3},
    {3, 432600, 0, 0, 10500, 100, 3},  {4, 515000, 0, 0, 11500, 100, 3},  {5, 597400, 0, 0, 12500, 100, 3},
    {6, 679800, 0, 0, 13000, 100, 3},  {7, 762200, 0, 0, 15500, 100, 3},  {8, 846600, 0, 0, 17000, 100, 3},
    {9, 4635000, 0, 0, 25000, 100, 3},
}};
// The last row has key 10, not 9, so a row must be found by its key and not by its place. Each
// room has its own strongest ship: 9 stands only in the Virgo table and 10 only here.
constexpr std::array<NpcStatRow, 10> kLeo = {{
    {0, 2450000, 0, 0, 8000, 100, 3},   {1, 2722472, 0, 0, 10000, 100, 3}, {2, 2994694, 0, 0, 12000, 100, 3},
    {3, 3266917, 0, 0, 15500, 100, 3},  {4, 3539139, 0, 0, 17500, 100, 3}, {5, 3811361, 0, 0, 18500, 100, 3},
    {6, 4083583, 0, 0, 20000, 100, 3},  {7, 4355806, 0, 0, 22500, 100, 3}, {8, 4628028, 0, 0, 25000, 100, 3},
    {10, 24500000, 0, 0, 35000, 100, 3},
}};

// A class without npcid has a single row, with key 0.
constexpr std::array<NpcStatRow, 1> kKeyPiece = {{{0, 100000, 1700, 0, 1000, 100, 4}}};
// The dragon's pearl reward stands in the gold column.
constexpr std::array<NpcStatRow, 1> kDragon = {{{0, 600000, 0, 12000, 5000, 120, 2}}};
// Keyed by MapNumber, for maps 51 and 52.
constexpr std::array<NpcStatRow, 2> kRaidMaps = {{{51, 90000, 220, 1700, 1500, 150, 3}, {52, 200000, 500, 4200, 3000, 150, 3}}};
// The reward columns are zero here and in the next two tables, because these classes carry baseXp
// and basePearls in their kind instead.
constexpr std::array<NpcStatRow, 1> kEventShip = {{{0, 200000, 0, 0, 500, 80, 4}}};
constexpr std::array<NpcStatRow, 1> kXmasShip = {{{0, 300000, 0, 0, 500, 80, 4}}};
constexpr std::array<NpcStatRow, 1> kEventCreature = {{{0, 50000, 0, 0, 0, 0, 0}}};
constexpr std::array<NpcStatRow, 1> kCake = {{{0, 50000000, 2, 10, 0, 0, 0}}};

// Bosses carry gidilecekkonum, one point to sail straight to, where ships carry gidileceksonkonum,
// the end of a tile route. The two fields have different handlers in the controller.
constexpr std::array<F, 5> kLevelledBoss = {F::Can, F::maxCan, F::npcid, F::gidilecekkonum,
                                            F::savasdurumukontrolsayacbaslatildi};
constexpr std::array<F, 5> kBoss = {F::Can, F::maxCan, F::gidilecekkonum, F::savasdurumukontrolsayacbaslatildi};
// Without the combat timer field, no handler sets this boss's speed to 0 in a fight.
constexpr std::array<F, 5> kBossInFlight = {F::Can, F::maxCan, F::gidilecekkonum};

// The bosses' reward values are the factors handed to the server's reward step.
constexpr std::array<BossStatRow, 10> kMapAdmirals = {{
    {0, 30000, 2.0f, 10, 0, 200, 160, 3},     {1, 75000, 2.2f, 10, 0, 400, 160, 3},
    {2, 300000, 2.4f, 10, 0, 1000, 160, 2},   {3, 600000, 2.6f, 10, 0, 1500, 160, 2},
    {4, 1200000, 2.8f, 10, 0, 2000, 160, 2},  {5, 2000000, 3.0f, 10, 0, 2500, 160, 2},
    {6, 2500000, 3.2f, 10, 0, 3000, 160, 2},  {7, 3000000, 3.4f, 10, 0, 3500, 160, 2},
    {8, 3500000, 3.6f, 10, 0, 4000, 160, 2},  {9, 4000000, 3.8f, 10, 0, 4500, 160, 2},
}};
// A boss row has three reward factors between health and damage: here 1 for tpOdul, 4 for
// elmasOdul and 0 for gercekXPOdul, then damage 15000, range 160 and saldirihizi 3.
constexpr std::array<BossStatRow, 1> kDragonAdmiral = {{{0, 10000000, 1.0f, 4, 0, 15000, 160, 3}}};
constexpr std::array<BossStatRow, 1> kEventAdmiral = {{{0, 80000000, 2.0f, 0.5f, 0, 5000, 160, 2}}};
constexpr std::array<BossStatRow, 1> kOzelEventAdmiral = {{{0, 50000000, 2.0f, 0.5f, 0, 5000, 160, 2}}};
constexpr std::array<BossStatRow, 1> kXmasOzelEventAdmiral = {{{0, 40000000, 2.0f, 0.5f, 0, 5000, 160, 2}}};
// Keyed by MapNumber like the raid ships, and the only boss table with a gercekXPOdul factor above
// 0.
constexpr std::array<BossStatRow, 2> kRaidAdmirals = {{{51, 20000000, 0.75f, 4.75f, 0.25f, 2500, 160, 2},
                                                      {52, 50000000, 0.8f, 5.2f, 0.25f, 5000, 160, 2}}};
constexpr std::array<BossStatRow, 1> kSkullAdmiral = {{{0, 20000000, 2, 5, 0, 10000, 160, 2}}};
// One row for every npcid: its class carries an npcid for pictures and name, but keeps the
// FixedRow rule.
constexpr std::array<BossStatRow, 1> kXmasAdmiral = {{{0, 40000000, 2, 10, 0, 5000, 160, 2}}};
constexpr std::array<BossStatRow, 1> kBaron = {{{0, 25000000, 3.6f, 6, 0, 25000, 160, 2}}};

// Sets what the ship classes share; each Kind() then overrides fields on the returned copy. What
// is not set here keeps the default of NpcKind: no pictures, the template's name, the FixedRow
// rule, revival after death, and an explosion at scale 12 that is shown at any distance.
NpcKind Ship(std::string_view wireClass, std::string_view tag, const std::array<F, 5>& fields, int count) {
  NpcKind k;
  k.wireClass = wireClass;
  k.tag = tag;
  k.fields = fields;
  k.fieldCount = count;
  k.routed = true;
  k.shoots = true;
  k.turns = true;
  k.burns = true;
  k.explodes = true;
  k.clearsTarget = true;
  k.reward = NpcReward::Amounts;
  k.hasKillEffect = true;
  return k;
}

// Leaves routed, shoots, turns and burns false, so a creature stands still with one picture. It
// starts out as an event creature, removed after death and levelled by the event formula;
// YaratikKontrol undoes both.
NpcKind Creature(std::string_view wireClass, std::string_view tag, const std::array<F, 5>& fields, int count) {
  NpcKind k;
  k.wireClass = wireClass;
  k.tag = tag;
  k.fields = fields;
  k.fieldCount = count;
  k.reward = NpcReward::Amounts;
  k.hasKillEffect = true;
  k.destroyedAfterDeath = true;
  k.levels = NpcLevels::EventFormula;
  return k;
}

// What every boss shares: straight sailing, burning, the explosion at 16
// only near the local ship, the target left alone, removal after the kill.
NpcKind Boss(std::string_view wireClass, std::string_view tag, const std::array<F, 5>& fields, int count,
             NpcSpriteSet sprites, int32_t rewardKind, std::span<const BossStatRow> stats) {
  NpcKind k;
  k.wireClass = wireClass;
  k.tag = tag;
  k.fields = fields;
  k.fieldCount = count;
  // Makes the controller take the straight course to gidilecekkonum in place of waypoints, so
  // routed stays false. The reward field stays None as well, since a boss is rewarded through
  // rewardKind and its intake.
  k.boss = true;
  k.shoots = true;
  k.turns = true;
  k.burns = true;
  k.explodes = true;
  k.explosionScale = 16;
  // Any value above 0 makes GemiBatir look for the local ship within that distance before it shows
  // the explosion.
  k.explosionRange = 200;
  k.destroyedAfterDeath = true;
  // Both by-npcid flags are still false, so the set begins at picture 0 unless the class turns
  // them on.
  k.pictures = NpcPictures::ClassTable;
  k.spriteSet = sprites;
  k.rewardKind = rewardKind;
  // The kind keeps a view, not a copy, so the table must outlive it; the constants above do.
  k.bossStats = stats;
  return k;
}

}  // namespace

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The value must fit int32_t, as
// converting a larger float is undefined.
int32_t SpawnRatioRound(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Both tables are constants, so a caller may keep the span. A map number that was never set also
// gets Virgo.
std::span<const NpcStatRow> BonusRows(int yapilanBonusHarita) {
  if (yapilanBonusHarita == 2) return kLeo;
  return kVirgo;
}

// These are the rows of kStandardBots whose gold column holds pearls: 400, 940, 1780 and 2940. A
// change in one place needs the same change in the other.
bool RewardsPearls(int npcid) { return npcid == 6 || npcid == 10 || npcid == 14 || npcid == 18; }

// The static local is built once, even when threads race to the first call, and the reference
// stays valid until the program ends. The other Kind() methods work the same way.
const NpcKind& BotKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("BotKontrol", "npcgemi", kShipWithKind, 5);
    k.pictures = NpcPictures::StandardTable;
    k.name = NpcName::StandardList;
    // The third place stays 0, which is kNoWord, so the line has two items.
    k.words = {kExperienceWord, kGoldWord};
    // For npcid 6, 10, 14 and 18 the second item is named as pearls, to match what the gold column
    // holds in those rows.
    k.pearlKinds = true;
    k.levels = NpcLevels::ByNpcid;
    k.stats = kStandardBots;
    k.defaultRow = kStandardDefault;
    return k;
  }();
  return kind;
}

const NpcKind& AnahtarParcaBotKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("AnahtarParcaBotKontrol", "anahtarnpcgemi", kShip, 4);
    k.pictures = NpcPictures::TemplateOwn;
    k.name = NpcName::Fixed;
    k.fixedName = "Cosmos";
    k.words = {kExperienceWord, kKeyPieceWord};
    k.stats = kKeyPiece;
    // With a single row as its own default, a lookup that misses still gives the same numbers.
    k.defaultRow = kKeyPiece[0];
    return k;
  }();
  return kind;
}

const NpcKind& DragonKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("DragonKontrol", "dragonnpc", kShip, 4);
    k.pictures = NpcPictures::Animator;
    k.name = NpcName::Fixed;
    k.fixedName = "Blackscale";
    // The animator has no damaged set, so there is nothing to swap in when the health runs low.
    k.burns = false;
    k.explodes = false;
    // Pearls stand first because the reward in kDragon's gold column is pearls and its experience
    // is 0.
    k.words = {kPearlWord, kCrystalWord};
    k.stats = kDragon;
    k.defaultRow = kDragon[0];
    return k;
  }();
  return kind;
}

const NpcKind& BonusMapNpc::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("BonusMapNpc", "bonusnpcgemi", kBonusShip, 4);
    k.pictures = NpcPictures::BonusTable;
    k.name = NpcName::BonusList;
    // GemiYak then takes the heading from the current leg instead of matching the shown sprite.
    k.burnFollowsLeg = true;
    k.reward = NpcReward::BonusProgress;
    k.destroyedAfterDeath = true;
    k.levels = NpcLevels::Bonus;
    // Virgo is the starting table; BonusRows gives the one that fits the map, Leo for map 2. The
    // damage is halved at set-up, so the 25000 of npcid 9 becomes 12500.
    k.stats = kVirgo;
    k.defaultRow = kVirgo[0];
    return k;
  }();
  return kind;
}

const NpcKind& EventBotKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("EventBotKontrol", "eventnpcgemi", kShip, 4);
    k.pictures = NpcPictures::ClassTable;
    k.spriteSet = NpcSpriteSet::Event;
    // Undoes what Ship set, so GemiBatir leaves the player's target as it is.
    k.clearsTarget = false;
    k.destroyedAfterDeath = true;
    k.words = {kExperienceWord, kPearlWord, kBronzeWord};
    k.levels = NpcLevels::EventFormula;
    k.stats = kEventShip;
    k.defaultRow = kEventShip[0];
    // These stand in for the zero rewards of kEventShip; the event formula scales them.
    k.baseXp = 2200;
    k.basePearls = 1000;
    k.bronze = true;
    return k;
  }();
  return kind;
}

const NpcKind& XmasEventNpcKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("XmasEventNpcKontrol", "xmaseventnpcgemi", kShip, 4);
    k.pictures = NpcPictures::ClassTable;
    k.spriteSet = NpcSpriteSet::XmasEvent;
    k.clearsTarget = false;
    k.destroyedAfterDeath = true;
    // The reply carries a counter besides the amounts, while the line still names two items.
    k.reward = NpcReward::AmountsAndCounter;
    k.words = {kExperienceWord, kPearlWord};
    k.levels = NpcLevels::EventFormula;
    k.stats = kXmasShip;
    k.defaultRow = kXmasShip[0];
    k.baseXp = 4500;
    k.basePearls = 15000;
    return k;
  }();
  return kind;
}

const NpcKind& RaidMapBotKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Ship("RaidMapBotKontrol", "raidnpcgemi", kShip, 4);
    k.pictures = NpcPictures::ClassTable;
    k.spriteSet = NpcSpriteSet::Raid;
    k.name = NpcName::Fixed;
    k.fixedName = "Dreadnought";
    k.reward = NpcReward::AmountsAndCounter;
    k.words = {kExperienceWord, kPearlWord};
    // The row is chosen by map, not by npcid, which this class does not have. defaultRow is not
    // set and stays all zero, so only maps 51 and 52 have numbers.
    k.levels = NpcLevels::ByMap;
    k.stats = kRaidMaps;
    return k;
  }();
  return kind;
}

const NpcKind& YaratikKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Creature("YaratikKontrol", "monster", kCreatureWithKind, 3);
    k.pictures = NpcPictures::Monster;
    k.name = NpcName::MonsterList;
    // This and the next line turn the event creature that Creature builds into a lasting one: it
    // is revived after death, and its sinking clears the player's target.
    k.clearsTarget = true;
    k.destroyedAfterDeath = false;
    k.words = {kExperienceWord, kGoldWord};
    k.levels = NpcLevels::ByNpcid;
    k.stats = kMonsters;
    k.defaultRow = kMonsterDefault;
    return k;
  }();
  return kind;
}

const NpcKind& EtkinlikYaratikKontrol::Kind() {
  static const NpcKind kind = [] {
    // Pictures stay None, so PictureTable gives null and the template's picture is kept. The
    // removal after death and the event formula come from Creature.
    NpcKind k = Creature("EtkinlikYaratikKontrol", "eventyaratik", kCreature, 2);
    k.words = {kExperienceWord, kPearlWord, kBronzeWord};
    k.stats = kEventCreature;
    k.defaultRow = kEventCreature[0];
    k.baseXp = 750;
    k.basePearls = 750;
    k.bronze = true;
    return k;
  }();
  return kind;
}

const NpcKind& PastaControl::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Creature("PastaControl", "pasta", kCreature, 2);
    // No kill reply and no kill effect; what the player sees of the end is the explosion, with the
    // scale and range that bosses use.
    k.reward = NpcReward::None;
    k.hasKillEffect = false;
    k.explodes = true;
    k.explosionScale = 16;
    k.explosionRange = 200;
    k.levels = NpcLevels::Cake;
    k.stats = kCake;
    k.defaultRow = kCake[0];
    return k;
  }();
  return kind;
}

const NpcKind& AdmiralController::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Boss("AdmiralController", "admiralgemi", kLevelledBoss, 5, NpcSpriteSet::Admiral, 1, kMapAdmirals);
    // Both tables hold four pictures per npcid, so npcid 2 shows 8 to 11 from the intact table and
    // from the damaged one. The same npcid picks the row in kMapAdmirals and the name.
    k.intactByNpcid = k.damagedByNpcid = true;
    k.name = NpcName::AdmiralList;
    k.levels = NpcLevels::ByNpcid;
    k.intake = BossIntake::MapCounter;
    return k;
  }();
  return kind;
}

const NpcKind& DragonAdmiralController::Kind() {
  static const NpcKind kind = [] {
    // The sprite set is None because the next line replaces the class table with the animator. The
    // explosion from Boss stays on, unlike that of DragonKontrol.
    NpcKind k = Boss("DragonAdmiralController", "dragonadmiral", kBoss, 4, NpcSpriteSet::None, 8, kDragonAdmiral);
    k.pictures = NpcPictures::Animator;
    k.burns = false;
    k.name = NpcName::Fixed;
    k.fixedName = "Zerezoriva";
    k.intake = BossIntake::DragonCounter;
    return k;
  }();
  return kind;
}

const NpcKind& EventAdmiralKontrol::Kind() {
  static const NpcKind kind = [] {
    // Its name stays with the template, as Boss sets none.
    NpcKind k = Boss("EventAdmiralKontrol", "eventadmiralgemi", kBoss, 4, NpcSpriteSet::EventAdmiral, 2, kEventAdmiral);
    k.combatTimerLoops = true;
    return k;
  }();
  return kind;
}

const NpcKind& OzelEventAdmiralKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Boss("OzelEventAdmiralKontrol", "ozeleventadmiral", kBoss, 4, NpcSpriteSet::OzelEventAdmiral, 5,
                     kOzelEventAdmiral);
    k.combatTimerLoops = true;
    // Makes Start run HaritadamiBak on clients, and OnDestroy switch the effects off if the local
    // ship is near.
    k.nearbyEffects = true;
    return k;
  }();
  return kind;
}

const NpcKind& XmasOzelEventAdmiralKontrol::Kind() {
  static const NpcKind kind = [] {
    // Draws on the same sprite set as XmasEventAdmiralKontrol, so a change to those pictures shows
    // on both.
    NpcKind k = Boss("XmasOzelEventAdmiralKontrol", "xmasozeleventadmiral", kBoss, 4,
                     NpcSpriteSet::XmasOzelEventAdmiral, 7, kXmasOzelEventAdmiral);
    k.combatTimerLoops = true;
    k.nearbyEffects = true;
    return k;
  }();
  return kind;
}

const NpcKind& RaidAdmiralKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Boss("RaidAdmiralKontrol", "raidadmiralgemi", kBoss, 4, NpcSpriteSet::RaidAdmiral, 3, kRaidAdmirals);
    // Picks row 51 or 52 of kRaidAdmirals by the map the boss is on.
    k.levels = NpcLevels::ByMap;
    k.combatTimerLoops = true;
    return k;
  }();
  return kind;
}

const NpcKind& SkullAdmiralKontrol::Kind() {
  static const NpcKind kind = [] {
    // Nothing differs from the common boss but the field list, so the result is returned as it is.
    return Boss("SkullAdmiralKontrol", "skulladmiralgemi", kBossInFlight, 3, NpcSpriteSet::SkullboneAdmiral, 4,
                kSkullAdmiral);
  }();
  return kind;
}

// Intact pictures four per name; one damaged set for every name.
const NpcKind& XmasEventAdmiralKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Boss("XmasEventAdmiralKontrol", "xmaseventadmiralgemi", kLevelledBoss, 5,
                     NpcSpriteSet::XmasOzelEventAdmiral, 6, kXmasAdmiral);
    // damagedByNpcid stays false, so npcid 2 shows pictures 8 to 11 while intact and 0 to 3 of the
    // damaged table once it burns.
    k.intactByNpcid = true;
    k.name = NpcName::SpecialEventAdmiral;
    k.combatTimerLoops = true;
    return k;
  }();
  return kind;
}

// Stands still and always shows its first picture.
const NpcKind& BaronKontrol::Kind() {
  static const NpcKind kind = [] {
    NpcKind k = Boss("BaronKontrol", "baronadmiral", kCreature, 2, NpcSpriteSet::BaronAdmiral, 9, kBaron);
    // Start then shows picture 0 and no destination field ever turns it. Burning still works:
    // GemiYak finds picture 0 on show and swaps in damaged picture 0.
    k.turns = false;
    return k;
  }();
  return kind;
}

// Each class with a Kind() above has its line here, and a new one needs its own. The last three
// are not NPC kinds but have calls to register as well.
void RegisterNpcCalls() {
  net::RegisterCallsOnce<BotKontrol>();
  net::RegisterCallsOnce<AnahtarParcaBotKontrol>();
  net::RegisterCallsOnce<DragonKontrol>();
  net::RegisterCallsOnce<BonusMapNpc>();
  net::RegisterCallsOnce<EventBotKontrol>();
  net::RegisterCallsOnce<XmasEventNpcKontrol>();
  net::RegisterCallsOnce<RaidMapBotKontrol>();
  net::RegisterCallsOnce<YaratikKontrol>();
  net::RegisterCallsOnce<EtkinlikYaratikKontrol>();
  net::RegisterCallsOnce<PastaControl>();
  net::RegisterCallsOnce<AdmiralController>();
  net::RegisterCallsOnce<DragonAdmiralController>();
  net::RegisterCallsOnce<EventAdmiralKontrol>();
  net::RegisterCallsOnce<OzelEventAdmiralKontrol>();
  net::RegisterCallsOnce<XmasOzelEventAdmiralKontrol>();
  net::RegisterCallsOnce<RaidAdmiralKontrol>();
  net::RegisterCallsOnce<SkullAdmiralKontrol>();
  net::RegisterCallsOnce<XmasEventAdmiralKontrol>();
  net::RegisterCallsOnce<BaronKontrol>();
  net::RegisterCallsOnce<FiloKuleSaldiri>();
  net::RegisterCallsOnce<SkullFiloKuleSaldiri>();
  net::RegisterCallsOnce<NpcKillNotices>();
}

}  // namespace game
