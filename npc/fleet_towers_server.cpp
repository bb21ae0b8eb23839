// The towers' server half, which only the server's instance runs:
// targeting, the hit on a player, the watch with its repair and warning,
// and the removal.
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "fleets/fleets.h"
#include "npc/fleet_towers.h"

namespace game {
namespace {

// HaritaKac 5 stands at index 0 of MapFiloIdleri, so map 7 reads index 2.
constexpr int kFirstIslandMap = 5;

// Shared by both tower types. An empty reference, an object without a Player or a negative amount
// changes nothing, while a hit of 0 still stamps the time and the attacker. Health is not floored:
// 100 less 300 leaves -200, which HoldsTarget counts as dead.
void HitPlayer(engine::Component& tower, const engine::Ref<engine::GameObject>& Hedef, int32_t verilenhasar) {
  Player* target = Hedef ? Hedef->GetComponent<Player>() : nullptr;
  if (!target || verilenhasar < 0) return;
  target->Can.Set(target->Can.get() - verilenhasar);
  target->SonHasarAlinanZamani = tower.time().time();
  target->sonsaldiranoyuncu = &tower.gameObject();
}

// The current target stays while it is alive and within range.
bool HoldsTarget(const engine::Component& tower, const Player* target, float menzil) {
  // The distance test is strict, so a ship exactly menzil away is already out of range.
  return target && target->Can.get() >= 1 &&
         engine::Vector3::Distance(target->transform().position(), tower.transform().position()) < menzil;
}

}  // namespace

void FiloKuleSaldiri::DegiskenleriAyarla(int gelenharitakac, int gelenkulekac) {
  HaritaKac = gelenharitakac;
  kuleKac = gelenkulekac;
}

// Sets the object and its Player together, because the health and range tests go through the
// script, not the object. An empty newvalue clears both.
void FiloKuleSaldiri::Take(engine::Ref<engine::GameObject> newvalue) {
  sonsaldiranoyuncu = newvalue;
  sonsaldiranoyuncuscript = newvalue ? newvalue->GetComponent<Player>() : nullptr;
}

// A target is shot up to 20 times before the next attacker may take over;
// one that died or sailed away is replaced at once, its count kept.
void FiloKuleSaldiri::SonSaldiranOyuncuDegerAta(engine::Ref<engine::GameObject> newvalue) {
  if (!sonsaldiranoyuncu) {
    kacKezAtesEdecek = 0;
    Take(std::move(newvalue));
    return;
  }
  // Tested before the shot count, so that a lost target leaves the count alone: a successor taken
  // at 7 shots has 13 left of 20.
  if (!HoldsTarget(*this, sonsaldiranoyuncuscript.get(), menzil)) {
    Take(std::move(newvalue));
    return;
  }
  // Reached only while the target lives within range. At 19 the newcomer is ignored, at 20 it
  // takes over from zero; the current target attacking again at 20 is simply taken anew.
  if (kacKezAtesEdecek >= kShotsPerTarget) {
    kacKezAtesEdecek = 0;
    Take(std::move(newvalue));
  }
}

void FiloKuleSaldiri::GulleHasarVer(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar) {
  HitPlayer(*this, Hedef, verilenhasar);
}

int32_t FiloKuleSaldiri::IslandOwner() const {
  // The bounds come before the subtraction is used as an index: map 3 would give -2, a huge number
  // once cast to size_t. Owner 0 stands for no island, and also for a scene without a
  // FleetIslandsServer.
  if (HaritaKac < kFirstIslandMap || HaritaKac >= kFirstIslandMap + FleetIslandsServer::kIslands) return 0;
  const auto islands = scene().FindObjectsOfType<FleetIslandsServer>(true);
  return islands.empty() ? 0 : islands.front()->MapFiloIdleri[static_cast<size_t>(HaritaKac - kFirstIslandMap)];
}

// Runs until its object stops it and takes at most one branch per pass: start a repair, stop one,
// or warn.
engine::Routine FiloKuleSaldiri::KuleHasarKontrolSayaci() {
  for (;;) {
    co_await engine::WaitForSeconds{kWatchStep};
    // A tower at zero health neither repairs nor warns, but the watch goes on.
    if (Can.get() < 1) continue;
    const float quiet = time().time() - kulemizHasarAldi;
    if (quiet >= kRepairAfter && !TamirBasladi) {
      // Set before the routine starts, since TamirDevam loops on this flag, and it keeps the next
      // pass from starting a second repair.
      TamirBasladi = true;
      StartCoroutine(TamirDevam());
    } else if (quiet <= kRepairAfter && TamirBasladi) {
      // Clearing the flag is the only stop signal; TamirDevam sees it after its pending step.
      TamirBasladi = false;
    } else if (static_cast<float>(Can.get()) <= kWarnAt * static_cast<float>(MaksCan.get()) && !MesajYollandi &&
               !TamirBasladi) {
      MesajYollandi = true;
      Invoke("MesajYollandiFalseYap", kWarningEvery);
      if (announce) announce(std::to_string(HaritaKac), kUnderAttack, IslandOwner());
    }
  }
}

// A stopped repair still adds the step it was waiting for.
engine::Routine FiloKuleSaldiri::TamirDevam() {
  while (TamirBasladi) {
    co_await engine::WaitForSeconds{kRepairStep};
    const float step = static_cast<float>(MaksCan.get()) * kRepairShare;
    const float repaired = static_cast<float>(Can.get()) + step;
    if (repaired < static_cast<float>(MaksCan.get())) {
      Can.Set(static_cast<int32_t>(repaired));
    } else {
      // Near the top the step is cut short: 5999900 plus 360 becomes 6000000. The flag stays set,
      // so the watch starts no new repair until a recent hit clears it.
      Can.Set(MaksCan.get());
      co_return;
    }
  }
}

engine::Routine FiloKuleSaldiri::KuleOldur() {
  co_await engine::WaitForSeconds{kRemovalWait};
  // When the hook is set it takes over the removal entirely; otherwise the object is destroyed
  // directly.
  if (destroyOnServer) {
    destroyOnServer(*this);
  } else {
    engine::Destroy(&gameObject());
  }
}

void SkullFiloKuleSaldiri::DegiskenleriAyarla(int gelenkulerengi) { hangitakim = static_cast<uint8_t>(gelenkulerengi); }

// No shots are counted here, so a target is held for as long as it lives within range. The side is
// checked first, so an own-side attacker cannot replace even a dead target.
void SkullFiloKuleSaldiri::SonSaldiranOyuncuDegerAta(engine::Ref<engine::GameObject> newvalue) {
  Player* attacker = newvalue ? newvalue->GetComponent<Player>() : nullptr;
  if (!attacker || static_cast<uint8_t>(attacker->hangitakim.get()) == hangitakim) return;
  if (sonsaldiranoyuncu && HoldsTarget(*this, sonsaldiranoyuncuscript.get(), menzil)) return;
  sonsaldiranoyuncu = newvalue;
  sonsaldiranoyuncuscript = attacker;
}

void SkullFiloKuleSaldiri::GulleHasarVer(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar) {
  HitPlayer(*this, Hedef, verilenhasar);
}

}  // namespace game
