/*
 * Sets up the shared controller and offers small helpers to the features. Awake fills the defaults
 * and publishes the instance through gm, then Start applies the saved preferences and prepares the
 * menu and mobile HUD. The helpers mostly forward to the logbook, the language table or free
 * functions, and cope with a scene that lacks those parts.
 */
#include "core/game_manager.h"

#include <utility>

#include "core/duration_text.h"
#include "core/localisation.h"
#include "core/logbook.h"
#include "core/player.h"
#include "settings/settings.h"
#include "core/target_kinds.h"
#include "social/ranking_screen.h"
#include "sailing/cannon_fire.h"
#include "sailing/repair.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"

namespace game {

// The order follows FrameLoopCalls: repairReady first, then stopAttack.
GameManager::GameManager() : frameLoopCalls{TamirSkillCoolDownAyarla, SaldiriDurdur} {
  net::RegisterCallsOnce<GameManager>();
}

void GameManager::RegisterCalls(net::RemoteCalls) {}

void GameManager::Awake() {
  engine::Application::Settings().runInBackground = true;
  hotbarneyapacakkeykod.fill(0);
  // Seconds per skill slot, in the slot order given in the header; CooldownOverlays divides by
  // these, so none may be 0.
  skillCollDownTime = {15, 10, 10, 6, 10, 4, 120, 20};
  isSkillCollDown.fill(false);
  SiralamaNumaralariniGir(*this);
  gm = this;
}

void GameManager::Start() {
  PlayerPrefsleriAyarla(*this);
  engine::Application::Settings().sleepTimeout = engine::SleepTimeout::NeverSleep;
  if (SettingsMenuObje) {
    if (auto* menu = SettingsMenuObje->GetComponent<SettingsMenu>()) menu->Start();
  }
  for (const auto& ui : MobilUilar) {
    if (ui) ui->SetActive(true);
  }
  MobilArayuzScaleBuyut(*this);
}

// The game:: qualifier is needed: a plain IsValidTag would find this member and call itself
// without end.
bool GameManager::IsValidTag(std::string_view tag) { return game::IsValidTag(tag); }

void GameManager::SetAllies(std::vector<int> ids) {
  // The new list must be in place before the recolouring, which compares ships against it.
  dostKlanIdler = std::move(ids);
  RecolourFleetPlates();
}

void GameManager::RecolourFleetPlates() {
  for (Player* ship : scene().FindObjectsOfType<Player>()) ship->ApplyFleetColours();
}

void GameManager::GemimizDegisti(int gelenYeniGemi) {
  // An index outside GemiResimleri keeps the current picture.
  if (!mobilOyuncuGemiResmi || gelenYeniGemi < 0 || static_cast<size_t>(gelenYeniGemi) >= GemiResimleri.size()) return;
  mobilOyuncuGemiResmi->sprite = GemiResimleri[static_cast<size_t>(gelenYeniGemi)];
}

void GameManager::MobilMenuAcilanBarKonumSifirla(engine::RectTransform* konum) {
  if (konum) konum->SetAnchoredPosition({0, 300});
}

void GameManager::SonOLayYazdir(std::string_view yazilacakolay) {
  if (auto* logbook = GetComponent<Logbook>()) {
    logbook->SonOLayYazdir(yazilacakolay);
  } else {
    engine::Log::Warning("GameManager: no logbook for the event: " + std::string(yazilacakolay));
  }
}

std::string GameManager::GelenZamaniGunSaatDakikaYap(std::string_view gelenDeger) const {
  // Without a language object the result is the empty text, the same as for an empty input.
  return DilSistemiObje ? game::GelenZamaniGunSaatDakikaYap(*DilSistemiObje, gelenDeger) : "";
}

std::string GameManager::GelenZamaniGunSaatDakikaYapBeklemeSuresiz(std::string_view gelenDeger) const {
  return DilSistemiObje ? game::GelenZamaniGunSaatDakikaYapBeklemeSuresiz(*DilSistemiObje, gelenDeger) : "";
}

}  // namespace game
