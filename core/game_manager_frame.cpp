// The controller's per-frame loop, in the order its steps must run.
#include <cmath>

#include "core/game_manager.h"
#include "settings/key_input.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/number_text.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "net/network_client.h"

namespace game {

// The ship steps need MyShip, which several of them dereference unchecked. Dropping a dead target
// comes before the stop-attack rule, so the attack ends in the same frame. The side panel runs
// even without a ship, so it can still hide when the target is gone.
void GameManager::Update() {
  if (MyShip) {
    FrameRateDisplay();
    RepairAvailability();
    CooldownOverlays();
    LogoutCountdown();
    DropDeadPlayerTarget();
    StopAttackRule();
    ClickSelection();
    KeyBindings();
  }
  TargetSidePanel();
}

void GameManager::FrameRateDisplay() {
  if (!fpsgosterMod) return;
  time += scene().time().deltaTime();
  ++framecount;
  if (time < 1) return;
  // Averages over the window: 51 frames in 1.02 s show 50 FPS.
  if (Fpstext) Fpstext->text = engine::ToText(engine::Mathf::RoundToInt(static_cast<float>(framecount) / time)) + " FPS";
  if (msText) {
    const net::NetworkClient* client = net::NetworkClient::ForScene(scene());
    // rtt is in seconds and shown in milliseconds; with no client it reads 0.
    const double rtt = client ? client->rtt() : 0;
    msText->text = engine::ToText(engine::Mathf::RoundToInt(static_cast<float>(rtt * 1000))) + " MS";
  }
  framecount = 0;
  // Subtracting 1 instead of clearing carries the overshoot, such as 0.02 s, into the next window.
  time -= 1;
}

void GameManager::RepairAvailability() {
  const Player& ship = *MyShip;
  if (ship.TamirBasladi) return;
  // Repair needs missing health and 5 s without damage: a hit at 20 s blocks it until 25 s.
  const bool ready = ship.Can.get() < ship.MaksCan.get() && scene().time().time() >= ship.SonHasarAlinanZamani + 5;
  if (frameLoopCalls.repairReady) frameLoopCalls.repairReady(*this, ready);
}

void GameManager::CooldownOverlays() {
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    engine::Image* overlay = skillCoolDownImage[static_cast<size_t>(slot)].get();
    if (!isSkillCollDown[static_cast<size_t>(slot)] || !overlay) continue;
    // A full overlay drains over the slot's cooldown. The cut-off at 0.02 ends a 15 s cooldown
    // after about 14.7 s.
    overlay->SetFillAmount(overlay->fillAmount() - scene().time().deltaTime() / skillCollDownTime[static_cast<size_t>(slot)]);
    if (overlay->fillAmount() <= 0.02f) {
      overlay->SetFillAmount(0);
      isSkillCollDown[static_cast<size_t>(slot)] = false;
    }
  }
}

void GameManager::LogoutCountdown() {
  if (!oyundancikmaistegigonderildi) return;
  oyundancikmatime += scene().time().deltaTime();
  if (oyundancikmatime < 1) return;
  // Written before the decrement, so a count of 10 first shows as 10, then as 9 a second later.
  if (OyundanCikmaSayacText) OyundanCikmaSayacText->text = engine::ToText(oyundancikmakalansure);
  oyundancikmakalansure -= 1;
  oyundancikmatime -= 1;
}

void GameManager::DropDeadPlayerTarget() {
  if (!hedefgemi || !hedefgemi->CompareTag("oyuncunick")) return;
  const Player* target = hedefgemi->GetComponent<Player>();
  if (target && target->Can.get() < 1) hedefgemi.reset();
}

void GameManager::StopAttackRule() {
  if (otomatikSaldiriMod) return;
  const bool outOfRange =
      hedefgemi && engine::Vector3::Distance(hedefgemi->transform().position(), MyShip->transform().position()) >
                       oyuncununmenzili;
  // Remembering the target makes a change stop the attack once, while a missing or out-of-range
  // target asks for the stop every frame. A distance equal to the range still counts as in range.
  if (!hedefgemi || hedefgemi != eskihedefgemi || outOfRange) {
    eskihedefgemi = hedefgemi;
    if (frameLoopCalls.stopAttack) frameLoopCalls.stopAttack(*this);
  }
}

void GameManager::ClickSelection() {
  const engine::Input& input = scene().input();
  if (yardimciKaptanAktifmi || !input.GetMouseButtonDown(0) || input.GetKey(stacktusukeykod)) return;
  if (!IsPointerOverUIObject()) TrySelect();
}

void GameManager::KeyBindings() {
  // Keys do nothing until the ship's player name is set.
  if (MyShip && !MyShip->oyuncuadi.get().empty()) BasilanTuslariKontrol(*this);
}

void GameManager::TargetSidePanel() {
  if (!hedefgemi) {
    if (Saldirdigimizkisiyanbilgigameobject) Saldirdigimizkisiyanbilgigameobject->SetActive(false);
    return;
  }
  // For this tag the panel stays as it was, neither refreshed nor hidden.
  if (hedefgemi->CompareTag("Zemin")) return;
  const float now = scene().time().time();
  if (now > saldirdigimizArayuzYenilemeZamani + 0.5f) {
    RefreshTargetPanel();
    saldirdigimizArayuzYenilemeZamani = now;
  }
}

}  // namespace game
