/*
 * Finds the login screen and writes its status line for failures, the version warning and the
 * return to the login. Fixed messages go from a text number through ReadText to ShowStatus.
 * Look-ups try the GameManager first, if it belongs to the given scene, and then search that
 * scene, so a screen or text of another scene is not used.
 */
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "account/sign_in.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

constexpr int kWrongCredentials = 45;
constexpr int kSignedInElsewhere = 14;
constexpr int kNotCurrentVersion = 13;

}  // namespace

void SignInScreen::Awake() {}

SignInScreen* SignInScreen::Of(const engine::Scene& scene) {
  if (GameManager::gm && &GameManager::gm->scene() == &scene) {
    if (auto* screen = GameManager::gm->GetComponent<SignInScreen>()) return screen;
  }
  const auto found = scene.FindObjectsOfType<SignInScreen>(true);
  return found.empty() ? nullptr : found.front();
}

std::string ReadText(const engine::Scene& scene, int textId) {
  GameManager* gm = GameManager::gm.get();
  if (gm && &gm->scene() == &scene && gm->DilSistemiObje) return gm->DilSistemiObje->ReadString(textId);
  const auto found = scene.FindObjectsOfType<DilSistemi>(true);
  // Without a DilSistemi the text is empty, and ShowStatus still counts it as set.
  return found.empty() ? std::string() : found.front()->ReadString(textId);
}

void SignInScreen::ShowStatus(const std::string& text) {
  if (kullanicilogintext) kullanicilogintext->text = text;
  ++statusSetCount;
}

void SignInScreen::GirisBasarisiz(const std::string& donenveri) {
  // A reply of "1" shows text 45 and "2" shows text 14; anything else is shown as it came.
  if (donenveri == "1") {
    ShowStatus(ReadText(scene(), kWrongCredentials));
  } else if (donenveri == "2") {
    ShowStatus(ReadText(scene(), kSignedInElsewhere));
  } else {
    ShowStatus(donenveri);
  }
}

void SignInScreen::VersiyonUyarisiGoster() { ShowStatus(ReadText(scene(), kNotCurrentVersion)); }

void SignInScreen::GirisEkraninaDon() {
  GameManager* gm = GameManager::gm.get();
  // Without a GameManager the status line and its count stay as they were too.
  if (!gm) return;
  SetActive(gm->oyunicicanvas, false);
  SetActive(gm->logincanvas, true);
  ShowStatus("Welcome");
  gm->MyShip = nullptr;
}

}  // namespace game
