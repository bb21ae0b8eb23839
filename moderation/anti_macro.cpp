/*
 * Counts NPC sinks and pickups on the ship and, at a limit, stops automatic fire, shows a number
 * to type back and schedules a report to the server. Pickups feed the sink count, so that count
 * alone decides whether reports go out. The scheduled check repeats itself while the count is high
 * and the panel is up. botKontrolCezalanacakMi is true while a check is pending and keeps a second
 * chain from starting. A correct answer only clears the counts and the panel; the pending check
 * then finds nothing to report and ends the chain.
 */
#include "moderation/anti_macro.h"

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "net/network_client.h"
#include "sailing/cannon_fire.h"

namespace game {
namespace {

// The number shown on the panel: 100 to 998.
constexpr int kNumberMin = 100, kNumberEnd = 999;

AntiMacroPanel* PanelOf(GameManager& gm) { return gm.GetComponent<AntiMacroPanel>(); }

}  // namespace

AntiMacro::AntiMacro() { net::RegisterCallsOnce<AntiMacro>(); }

void AntiMacro::RegisterCalls(net::RemoteCalls calls) {
  calls.Request<&AntiMacro::BotCezasiVer>("Player", "BotCezasiVer");
}

// Invoke finds the method by this string, so it must match the name used in ScheduleCheck and
// BotuCezalandir.
void AntiMacro::Awake() { RegisterInvokable("BotuCezalandir", &AntiMacro::BotuCezalandir); }

Player* AntiMacro::ship() const { return GetComponent<Player>(); }

bool AntiMacro::AssistantSails() const { return ship() && ship()->gemibotkullaniyor.get(); }

void AntiMacro::BotCezasiVer() {
  if (Player* s = ship()) net::SendRequest<&AntiMacro::BotCezasiVer>(*s);
}

void AntiMacro::NpcBatirmaSayisiDegerAta(int newAdd) {
  if (AssistantSails()) {
    npcBatirmaSayisi = 0;
    return;
  }
  // The count is not reset at the limit, so each later sink stops automatic fire again while the
  // panel waits.
  npcBatirmaSayisi += newAdd;
  if (npcBatirmaSayisi < kSinkLimit) return;
  StopAutoFire();
  if (!botKontrolCezalanacakMi) ScheduleCheck(kFirstCheckDelay);
  ShowPanel();
  if (GameManager* gm = GameManager::gm.get()) {
    SaldiriGorunumunuAyarla(*gm, false);
    RoketSaldiriGorunumunuAyarla(*gm, false);
  }
}

void AntiMacro::PiriltiToplamaSayisiDegerAta(int newAdd) {
  if (AssistantSails()) {
    piriltiToplamaSayisi = 0;
    return;
  }
  piriltiToplamaSayisi += newAdd;
  const Player* s = ship();
  if (piriltiToplamaSayisi >= kPickupLimit && s && time().time() - s->SonHasarAlinanZamani > kQuietAfterDamage) {
    // Adding the full limit opens the panel whatever the sink count was: 20 becomes 170.
    NpcBatirmaSayisiDegerAta(kSinkLimit);
  }
}

void AntiMacro::BotuCezalandir() {
  GameManager* gm = GameManager::gm.get();
  // Closing zeroes the count, so the test below fails and the chain ends without a report.
  if (AssistantSails()) ClosePanel();
  if (npcBatirmaSayisi > kReportAbove && gm && gm->botKontrolArayuzObje && gm->botKontrolArayuzObje->activeInHierarchy()) {
    BotCezasiVer();
    // Returns with the flag still set, so further sinks cannot start a second timer beside this
    // one.
    Invoke("BotuCezalandir", kReportRepeat);
    return;
  }
  botKontrolCezalanacakMi = false;
}

void AntiMacro::BotKontrolSayacSifirla() {
  GameManager* gm = GameManager::gm.get();
  AntiMacroPanel* panel = gm ? PanelOf(*gm) : nullptr;
  if (!gm || !gm->botKontrolText || !panel || !panel->botKontrolInputText) return;
  // Text is compared, not numbers: "345 " does not answer "345".
  if (panel->botKontrolInputText->text() != gm->botKontrolText->text) return;
  ClosePanel();
}

void AntiMacro::SunucuTarafindanBotKontrolunuFulle() {
  StopAutoFire();
  npcBatirmaSayisi = kForcedSinks;
  ShowPanel();
  // A check that is already pending keeps its own time; the shorter delay applies only when none
  // is.
  if (!botKontrolCezalanacakMi) ScheduleCheck(kForcedCheckDelay);
  if (GameManager* gm = GameManager::gm.get()) {
    RoketSaldiriGorunumunuAyarla(*gm, false);
    SaldiriGorunumunuAyarla(*gm, false);
  }
}

void AntiMacro::StopAutoFire() {
  if (Player* s = ship()) {
    s->saldiridurumu = false;
    s->roketSaldiriDurumu = false;
  }
}

void AntiMacro::ScheduleCheck(float delay) {
  botKontrolCezalanacakMi = true;
  Invoke("BotuCezalandir", delay);
}

void AntiMacro::ShowPanel() {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  if (gm->botKontrolArayuzObje) gm->botKontrolArayuzObje->SetActive(true);
  // A number is drawn only when none is shown, so repeated calls keep the one the player is
  // typing.
  if (gm->botKontrolText && gm->botKontrolText->text.empty()) {
    gm->botKontrolText->text = engine::ToText(engine::Random::Range(kNumberMin, kNumberEnd));
  }
}

// Both counts start again; the panel goes with its number and answer.
void AntiMacro::ClosePanel() {
  // The counts are cleared even without a GameManager. The pending flag stays set, as the
  // scheduled check still has to run and clear it.
  npcBatirmaSayisi = 0;
  piriltiToplamaSayisi = 0;
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  if (AntiMacroPanel* panel = PanelOf(*gm); panel && panel->botKontrolInputText) {
    panel->botKontrolInputText->SetText("");
  }
  if (gm->botKontrolText) gm->botKontrolText->text = "";
  if (gm->botKontrolArayuzObje) gm->botKontrolArayuzObje->SetActive(false);
}

void AntiMacroPanel::BotKontrolSayacSifirla() {
  GameManager* gm = gameObject().GetComponent<GameManager>();
  if (!gm || !gm->MyShip) return;
  if (auto* check = gm->MyShip->GetComponent<AntiMacro>()) check->BotKontrolSayacSifirla();
}

}  // namespace game
