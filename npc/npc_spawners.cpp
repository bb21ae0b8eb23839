/*
 * Builds NPCs, bosses and chests from templates and puts them into the server's world. NPCs come
 * from Make, which hands over the sea, and chests from MakeChest. After set-up they get either a
 * drawn cell from RandomCell, which does not refuse, or a given one through PlaceAt, which can
 * refuse and destroy the object. The spawn itself goes through SpawnObject, for NPCs by way of
 * Spawn, which first stores the position in their own fields. Spawning, announcing, chatting and
 * the notice of a made NPC are callbacks, and an unset one is skipped. A null result means that
 * nothing was spawned.
 */
#include "npc/npc_spawners.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "events/bonus_rooms.h"
#include "events/chests.h"
#include "net/network_identity.h"
#include "npc/npc_classes.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"
#include "texts/extra_data.h"

namespace game {
namespace {

// A standard bot of 3000 health therefore gets from 2850 to 3150.
constexpr float kFactorMin = 0.95f, kFactorMax = 1.05f;
// The type tells what the announcement's number means: a map for type 1, the admiral's place in
// the name cycle for type 14.
constexpr int32_t kBossAnnouncement = 1, kXmasAdmiralAnnouncement = 14;
constexpr int kAdmiralNames = 10;
// A chest's roll, which names the standard chest's tier.
constexpr int kChestRolls = 100;

int ChestRoll() { return engine::Random::Range(0, kChestRolls); }

float Factor() { return engine::Random::Range(kFactorMin, kFactorMax); }

// The announcement's admiral name from the English list every client has.
std::string AdmiralName(int npcid) {
  // An id outside 0 to 9 gives an empty name instead of a read beyond the table; the announcement
  // then starts with a blank.
  if (npcid < 0 || npcid >= kAdmiralNames) return {};
  return std::string(extra_data::Cell(extra_data::kAdmiralNames, npcid, 0));
}

// Narrows what Make returned to the boss's class, so that this class's own set-up can be called.
// An NPC of another class is logged and destroyed and does not stay in the scene; a null was
// logged by Make already and passes through silently.
template <class C>
C* As(NpcController* npc, const engine::Template& from) {
  C* typed = dynamic_cast<C*>(npc);
  if (npc && !typed) {
    engine::Log::Warning("Template " + from.name() + " makes no " + std::string(C::Kind().wireClass) + ".");
    engine::Destroy(&npc->gameObject());
  }
  return typed;
}

}  // namespace

std::string SpawnMapLabel(int harita) { return GetMapCoordinate(std::to_string(harita)); }

std::string SpawnPlaceLabel(int harita, engine::Vector3 at) {
  return SpawnMapLabel(harita) + " " + KonumCıktıAl(at.x, at.y);
}

NpcSpawners* NpcSpawners::In(const engine::Scene& scene) {
  for (NpcSpawners* found : scene.FindObjectsOfType<NpcSpawners>(true)) return found;
  return nullptr;
}

void NpcSpawners::AdmiralOldu(int32_t harita) {
  // Map 1 has slot 0 and map 20 has slot 19. A map beyond that, such as raid map 51, has no slot
  // and is ignored.
  if (harita >= 1 && harita <= kWorldMaps) admiralHaritaSayac[static_cast<size_t>(harita - 1)] = 0;
}

void NpcSpawners::DragonAdmiralOldu(int32_t harita) {
  // Slots count from map 17: map 17 is slot 0, map 20 is slot 3.
  if (harita >= kFirstDragonMap && harita < kFirstDragonMap + kDragonMaps) {
    dragonAdmiralHaritaSayac[static_cast<size_t>(harita - kFirstDragonMap)] = 0;
  }
}

// A tile marks sea. Without a tilemap no cell is walkable, so PlaceAt refuses and its callers
// return null.
bool NpcSpawners::IsWalkable(engine::Vector3Int position) const { return tilemap && tilemap->HasTile(position); }

// The new object sits at the zero position until the caller places it, which has to happen before
// Spawn reads the position. An object without an NpcController is destroyed again, so a wrong
// template leaves nothing behind.
NpcController* NpcSpawners::Make(const engine::Template& from) {
  engine::GameObject* object = scene().Instantiate(from, engine::Vector3{});
  auto* npc = object ? object->GetComponent<NpcController>() : nullptr;
  if (!npc) {
    engine::Log::Warning("Template " + from.name() + " makes no NPC.");
    if (object) engine::Destroy(object);
    return nullptr;
  }
  npc->serverTilemap = tilemap;
  return npc;
}

// Draws points of the map until one lies on sea. Ordinary maps and bonus rooms differ only in the
// function that draws the point. The answer is the centre of the cell, so two points in one cell
// give the same place; without a tilemap it is the zero position.
engine::Vector3 NpcSpawners::RandomCell(int map, bool bonusRoom) const {
  if (!tilemap) return {};
  engine::Vector3Int cell;
  for (int draw = 1; draw <= kPlacementDraws; ++draw) {
    cell = tilemap->WorldToCell(bonusRoom ? BonusHaritaKonumDondur(map) : FiloAdasiDisindaSpawnKonumDondur(map));
    // On draw 100 the left side is already true, so the loop ends with that cell, land or sea, and
    // a map without sea cannot keep it running.
    if (draw == kPlacementDraws || IsWalkable(cell)) break;
  }
  return tilemap->GetCellCenterWorld(cell);
}

// On false the object has been given up to Destroy and the caller must drop it. A null tilemap
// gives a default cell, which IsWalkable refuses, so the tilemap is not dereferenced further down.
bool NpcSpawners::PlaceAt(engine::Component& on, engine::Vector3 gelenKonum, std::string_view failure) {
  const engine::Vector3Int cell = tilemap ? tilemap->WorldToCell(gelenKonum) : engine::Vector3Int{};
  if (!IsWalkable(cell)) {
    engine::Destroy(&on.gameObject());
    engine::Log::Plain(std::string(failure));
    return false;
  }
  on.transform().SetPosition(tilemap->GetCellCenterWorld(cell));
  return true;
}

// Expects the final position to be set. It is copied into the NPC's fields before the spawn
// callback runs, so they agree with the place from the start; two of them are pointers and may be
// unset. The made callback comes last, after the spawn step.
void NpcSpawners::Spawn(NpcController& npc, const engine::Template& from) {
  const engine::Vector3 at = npc.transform().position();
  npc.gidilecekkonum = at;
  if (npc.gidileceksonkonum) npc.gidileceksonkonum->Set(at);
  if (npc.syncGidilecekkonum) npc.syncGidilecekkonum->Set(at);
  SpawnObject(npc, from);
  if (made) made(npc);
}

void NpcSpawners::SpawnObject(engine::Component& on, const engine::Template& from) {
  if (auto* identity = on.GetComponent<net::NetworkIdentity>(); identity && spawn) spawn(*identity, from.name());
}

// The chests' counterpart of Make: it looks for the chest component C and hands over no sea. An
// object without that component is destroyed again.
template <class C>
C* NpcSpawners::MakeChest(const engine::Template& from) {
  engine::GameObject* object = scene().Instantiate(from, engine::Vector3{});
  C* chest = object ? object->GetComponent<C>() : nullptr;
  if (!chest) {
    engine::Log::Warning("Template " + from.name() + " makes no " + std::string(C::Kind().wireClass) + ".");
    if (object) engine::Destroy(object);
  }
  return chest;
}

// setUp runs before the place is drawn, so a chest's roll takes its random number first; with a
// fixed seed, swapping the two would change both. Chests are not announced and do not reach the
// made callback.
template <class C, class SetUp>
C* NpcSpawners::RandomChest(const engine::Template& from, int map, const SetUp& setUp) {
  C* chest = MakeChest<C>(from);
  if (!chest) return nullptr;
  setUp(*chest);
  chest->transform().SetPosition(RandomCell(map, false));
  SpawnObject(*chest, from);
  return chest;
}

SandikKontrol* NpcSpawners::SandikUret(const std::string& name, int hangiHaritadaDogacak) {
  // The lambda holds the parameters by reference, which works because RandomChest calls it before
  // returning.
  return RandomChest<SandikKontrol>(Chest, hangiHaritadaDogacak, [&](SandikKontrol& c) {
    c.DegiskenleriAyarla(name, ChestRoll(), hangiHaritadaDogacak);
  });
}

EventSandikKontrol* NpcSpawners::EtkinlikSandikUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomChest<EventSandikKontrol>(etkinlikChest, hangiHaritadaDogacak, [&](EventSandikKontrol& c) {
    c.DegiskenleriAyarla(name, ChestRoll(), hangiHaritadaDogacak);
  });
}

XmasEventSandikKontrol* NpcSpawners::XmasEventSandikUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomChest<XmasEventSandikKontrol>(xmasEtkinlikChest, hangiHaritadaDogacak, [&](XmasEventSandikKontrol& c) {
    c.DegiskenleriAyarla(name, ChestRoll(), hangiHaritadaDogacak);
  });
}

KorsanSandigiKontrol* NpcSpawners::KorsanSandikUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomChest<KorsanSandigiKontrol>(korsanSandik, hangiHaritadaDogacak, [&](KorsanSandigiKontrol& c) {
    c.DegiskenleriAyarla(name, hangiHaritadaDogacak);
  });
}

// No name and no set-up: only the place.
ServetSandigi* NpcSpawners::ServetSandikUret(engine::Vector3 gelenKonum) {
  auto* chest = MakeChest<ServetSandigi>(fortuneChest);
  if (!chest || !PlaceAt(*chest, gelenKonum, "servet sandigi olusuyorken yok oldu")) return nullptr;
  SpawnObject(*chest, fortuneChest);
  return chest;
}

void NpcSpawners::Announce(const std::string& text, int32_t type, int32_t number) {
  if (announce) announce(text, type, number);
}

// setUp works on the base class, so a template of a different NPC class is accepted here, unlike
// with As, and that class's set-up decides the stats. The callers' set-ups roll the factor, which
// happens before RandomCell draws the place.
NpcController* NpcSpawners::RandomShip(const engine::Template& from, const std::function<void(NpcController&)>& setUp,
                                       int map) {
  NpcController* npc = Make(from);
  if (!npc) return nullptr;
  setUp(*npc);
  npc->transform().SetPosition(RandomCell(map, false));
  Spawn(*npc, from);
  return npc;
}

NpcController* NpcSpawners::StandartNpcUret(const std::string& name, int hangiHaritadaDogacak, int npcid) {
  return RandomShip(standartNPCGemi, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), npcid, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::DusmanYaratikUret(const std::string& name, int hangiHaritadaDogacak, int npcid) {
  return RandomShip(yaratik, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), npcid, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::AnahtarParcaNpcUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomShip(anahtarParcaNPCGemi, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), 0, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::DragonNpcUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomShip(dragonNPC, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), 0, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::DusmanEventNPCGemiUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomShip(etkinlikNPC, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), 0, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::DusmanXmasEventNPCGemiUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomShip(XmasEtkinlikNPC, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), 0, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::RaidDusmanHaritaGemiUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomShip(raidMapGemi, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), 0, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

NpcController* NpcSpawners::DusmanEventYaratikUret(const std::string& name, int hangiHaritadaDogacak) {
  return RandomShip(etkinlikYaratik, [&](NpcController& n) { n.DegiskenleriAyarla(name, Factor(), 0, hangiHaritadaDogacak); },
                    hangiHaritadaDogacak);
}

// The room's player is the ship's first target.
NpcController* NpcSpawners::BonusDusmanHaritaGemiUret(const std::string& name, int hangiHaritadaDogacak, int hangiBonusGemi,
                                                     engine::Ref<engine::GameObject> gelenDusman, int hangiBonusHarita) {
  NpcController* npc = Make(bonusHaritaDusmanGemi);
  if (!npc) return nullptr;
  // Stored before the set-up, so that the set-up can use it.
  npc->yapilanBonusHarita = hangiBonusHarita;
  // The factor is a fixed 1, so no roll changes a bonus ship's stats: kind 10 with bonus map 2 has
  // 24500000 health on map 101.
  npc->DegiskenleriAyarla(name, 1, hangiBonusGemi, hangiHaritadaDogacak);
  npc->SonSaldiranOyuncuDegerAta(gelenDusman);
  npc->transform().SetPosition(RandomCell(hangiHaritadaDogacak, true));
  Spawn(*npc, bonusHaritaDusmanGemi);
  return npc;
}

NpcController* NpcSpawners::DusmanAmiralUret(const std::string& name, int gelennpcid, int gelenAdmiralid,
                                             int hangiHaritadaDogacak, engine::Vector3 gelenKonum) {
  auto* boss = As<AdmiralController>(Make(haritaAmiralGemi), haritaAmiralGemi);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, gelennpcid, gelenAdmiralid, hangiHaritadaDogacak);
  // Placement comes before the spawn and the announcement, so a refused cell neither spawns nor
  // announces a boss.
  if (!PlaceAt(*boss, gelenKonum, "Amiral olusuyorken yok oldu")) return nullptr;
  Spawn(*boss, haritaAmiralGemi);
  // The text is worked out from the position asked for, not from the cell centre the boss stands
  // on.
  Announce(AdmiralName(gelennpcid) + " " + SpawnPlaceLabel(hangiHaritadaDogacak, gelenKonum), kBossAnnouncement,
           hangiHaritadaDogacak);
  return boss;
}

NpcController* NpcSpawners::DragonAmiralUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum) {
  auto* boss = As<DragonAdmiralController>(Make(dragonAdmiral), dragonAdmiral);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  if (!PlaceAt(*boss, gelenKonum, "Amiral olusuyorken yok oldu")) return nullptr;
  Spawn(*boss, dragonAdmiral);
  Announce("Zerezoriva " + SpawnPlaceLabel(hangiHaritadaDogacak, gelenKonum), kBossAnnouncement, hangiHaritadaDogacak);
  return boss;
}

NpcController* NpcSpawners::EventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak,
                                                  engine::Vector3 gelenKonum) {
  auto* boss = As<EventAdmiralKontrol>(Make(etkinlikAdmiral), etkinlikAdmiral);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  if (!PlaceAt(*boss, gelenKonum, "eventAmiral olusuyorken yok oldu")) return nullptr;
  Spawn(*boss, etkinlikAdmiral);
  Announce("Admiral Jack " + SpawnPlaceLabel(hangiHaritadaDogacak, gelenKonum), kBossAnnouncement, hangiHaritadaDogacak);
  return boss;
}

// Announced before it is spawned, at the cell centre it was placed on.
NpcController* NpcSpawners::OzelEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak) {
  auto* boss = As<OzelEventAdmiralKontrol>(Make(ozelEtkinlikAdmiral), ozelEtkinlikAdmiral);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  boss->transform().SetPosition(RandomCell(hangiHaritadaDogacak, false));
  // A drawn place cannot be refused, so announcing ahead of the spawn does not name a boss that is
  // then dropped.
  Announce("Admiral Celeste " + SpawnPlaceLabel(hangiHaritadaDogacak, boss->transform().position()), kBossAnnouncement,
           hangiHaritadaDogacak);
  Spawn(*boss, ozelEtkinlikAdmiral);
  return boss;
}

NpcController* NpcSpawners::XmasOzelEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak) {
  auto* boss = As<XmasOzelEventAdmiralKontrol>(Make(xmasOzelEtkinlikAdmiral), xmasOzelEtkinlikAdmiral);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  boss->transform().SetPosition(RandomCell(hangiHaritadaDogacak, false));
  // Map 3 gives the announcement Snowman 2/1 and the chat line Snowman [2/1], neither with a grid
  // square.
  Announce("Snowman " + SpawnMapLabel(hangiHaritadaDogacak), kBossAnnouncement, hangiHaritadaDogacak);
  if (chat) chat("Snowman [" + SpawnMapLabel(hangiHaritadaDogacak) + "]", "", kSnowmanSender);
  Spawn(*boss, xmasOzelEtkinlikAdmiral);
  return boss;
}

NpcController* NpcSpawners::PastaEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak) {
  auto* cake = As<PastaControl>(Make(pastaAdmiral), pastaAdmiral);
  if (!cake) return nullptr;
  // Factor 1 and kind 0: no factor is rolled for the cake.
  cake->DegiskenleriAyarla(name, 1, 0, hangiHaritadaDogacak);
  cake->transform().SetPosition(RandomCell(hangiHaritadaDogacak, false));
  Announce("Anniversary Cake " + SpawnPlaceLabel(hangiHaritadaDogacak, cake->transform().position()), kBossAnnouncement,
           hangiHaritadaDogacak);
  Spawn(*cake, pastaAdmiral);
  return cake;
}

// Successive admirals take the names 0 to 47 in turn; a failed placement
// keeps the next one's.
NpcController* NpcSpawners::XmasEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak,
                                                      engine::Vector3 gelenKonum) {
  auto* boss = As<XmasEventAdmiralKontrol>(Make(xmasEtkinlikAdmiral), xmasEtkinlikAdmiral);
  if (!boss) return nullptr;
  // The counter's value goes to the set-up here and to the announcement below, so it may move on
  // only after both have used it.
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak, xmasAdmiralSayaci);
  const bool placed = PlaceAt(*boss, gelenKonum, "xmasEventAmiral olusuyorken yok oldu");
  if (placed) {
    Spawn(*boss, xmasEtkinlikAdmiral);
    Announce(SpawnPlaceLabel(hangiHaritadaDogacak, gelenKonum) + " Admiral ", kXmasAdmiralAnnouncement, xmasAdmiralSayaci);
    ++xmasAdmiralSayaci;
  }
  // After name 47 the counter stands at 48 and returns to 0; a negative value goes to 0 as well.
  // After a failed placement a counter in range is left as it is.
  if (xmasAdmiralSayaci >= kXmasAdmiralNames || xmasAdmiralSayaci < 0) xmasAdmiralSayaci = 0;
  return placed ? boss : nullptr;
}

NpcController* NpcSpawners::RaidMapDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak,
                                                    engine::Vector3 gelenKonum) {
  auto* boss = As<RaidAdmiralKontrol>(Make(raidMapAdmiral), raidMapAdmiral);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  if (!PlaceAt(*boss, gelenKonum, "raidAmiral olusuyorken yok oldu")) return nullptr;
  Spawn(*boss, raidMapAdmiral);
  Announce("Admiral Dreadnought " + SpawnPlaceLabel(hangiHaritadaDogacak, gelenKonum), kBossAnnouncement,
           hangiHaritadaDogacak);
  return boss;
}

// Always at the centre of map 53, whatever map it is told; that map's label is announced.
NpcController* NpcSpawners::SkullBonesAmiralUret(const std::string& name, int hangiHaritadaDogacak) {
  auto* boss = As<SkullAdmiralKontrol>(Make(skullboneAdmiralGemi), skullboneAdmiralGemi);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  // Told map 7, the admiral stands on map 53 while its set-up gets map 7 and the announced label
  // is 4/1. The fixed place is tested like a given one, so its cell has to be sea.
  if (!PlaceAt(*boss, kSkullAdmiralAt, "skullboneAmiral olusuyorken yok oldu")) return nullptr;
  Spawn(*boss, skullboneAdmiralGemi);
  Announce("Admiral Skull " + SpawnMapLabel(hangiHaritadaDogacak), kBossAnnouncement, hangiHaritadaDogacak);
  return boss;
}

// Takes the same steps as the raid and event admirals: set-up, a placement that may refuse, the
// spawn, then the announcement with the map as its number.
NpcController* NpcSpawners::FiloDusmanBaronUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum) {
  auto* boss = As<BaronKontrol>(Make(baron), baron);
  if (!boss) return nullptr;
  boss->DegiskenleriAyarla(name, hangiHaritadaDogacak);
  if (!PlaceAt(*boss, gelenKonum, "Amiral olusuyorken yok oldu")) return nullptr;
  Spawn(*boss, baron);
  Announce("Baron " + SpawnPlaceLabel(hangiHaritadaDogacak, gelenKonum), kBossAnnouncement, hangiHaritadaDogacak);
  return boss;
}

}  // namespace game
