#pragma once
// What the game-wide controller's server instance keeps for the NPCs: the
// spawners that make one NPC, boss or chest each (instantiate, set up,
// place on a walkable cell, spawn, announce), the Christmas admirals' name
// counter and the per-map boss counters, which the bosses' kills clear and
// the server's own spawn logic reads. A feature component on the server's
// GameManager object; a server gives it its sea and its ways to spawn,
// announce and chat.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/templates.h"

namespace engine {
class GameObject;
class Scene;
class Tilemap;
}  // namespace engine

namespace net {
class NetworkIdentity;
}

namespace game {

class NpcController;
class SandikKontrol;
class EventSandikKontrol;
class XmasEventSandikKontrol;
class KorsanSandigiKontrol;
class ServetSandigi;

class NpcSpawners : public engine::Component {
 public:
  static constexpr int kWorldMaps = 20, kFirstDragonMap = 17, kDragonMaps = 4;
  static constexpr int kXmasAdmiralNames = 48;
  static constexpr int kPlacementDraws = 100;
  // The Divod-ori-Zuvur admiral's place, the centre of map 53.
  static constexpr engine::Vector3 kSkullAdmiralAt{37245, 1245, 0};
  // The snowman's chat line comes from this sender.
  static constexpr int32_t kSnowmanSender = 74685;

  // The one of a server's world, or null.
  static NpcSpawners* In(const engine::Scene& scene);

  // A map admiral's kill on world map 1 to 20 clears that map's counter.
  void AdmiralOldu(int32_t harita);
  // A dragon admiral's kill on maps 17 to 20 clears that map's counter.
  void DragonAdmiralOldu(int32_t harita);

  bool IsWalkable(engine::Vector3Int position) const;

  // Random placement, without announcement.
  NpcController* StandartNpcUret(const std::string& name, int hangiHaritadaDogacak, int npcid);
  NpcController* DusmanYaratikUret(const std::string& name, int hangiHaritadaDogacak, int npcid);
  NpcController* AnahtarParcaNpcUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* DragonNpcUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* DusmanEventNPCGemiUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* DusmanXmasEventNPCGemiUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* RaidDusmanHaritaGemiUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* DusmanEventYaratikUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* BonusDusmanHaritaGemiUret(const std::string& name, int hangiHaritadaDogacak, int hangiBonusGemi,
                                           engine::Ref<engine::GameObject> gelenDusman, int hangiBonusHarita);
  // Chests: placed at random, the first three with a roll of 0 to 99 (the
  // standard chest's tier); the fortune chest at a given position, destroyed
  // unspawned with a log line when its cell is not walkable.
  SandikKontrol* SandikUret(const std::string& name, int hangiHaritadaDogacak);
  EventSandikKontrol* EtkinlikSandikUret(const std::string& name, int hangiHaritadaDogacak);
  XmasEventSandikKontrol* XmasEventSandikUret(const std::string& name, int hangiHaritadaDogacak);
  KorsanSandigiKontrol* KorsanSandikUret(const std::string& name, int hangiHaritadaDogacak);
  ServetSandigi* ServetSandikUret(engine::Vector3 gelenKonum);
  // Bosses: at a given position, destroyed unspawned with a log line when
  // its cell is not walkable; or placed at random and announced.
  NpcController* DusmanAmiralUret(const std::string& name, int gelennpcid, int gelenAdmiralid,
                                  int hangiHaritadaDogacak, engine::Vector3 gelenKonum);
  NpcController* DragonAmiralUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum);
  NpcController* EventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum);
  NpcController* OzelEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* XmasOzelEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* PastaEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* XmasEventDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum);
  NpcController* RaidMapDusmanAmiralUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum);
  NpcController* SkullBonesAmiralUret(const std::string& name, int hangiHaritadaDogacak);
  NpcController* FiloDusmanBaronUret(const std::string& name, int hangiHaritadaDogacak, engine::Vector3 gelenKonum);

  // The server's world.
  std::shared_ptr<engine::Tilemap> tilemap;
  std::function<void(net::NetworkIdentity&, std::string_view templateName)> spawn;
  std::function<void(const std::string& text, int32_t type, int32_t number)> announce;
  std::function<void(const std::string& message, const std::string& name, int32_t id)> chat;
  // Each made object, once spawned, for the server to look after.
  std::function<void(NpcController&)> made;

  // The templates, set by the scene.
  engine::Template standartNPCGemi, haritaAmiralGemi, yaratik, anahtarParcaNPCGemi, dragonNPC, dragonAdmiral,
      etkinlikNPC, etkinlikAdmiral, etkinlikYaratik, ozelEtkinlikAdmiral, pastaAdmiral, xmasOzelEtkinlikAdmiral,
      XmasEtkinlikNPC, xmasEtkinlikAdmiral, raidMapGemi, raidMapAdmiral, skullboneAdmiralGemi, baron,
      bonusHaritaDusmanGemi, Chest, etkinlikChest, xmasEtkinlikChest, korsanSandik, fortuneChest;

  int32_t xmasAdmiralSayaci = 0;
  std::array<int32_t, kWorldMaps> admiralHaritaSayac{};
  std::array<int32_t, kWorldMaps> eventAdmiralHaritaSayac{};
  std::array<int32_t, 2> raidAdmiralHaritaSayac{};
  std::array<int32_t, kDragonMaps> dragonAdmiralHaritaSayac{};

 private:
  NpcController* Make(const engine::Template& from);
  // An object of the template that carries a C, or null (logged).
  template <class C>
  C* MakeChest(const engine::Template& from);
  // Set up, placed at random and spawned.
  template <class C, class SetUp>
  C* RandomChest(const engine::Template& from, int map, const SetUp& setUp);
  // Up to 100 draws; the last is used untested.
  engine::Vector3 RandomCell(int map, bool bonusRoom) const;
  // Places at the cell centre, or destroys the object with the log line.
  bool PlaceAt(engine::Component& on, engine::Vector3 gelenKonum, std::string_view failure);
  void Spawn(NpcController& npc, const engine::Template& from);
  void SpawnObject(engine::Component& on, const engine::Template& from);
  void Announce(const std::string& text, int32_t type, int32_t number);
  NpcController* RandomShip(const engine::Template& from, const std::function<void(NpcController&)>& setUp, int map);
};

// The announcements' place texts: a map's label and the label with the grid square.
std::string SpawnMapLabel(int harita);
std::string SpawnPlaceLabel(int harita, engine::Vector3 at);

}  // namespace game
