/*
 * Lets the player hand chests to the cursed captain and reveals what comes back. The screen, a
 * component beside the game manager, sends its requests through the ShipCursedCaptain on the
 * player's ship; the replies arrive on a ship and find their way back through ScreenOf. A count
 * reply only refreshes the screen. An opening reply also starts a coroutine that fills one slot
 * per step, each with its own turning animation, while the ship asks for fresh hotbar and wallet
 * amounts.
 */
#include "events/cursed_captain.h"

#include <algorithm>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

CursedCaptain* ScreenOf(GameManager* gm) { return gm ? gm->GetComponent<CursedCaptain>() : nullptr; }

std::string Grouped(int64_t amount) { return GelenSayiyiNoktaliYapDondur(std::to_string(amount)); }

}  // namespace

// An index outside the table, negative ones included, counts as a batch of 1.
int CursedCaptainBatch(int dropdownValue) {
  if (dropdownValue < 0 || dropdownValue >= static_cast<int>(std::size(kCursedCaptainBatches))) return 1;
  return kCursedCaptainBatches[dropdownValue];
}

void ShipCursedCaptain::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipCursedCaptain::LanetliKaptanaSandikSayiCekSQL>("Player", "LanetliKaptanaSandikSayiCekSQL");
  calls.Reply<&ShipCursedCaptain::LanetliKaptanaSandikSayiCekSunucuVeriDonus>(
      "Player", "LanetliKaptanaSandikSayiCekSunucuVeriDonus");
  calls.Request<&ShipCursedCaptain::LanetliKaptanaSandikVerSQL>("Player", "LanetliKaptanaSandikVerSQL");
  calls.Reply<&ShipCursedCaptain::LanetliKaptanaSandikVerSunucuVeriDonus>("Player",
                                                                          "LanetliKaptanaSandikVerSunucuVeriDonus");
}

void ShipCursedCaptain::LanetliKaptanaSandikSayiCekSQL() {
  SendOnShip<&ShipCursedCaptain::LanetliKaptanaSandikSayiCekSQL>(*this);
}

void ShipCursedCaptain::LanetliKaptanaSandikVerSQL(int32_t gelenAcilacakMiktar) {
  SendOnShip<&ShipCursedCaptain::LanetliKaptanaSandikVerSQL>(*this, gelenAcilacakMiktar);
}

void ShipCursedCaptain::LanetliKaptanaSandikSayiCekSunucuVeriDonus(std::string gonderilecekVeri) {
  if (CursedCaptain* screen = ScreenOf(GameManager::gm.get())) screen->LanetliKaptanArayuzDuzenle(gonderilecekVeri);
}

void ShipCursedCaptain::LanetliKaptanaSandikVerSunucuVeriDonus(int32_t gelenSandikMiktari,
                                                              std::vector<int32_t> gonderilecekVeriler) {
  GameManager* gm = GameManager::gm.get();
  if (CursedCaptain* screen = ScreenOf(gm)) {
    // The count is turned into text because both replies share the same screen refresh, which
    // takes the text form.
    screen->LanetliKaptanaSandikMenusuDuzenle(std::to_string(gelenSandikMiktari), std::move(gonderilecekVeriler));
  }
  // Both go out on this ship, whatever the reveal shows.
  if (auto* requests = GetComponent<SignInRequests>()) {
    requests->HotbarVerileriniCekSQL();
    requests->AltinVeElmasimiziGuncelleSQL();
  }
}

void CursedCaptain::LanetliKaptanMiktarCek() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* ship = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipCursedCaptain>() : nullptr) {
    ship->LanetliKaptanaSandikSayiCekSQL();
  }
}

void CursedCaptain::LanetliKaptanArayuzDuzenle(const std::string& gelenSandikSayisi) {
  if (bizdekiSandikSayisiText) bizdekiSandikSayisiText->text = GelenSayiyiNoktaliYapDondur(gelenSandikSayisi);
  // Hides the slots of an earlier reveal, so the next one starts from an empty row.
  for (const auto& slot : sandiklarObje) {
    if (slot) slot->gameObject().SetActive(false);
  }
}

void CursedCaptain::LanetliKaptanaSandikVer() {
  const GameManager* gm = GetComponent<GameManager>();
  auto* ship = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipCursedCaptain>() : nullptr;
  if (!ship || !kacSandikAcilacakDropDown) return;
  // The drop-down holds the index of the chosen entry, not the number of chests.
  ship->LanetliKaptanaSandikVerSQL(CursedCaptainBatch(kacSandikAcilacakDropDown->value()));
}

void CursedCaptain::LanetliKaptanaSandikMenusuDuzenle(const std::string& gelenSandikSayisi,
                                                      std::vector<int32_t> gelenVeriler) {
  // Slots are hidden before the reveal starts, since hiding them afterwards could switch off one
  // already shown.
  LanetliKaptanArayuzDuzenle(gelenSandikSayisi);
  StartCoroutine(AcVeDondurSandiklar(std::move(gelenVeriler)));
}

// The list is taken by value so that it lives in the coroutine's own frame across the waits. Kind
// and slot advance separately: amounts {0, 5, 0, 2} put kind 1 in slot 0 and kind 3 in slot 1,
// leaving no gaps.
engine::Routine CursedCaptain::AcVeDondurSandiklar(std::vector<int32_t> gelenVeriler) {
  size_t slot = 0;
  for (size_t kind = 0; kind < gelenVeriler.size(); ++kind) {
    if (gelenVeriler[kind] <= 0) continue;
    // Both lists must reach this slot. A null image ends the whole reveal, while a null label
    // further down only leaves out the amount.
    if (slot >= sandiklarObje.size() || slot >= sandiktanCikanMiktarlarText.size() || !sandiklarObje[slot]) {
      engine::Log::Warning("CursedCaptain: more rewards than the " + std::to_string(sandiklarObje.size()) +
                           " slots; the rest are not shown");
      co_return;
    }
    engine::Ref<engine::Image> image = sandiklarObje[slot];
    image->gameObject().SetActive(true);
    // A kind without a picture keeps whatever sprite the slot had, and its amount is still shown.
    if (kind < krakenSandikSprite.size()) {
      image->sprite = krakenSandikSprite[kind];
    } else {
      engine::Log::Warning("CursedCaptain: no picture for reward kind " + std::to_string(kind));
    }
    if (auto& label = sandiktanCikanMiktarlarText[slot]) label->text = Grouped(gelenVeriler[kind]);
    PlaySandikAcmaSesi();
    // The turn runs as a coroutine of its own, so the next slot waits for the reveal step and not
    // for this turn to end.
    StartCoroutine(SlotTurn(image));
    ++slot;
    co_await engine::WaitForSeconds{kRevealStep};
  }
}

engine::Routine CursedCaptain::SlotTurn(engine::Ref<engine::Image> slot) {
  // A turn about one axis: the spherical interpolation falls evenly in angle.
  for (float elapsed = 0; elapsed < kTurnTime; elapsed += scene().time().deltaTime()) {
    // Checked again after each frame, as the image may be destroyed while the coroutine is
    // suspended.
    if (!slot) co_return;
    // Starts at the full kTurnFrom; a quarter of the way through kTurnTime, three quarters of the
    // angle remain.
    slot->transform().SetLocalEulerY(kTurnFrom * (1 - elapsed / kTurnTime));
    co_await engine::NextFrame{};
  }
  // The loop ends without drawing the final position, so the last frame's leftover angle is
  // cleared here.
  if (slot) slot->transform().SetLocalEulerY(0);
}

void CursedCaptain::PlaySandikAcmaSesi() {
  if (sandikAcmaSesi && sandikSescalar) sandikSescalar->PlayOneShot(sandikAcmaSesi);
}

}  // namespace game
