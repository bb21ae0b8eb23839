// The server half of every NPC class, run only on the server's instance:
// level set-up and stats, damage intake with the per-player record, the hit
// on a player, death, revival and the combat timer.
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "engine/time.h"
#include "npc/npc_controller.h"
#include "npc/npc_spawners.h"
#include "sailing/combat_notices.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

constexpr float kFactorMin = 0.95f, kFactorMax = 1.05f;

// The first matching row wins. Null means no row, and the caller decides whether that calls for a
// default or for leaving the stats alone.
template <class Row>
const Row* RowOf(std::span<const Row> rows, int key) {
  for (const Row& row : rows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace

// Raises or lowers the maximum only; current health stays as it was, so callers set Can
// afterwards.
void NpcController::ApplyStats(const NpcStatRow& row) {
  maxCan.Set(row.maxCan);
  tpOdul = row.tpOdul;
  paraOdul = row.paraOdul;
  hasar = row.hasar;
  menzil = row.menzil;
  saldirihizi = row.saldirihizi;
}

void NpcController::ApplyStats(const BossStatRow& row) {
  maxCan.Set(row.maxCan);
  tpOdul = row.tpOdul;
  elmasOdul = row.elmasOdul;
  gercekXPOdul = row.gercekXPOdul;
  hasar = row.hasar;
  menzil = row.menzil;
  saldirihizi = row.saldirihizi;
}

// Picks the stat row by npcid, by map or by neither, depending on the class. npcid and HaritaKac
// must already hold the new values, since the keys are read from them.
void NpcController::NpcninSeviyesiniAyarla() {
  NpcBilgileriniEslestir();
  if (kind_.boss) {
    // A level or map outside the table sets nothing beyond the name.
    const int key = kind_.levels == NpcLevels::ByNpcid ? NpcIDCek() : kind_.levels == NpcLevels::ByMap ? HaritaKac : 0;
    // Bosses that go neither by npcid nor by map use key 0, so their row must carry that key.
    if (const BossStatRow* row = RowOf(kind_.bossStats, key)) ApplyStats(*row);
    return;
  }
  switch (kind_.levels) {
    case NpcLevels::ByNpcid: {
      const NpcStatRow* row = RowOf(kind_.stats, NpcIDCek());
      // Unlike a map without a row, an unknown npcid gets the default stats.
      ApplyStats(row ? *row : kind_.defaultRow);
      break;
    }
    case NpcLevels::ByMap:
      // Another map sets nothing beyond the name.
      if (const NpcStatRow* row = RowOf(kind_.stats, HaritaKac)) ApplyStats(*row);
      break;
    case NpcLevels::Bonus: {
      menzil = 100;
      saldirihizi = 3;
      if (const NpcStatRow* row = RowOf(BonusRows(yapilanBonusHarita), NpcIDCek())) {
        maxCan.Set(row->maxCan);
        hasar = row->hasar;
      }
      // Bonus ships strike at half the table's damage: a row with 300 gives 150.
      hasar /= 2;
      break;
    }
    default:
      ApplyStats(kind_.defaultRow);
      break;
  }
}

// Serves the revival in NpcyiYenile as well as the first set-up, so it also has to undo what the
// last life left behind. Name, map and npcid come first because the stat lookup depends on them.
void NpcController::DegiskenleriAyarla(const std::string& gelengeminame, float gelenYuzdelikOran, int gelennpcid,
                                       int gelenharitakac) {
  geminame = gelengeminame;
  gameObject().SetName(gelengeminame);
  HaritaKac = gelenharitakac;
  if (npcid) npcid->Set(gelennpcid);
  switch (kind_.levels) {
    case NpcLevels::Cake:
      ApplyStats(kind_.defaultRow);
      Can.Set(maxCan.get());
      return;
    // The ratio is not applied to bonus ships; they start at the table's full health.
    case NpcLevels::Bonus:
      NpcninSeviyesiniAyarla();
      sonsaldirilanzaman = -10;
      route.path.clear();
      Can.Set(maxCan.get());
      gemiOldumu = false;
      return;
    case NpcLevels::EventFormula: {
      ApplyStats(kind_.defaultRow);
      yuzdelikOran = gelenYuzdelikOran;
      // The scaled health must be set before the points and the bronze, which are derived from it:
      // 20000 health gives 20 points and, for kinds with bronze, 2000 bronze.
      maxCan.Set(SpawnRatioRound(static_cast<float>(kind_.defaultRow.maxCan) * gelenYuzdelikOran));
      Can.Set(maxCan.get());
      tpOdul = SpawnRatioRound(gelenYuzdelikOran * static_cast<float>(kind_.baseXp));
      inciOdul = SpawnRatioRound(gelenYuzdelikOran * static_cast<float>(kind_.basePearls));
      etkinlikPuanOdul = SpawnRatioRound(static_cast<float>(maxCan.get()) / 1000.0f);
      if (kind_.bronze) bronzOdul = SpawnRatioRound(static_cast<float>(maxCan.get()) / 10.0f);
      if (kind_.routed) haritaOrtaNoktasi = HaritaOrtaNoktasiDondur(gelenharitakac);
      return;
    }
    default:
      break;
  }
  sonsaldirilanzaman = -10;
  route.path.clear();
  // The last attacker is forgotten, so damage in the new life is not booked to a player from the
  // old one.
  sonsaldiranoyuncu = nullptr;
  sonsaldiranoyuncuscript = nullptr;
  NpcninSeviyesiniAyarla();
  yuzdelikOran = gelenYuzdelikOran;
  // Where the lookup found a row, this scales a freshly loaded base, so factors do not pile up
  // over revivals: 1000 at 0.95 and later at 1.05 gives 1050, not about 998.
  maxCan.Set(SpawnRatioRound(static_cast<float>(maxCan.get()) * gelenYuzdelikOran));
  Can.Set(maxCan.get());
  tpOdul = SpawnRatioRound(gelenYuzdelikOran * static_cast<float>(tpOdul));
  paraOdul = SpawnRatioRound(gelenYuzdelikOran * static_cast<float>(paraOdul));
  oyuncuHasarKaydi.clear();
  // Opens the death gate again; while it is set, a ship at zero health starts no death routine.
  gemiOldumu = false;
  if (kind_.routed) haritaOrtaNoktasi = HaritaOrtaNoktasiDondur(gelenharitakac);
}

// Bosses take no ratio: health and rewards stay as the table gives them.
void NpcController::SetUpBoss(const std::string& gelengeminame, int gelennpcid, int gelenadmiralid,
                              int gelenharitakac) {
  geminame = gelengeminame;
  gameObject().SetName(gelengeminame);
  if (npcid) npcid->Set(gelennpcid);
  Admiralid = gelenadmiralid;
  HaritaKac = gelenharitakac;
  NpcninSeviyesiniAyarla();
  Can.Set(maxCan.get());
}

// Keeps the object and its Player component together. An object without one leaves the script
// null, and later hits are then not recorded for anyone.
void NpcController::SonSaldiranOyuncuDegerAta(engine::Ref<engine::GameObject> gelenObje) {
  sonsaldiranoyuncu = gelenObje;
  sonsaldiranoyuncuscript = gelenObje ? gelenObje->GetComponent<Player>() : nullptr;
}

void NpcController::NpcninCaniniAzalt(int32_t gelenHasar) {
  if (kind_.boss) {
    BossNpcninCaniniAzalt(gelenHasar);
    return;
  }
  if (kind_.levels == NpcLevels::Cake) return;
  Can.Set(Can.get() - gelenHasar);
  if (kind_.levels != NpcLevels::Bonus && sonsaldiranoyuncuscript) {
    // Records the full hit even when it exceeds the health left: 250 against 100 counts as 250.
    oyuncuHasarKaydi[sonsaldiranoyuncuscript->oyuncununid.get()] += gelenHasar;
  }
  if (Can.get() > 0) return;
  route.isMoving = false;
  // Further hits can arrive during the wait before removal or revival; the flag lets just the
  // first fatal one start the routine.
  if (!gemiOldumu) {
    gemiOldumu = true;
    StartCoroutine(GemiOldur());
  }
}

// Every player ship is handed to the server's reward step; who gets what is
// the server's rule.
void NpcController::BossNpcninCaniniAzalt(int32_t gelenHasar) {
  if (kind_.intake == BossIntake::None) return;
  Can.Set(Can.get() - gelenHasar);
  // Hits after death still lower the health but end here, so rewards and counters run once per
  // death.
  if (Can.get() > 0 || gemiOldumu) return;
  route.isMoving = false;
  gemiOldumu = true;
  const int32_t kind = kind_.intake == BossIntake::DragonCounter ? kind_.rewardKind : Admiralid;
  for (engine::GameObject* ship : scene().FindGameObjectsWithTag(kShipTag)) {
    if (auto* notices = ship->GetComponent<CombatNotices>()) {
      notices->OdulVer(kind, HaritaKac, gemiadioyuncularacik, tpOdul, elmasOdul, 1.0f);
    }
  }
  if (NpcSpawners* spawners = NpcSpawners::In(scene())) {
    // For classes that use the map counter, only the admiral with id 1 is reported as sunk.
    if (kind_.intake == BossIntake::MapCounter && Admiralid == 1) spawners->AdmiralOldu(HaritaKac);
    if (kind_.intake == BossIntake::DragonCounter) spawners->DragonAdmiralOldu(HaritaKac);
  }
  // The optional hook runs after the rewards and counters, and before the death routine is
  // started.
  if (bossKilled) bossKilled(*this);
  StartCoroutine(GemiOldur());
}

void NpcController::GulleHasarVer(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar) {
  Player* target = Hedef ? Hedef->GetComponent<Player>() : nullptr;
  // Negative damage would heal the player and is refused. Zero passes and still renews the time of
  // the last hit.
  if (!target || verilenhasar < 0) return;
  target->Can.Set(target->Can.get() - verilenhasar);
  target->SonHasarAlinanZamani = time().time();
}

// After the death wait a class either goes for good, through the destroyOnServer hook if one is
// set, or comes back as the same object.
engine::Routine NpcController::GemiOldur() {
  co_await engine::WaitForSeconds{kDeathWait};
  if (kind_.destroyedAfterDeath) {
    if (destroyOnServer) destroyOnServer(*this);
    co_return;
  }
  route.path.clear();
  NpcyiYenile();
  co_await engine::WaitForSeconds{kAfterRevival};
}

void NpcController::NpcyiYenile() {
  // Name, npcid and map are kept while the strength is drawn anew: a base of 1000 health comes
  // back with 950 to 1050.
  DegiskenleriAyarla(gameObject().name(), engine::Random::Range(kFactorMin, kFactorMax), NpcIDCek(), HaritaKac);
  const engine::Tilemap* sea = serverTilemap ? serverTilemap.get() : tilemap.get();
  if (sea) {
    engine::Vector3Int cell;
    for (int draw = 1; draw <= kPlacementDraws; ++draw) {
      cell = sea->WorldToCell(FiloAdasiDisindaSpawnKonumDondur(HaritaKac));
      // Draws again until the cell has a tile, but accepts the last draw whatever it is, so the
      // loop is bounded and a cell is always chosen.
      if (draw == kPlacementDraws || sea->HasTile(cell)) break;
    }
    const engine::Vector3 at = sea->GetCellCenterWorld(cell);
    transform().SetPosition(at);
    if (kind_.routed) {
      // The destination moves along with the ship, so it does not set off for the goal of its
      // former life.
      gidilecekkonum = at;
      if (gidileceksonkonum) gidileceksonkonum->Set(at);
    }
  }
  // Called even when there was no tilemap and the ship revived where it was.
  if (revived) revived(*this);
}

// Unchanged health since the LastHealt snapshot means the fight is over: 800 then 750 keeps it
// going, 800 then 800 ends it. The snapshot must be taken before the wait.
bool NpcController::CombatEnded() {
  if (Can.get() != LastHealt) return false;
  sonsaldiranoyuncu = nullptr;
  sonsaldiranoyuncuscript = nullptr;
  if (savasdurumukontrolsayacbaslatildi) savasdurumukontrolsayacbaslatildi->Set(false);
  hiz = kSpeed;
  route.isMoving = true;
  return true;
}

engine::Routine NpcController::SavasDurumuKontrolSayaci() {
  LastHealt = Can.get();
  co_await engine::WaitForSeconds{kCombatWindow};
  // Each further window is a new routine with a new snapshot; SavasDurumuKontrolSayaciYeni does
  // the same inside a single routine.
  if (!CombatEnded()) StartCoroutine(SavasDurumuKontrolSayaci());
}

engine::Routine NpcController::SavasDurumuKontrolSayaciYeni() {
  for (;;) {
    LastHealt = Can.get();
    co_await engine::WaitForSeconds{kCombatWindow};
    if (CombatEnded()) co_return;
  }
}

// The class's combatTimerLoops flag picks the form; both use the same window and the same end
// test.
void NpcController::StartCombatTimer() {
  StartCoroutine(kind_.combatTimerLoops ? SavasDurumuKontrolSayaciYeni() : SavasDurumuKontrolSayaci());
}

}  // namespace game
