#include "sailing/hotbar.h"

#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "account/sign_in_requests.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "sailing/cannon_fire.h"

namespace game {
namespace {

void AskForAmounts(const GameManager& gm) {
  if (!gm.MyShip) return;
  if (auto* requests = gm.MyShip->GetComponent<SignInRequests>()) requests->HotbarVerileriniCekSQL();
}

}  // namespace

void HotbarsaBasilincaOlacakOlanID(GameManager&, int) {}
void HotbarParlamaAlaniAcKapa(GameManager&, bool) {}
void HotbarBasilincaOlacakOlanOLayaDegerAta(GameManager&, int, int) {}
void HotbarMenudenCikar(GameManager&, int) {}

void HotbarMiktarlariniCek(GameManager& gm) { AskForAmounts(gm); }

// Their requests come with the attack-area circle and the fleet help call.
void MenzilEsyasiKullan(GameManager&) {}
void YardimCagrisiGonder(GameManager&) {}

// The kind's icon on the mobile fire button comes with the hotbar's screens.
void GulleSpriteDegistir(GameManager& gm, int kind) {
  if (!gm.MyShip) return;
  if (auto* cannon = gm.MyShip->GetComponent<CannonFire>()) cannon->seciligulleid = kind;
  AskForAmounts(gm);
}

void SkilleriCollDownaSok(GameManager& gm, int slot) {
  if (slot < 0 || slot >= GameManager::kSkillSlots) {
    engine::Log::Warning("Skill cooldown: there is no slot " + std::to_string(slot) + "; nothing starts.");
    return;
  }
  const auto at = static_cast<size_t>(slot);
  if (engine::Image* overlay = gm.skillCoolDownImage[at].get()) overlay->SetFillAmount(1);
  AskForAmounts(gm);
  gm.isSkillCollDown[at] = true;
}

}  // namespace game
