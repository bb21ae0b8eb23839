/*
 * Runs the login form: it sends what the fields hold to the connection manager and moves logins
 * between the fields, the saved slots and the buttons that list them. GirisYap does not wait for
 * an answer; that arrives later in GirisBasarisiz or GirisBasarili, and the latter stores the
 * login from the fields as they stand then.
 */
#include "account/sign_in.h"

#include "core/client_prefs.h"
#include "account/connection_settings.h"
#include "core/game_manager.h"
#include "account/network_manager.h"
#include "account/quit_logout.h"
#include "account/saved_logins.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"

namespace game {
namespace {


void SetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
  if (field) field->SetText(text);
}

// Made afresh for each use, so it takes the seal installed at that moment; it holds only
// references to the store and the seal.
SavedLogins Logins() { return SavedLogins(ClientPrefs(), SavedLoginSeal()); }

// The device facts the sign-in sends, with the game's stand-ins for facts
// the platform does not give.
struct DeviceFacts {
  std::string id;
  std::string model;
  std::string type;
};

DeviceFacts CurrentDevice() {
  const engine::DeviceInfo& device = engine::SystemInfo::Current();
  return {device.deviceUniqueIdentifier.empty() ? device.deviceName : device.deviceUniqueIdentifier,
          device.deviceModel.empty() ? "NullDondu" : device.deviceModel,
          std::string(engine::DeviceTypeName(device.deviceType))};
}

}  // namespace

void SignInScreen::GirisYap() {
  const ConnectionSettings& settings = ConnectionSettings::Current();
  const std::string userName = FieldText(kullaniciaditext);
  if (settings.IsReviewAccount(userName)) {
    // Done before the active check, so both places are hidden for the review account even when the
    // screen is inactive and nothing is sent.
    SetActive(purchasePlace, false);
    SetActive(codePlace, false);
  }
  if (!gameObject().activeInHierarchy()) return;
  const std::string password = FieldText(sifretext);
  // The demo login is not sent to the server: the game canvas is opened locally and, if there is a
  // QuitScreen, OyundanHemenCik follows 5 s later.
  if (settings.IsDemoSignIn(userName, password)) {
    if (GameManager* gm = GameManager::gm.get()) {
      SetActive(gm->oyunicicanvas, true);
      SetActive(gm->logincanvas, false);
    }
    if (auto* quit = GetComponent<QuitScreen>()) quit->Invoke("OyundanHemenCik", 5);
    return;
  }
  const DeviceFacts device = CurrentDevice();
  auto* manager = OyunNetworkManager::Of(scene());
  if (!manager) {
    engine::Log::Warning("Sign-in pressed without a connection manager in the scene.");
    return;
  }
  const int version = GameManager::gm ? GameManager::gm->Version : GameManager::kVersion;
  manager->GirisButonundanGirisYap(userName, password, version, device.id, device.model, device.type);
}

void SignInScreen::OyuncununGirisBilgileriniKaydet() {
  Logins().Save(FieldText(kullaniciaditext), FieldText(sifretext));
}

void SignInScreen::OyuncununGirisBilgisiniSil(int id) {
  Logins().Delete(id);
  OyuncununGirisBilgisiniGoster();
}

void SignInScreen::OyuncununGirisBilgisiniGoster() {
  const SavedLogins logins = Logins();
  int used = 0;
  // Filled slots are packed onto the first buttons: names in slots 0 and 2 show on buttons 0 and
  // 1. The button index never exceeds k, so a button switched on here was hidden already and is
  // not hidden again.
  for (int k = 0; k < kSavedLoginButtons; ++k) {
    SetActive(girisKayitliBilgiler[k], false);
    const std::string name = logins.UserName(k);
    if (name.empty()) continue;
    const engine::Ref<engine::GameObject>& button = girisKayitliBilgiler[used++];
    if (!button) continue;
    button->SetActive(true);
    engine::Transform* label = button->transform().Find("GirisBilgisiButon/GirisBilgisiText");
    auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (text) text->text = name;
  }
}

void SignInScreen::OyuncununGirisBilgisiniGetir(int gelenid) {
  // An empty slot or a number outside 0 to 3 clears both fields; a password that does not open
  // clears only its own.
  const SavedLogins logins = Logins();
  SetField(kullaniciaditext, logins.UserName(gelenid));
  SetField(sifretext, logins.Password(gelenid));
}

}  // namespace game
