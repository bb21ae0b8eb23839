// The islands' and the baron's server halves, which only a server runs.
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "fleets/fleets.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

// Keeps the positions of the fleet islands and their baron spawns, and runs tower building, tower
// bans and the baron countdown. Two numberings meet here: maps 5 to 20 are islands 0 to 15,
// kFirstIslandMap apart. FiloKuleKonumBelirle fills the positions that FiloKulesiBuilt reads,
// while the ban and the countdown are coroutines that wait on the scene's clock. Tower set-up,
// spawning and announcing go out through callbacks that may be left unset.
constexpr int kFirstIslandMap = 5;

struct Point {
  float x, y;
};
// By FleetIslandIndex.
constexpr Point kIslandCentres[FleetIslandsServer::kIslands] = {
    {786, 6622},    {6929, 7746},   {13936, 6440},  {19945, 7756},  {1984, 13325},  {6537, 12422},
    {13903, 13907}, {19450, 12643}, {2054, 20018},  {7980, 18383},  {12532, 19981}, {19368, 18645},
    {2059, 26022},  {7953, 24387},  {12532, 25945}, {19494, 24711}};
constexpr Point kBaronSpawns[FleetIslandsServer::kIslands] = {
    {640, 6730},    {6820, 7630},   {14090, 6535},  {20080, 7640},  {1845, 13445},  {6420, 12310},
    {14070, 13990}, {19585, 12540}, {1885, 19900},  {8105, 18250},  {12655, 20075}, {19265, 18755},
    {1905, 25885},  {8090, 24265},  {12395, 25810}, {19630, 24575}};

// Has to hold before kFirstIslandMap is subtracted to index a table.
bool IsIsland(int map) { return map >= kFirstIslandMap && map < kFirstIslandMap + FleetIslandsServer::kIslands; }

}  // namespace

// The fallback is an ordinary position that the presence test measures from as well, so {-1000,
// -950, 0} on map 3 counts as present.
engine::Vector3 FleetIslandsServer::IslandCentre(int map) {
  if (!IsIsland(map)) return {-1000, -1000, 0};
  const Point p = kIslandCentres[map - kFirstIslandMap];
  return {p.x, p.y, 0};
}

// Unlike IslandCentre, a map that is no island gets the last island's entry.
engine::Vector3 FleetIslandsServer::FiloBaronSpawnKonumDondur(int gelenHarita) {
  const Point p = IsIsland(gelenHarita) ? kBaronSpawns[gelenHarita - kFirstIslandMap] : kBaronSpawns[kIslands - 1];
  return {p.x, p.y, 0};
}

bool FleetIslandsServer::FiloAdasindaOyuncuVarmi(engine::Vector3 gelenKonum, int gelenHarita) {
  const engine::Vector3 c = IslandCentre(gelenHarita);
  const double dx = gelenKonum.x - c.x, dy = gelenKonum.y - c.y, dz = gelenKonum.z - c.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= kIslandRadius;
}

// Clears the bans as well, so calling it later would drop those still running.
void FleetIslandsServer::FiloKuleKonumBelirle() {
  for (auto& island : miniMapFiloKuleDikmeYasagi) island.fill(false);
  filoKuleKonum = kuleHalkalari;
  redblueFiloKuleKonum = takimKuleHalkalari;
}

// Grades count from 0 and places from 1: (0, 0, 3) puts the first template in slot 2 of island 0
// and reports map 5, place 3.
bool FleetIslandsServer::FiloKulesiBuilt(int gelenFiloKule, int gelenHaritaIndex, int gelenKuleKac) {
  if (gelenFiloKule < 0 || static_cast<size_t>(gelenFiloKule) >= filoKuleler.size() || gelenHaritaIndex < 0 ||
      gelenHaritaIndex >= kIslands || gelenKuleKac < 1 || gelenKuleKac > kPlaces || !filoKuleler[gelenFiloKule]) {
    engine::Log::Warning("Fleet towers: no tower of grade " + std::to_string(gelenFiloKule) + " for place " +
                         std::to_string(gelenKuleKac) + " of island " + std::to_string(gelenHaritaIndex) + ".");
    return false;
  }
  engine::GameObject* tower = scene().Instantiate(filoKuleler[static_cast<size_t>(gelenFiloKule)]);
  if (!tower) return false;
  const auto island = static_cast<size_t>(gelenHaritaIndex);
  const auto place = static_cast<size_t>(gelenKuleKac - 1);
  tower->transform().SetLocalPosition(filoKuleKonum[island][place]);
  if (setUpTower) setUpTower(*tower, gelenHaritaIndex + kFirstIslandMap, gelenKuleKac);
  mapFiloAdalarObje[island][place] = tower;
  return true;
}

// kuleID counts from 0, unlike gelenKuleKac. The owner is read after the wait and compared with
// the filoId given at the start.
engine::Routine FleetIslandsServer::FiloKuleDikmeYasakAc(int harita, int filoId, int kuleID) {
  co_await engine::WaitForSeconds{kBanLift};
  if (!IsIsland(harita) || kuleID < 0 || kuleID >= kPlaces) co_return;
  const auto island = static_cast<size_t>(harita - kFirstIslandMap);
  // An island that changed hands keeps its ban.
  if (MapFiloIdleri[island] == filoId) miniMapFiloKuleDikmeYasagi[island][static_cast<size_t>(kuleID)] = false;
}

// The coroutine holds its own copy of name, as a reference could dangle across the waits. A start
// of 25 announces 25, 15 and 5 and spawns at -5, after 1 + 3 * 10 = 31 s.
engine::Routine FleetIslandsServer::FiloBaronGeriSayim(int gelenSure, std::string name, int hangiHaritadaDogacak,
                                                       engine::Vector3 gelenKonum) {
  co_await engine::WaitForSeconds{1};
  for (int r = gelenSure;; r -= 10) {
    if (r <= 1) {
      if (FiloDusmanBaronUret) FiloDusmanBaronUret(name, hangiHaritadaDogacak, gelenKonum);
      co_return;
    }
    if (DuyuruYazdir) {
      DuyuruYazdir("Baron [" + GetMapCoordinate(std::to_string(hangiHaritadaDogacak)) + "] ", kBaronAnnouncement, r);
    }
    co_await engine::WaitForSeconds{10};
  }
}

}  // namespace game
