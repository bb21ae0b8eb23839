/*
 * Handles the buttons of the account screens: each form reads its fields, runs the matching check
 * and, if that passes, sends one request with the caller's ship. The replies arrive later in
 * handlers of the same class, which read or clear the same fields, so nothing here empties a field
 * after sending. Deletion and e-mail change take two presses, and the second reads the first
 * form's fields again together with the mailed code. The connect button works apart from the forms
 * and only drives the network manager.
 */
#include "account/account_screens.h"

#include "account/account_checks.h"
#include "core/button_cooldown.h"
#include "account/connection_settings.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "account/kullanici_kaydet.h"
#include "account/network_manager.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"

namespace game {

// The text must match the name given to Invoke in SunucuyaBaglanmayiDene, and it has to be
// registered before that button is used.
void AccountScreens::Awake() { RegisterInvokable("SunucuyaGecBaglan", &AccountScreens::SunucuyaGecBaglan); }

void AccountScreens::Show(const Warning& warning, int textId) {
  if (warning) warning->text = ReadText(scene(), textId);
}

// A refused form returns false without touching the warning, so an older message stays on screen.
bool AccountScreens::Passes(const FormCheck& check, const Warning& warning) {
  if (check.outcome == FormCheck::Outcome::Warn) Show(warning, check.textId);
  return check.outcome == FormCheck::Outcome::Send;
}

// Looked up afresh for each request, so `myship` follows the current ship. With no game manager or
// no ship it becomes null, and the request is still made with that.
AccountScreens::Ship AccountScreens::Caller() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  myship = ship ? &ship->gameObject() : nullptr;
  return myship;
}

// The constant stands in while no game manager exists, so a form can send a version at any time.
int AccountScreens::Version() const { return GameManager::gm ? GameManager::gm->Version : GameManager::kVersion; }

// The address is checked as typed and normalised only for sending. The repeated password goes to
// the check alone and is never sent.
void AccountScreens::KayitOl() {
  const std::string name = FieldText(kullanicikayitadtext);
  const std::string password = FieldText(kullanicikayitsifretext);
  const std::string email = FieldText(kullaniciemailtext);
  if (!Passes(CheckRegistration(name, password, FieldText(kullanicikayittekrarsifretext), email),
              kayitekranuyaritext)) {
    return;
  }
  // The send button stays hidden for 5 s, whatever the reply.
  SetActive(EpostaYollaButonu, false);
  CmdKayitol(Caller(), name, Version(), NormaliseEmail(email), password,
             NormalisePromotionCode(FieldText(promosyonCodeText)));
  StartCoroutine(EpostaYollaButonunuGeriGetir());
}

// The wait hands control back, so a reply can be handled while the button is still hidden.
engine::Routine AccountScreens::EpostaYollaButonunuGeriGetir() {
  co_await engine::WaitForSeconds{5};
  SetActive(EpostaYollaButonu, true);
}

void AccountScreens::KullaniciSifreDegistir() {
  const std::string name = FieldText(KullaniciSifreDegistirAdText);
  const std::string password = FieldText(KullaniciSifreDegistirSifreText);
  const std::string fresh = FieldText(KullaniciSifreDegistirYeniSifreText);
  const std::string email = FieldText(KullaniciSifreDegistirEmailText);
  if (!Passes(CheckPasswordChange(name, password, fresh, FieldText(KullaniciSifreDegistirYeniSifreTekrarText), email),
              KullaniciSifreDegistirUyariEkrani)) {
    return;
  }
  CmdSifreDegistirmeyeBasla(Caller(), name, password, Version(), email, fresh);
}

void AccountScreens::KullaniciAdiDegistir() {
  const std::string name = FieldText(KullaniciAdDegistirAdText);
  const std::string password = FieldText(KullaniciAdDegistirSifreText);
  const std::string fresh = FieldText(KullaniciAdDegistirYeniAdText);
  const std::string email = FieldText(KullaniciAdDegistirEmailText);
  if (!Passes(CheckNameChange(name, password, fresh, FieldText(KullaniciAdDegistirYeniAdTekrarText), email),
              KullaniciAdDegistirUyariEkrani)) {
    return;
  }
  // The new name goes last, after the address, although it was checked before the password.
  CmdAdiDegistirmeyeBasla(Caller(), name, password, Version(), NormaliseEmail(email), fresh);
}

void AccountScreens::SifreSifirla() {
  const std::string email = FieldText(SifreIstekEmailText);
  if (!Passes(CheckForgottenAccount(email), SifreIstekUyariEkrani)) return;
  CmdSifreIstegiBasla(Caller(), Version(), NormaliseEmail(email));
}

// Sends only the first step; the fields must stay filled for HesapSilKaydet.
void AccountScreens::HesapSil() {
  const std::string name = FieldText(hesapSilAdText);
  const std::string password = FieldText(hesapSilSifreText);
  const std::string email = FieldText(hesapSilEmailText);
  if (!Passes(CheckAccountDeletion(name, password, email), hesapSilUyariEkrani)) return;
  CmdHesapSilBasla(Caller(), name, password, Version(), email);
}

// The code steps check nothing: the server decides, empty fields included.
void AccountScreens::HesapSilKaydet() {
  SunucuHesapSilKaydet(Caller(), FieldText(hesapSilAdText), FieldText(hesapSilSifreText), FieldText(hesapSilEmailText),
                       FieldText(hesapSilOnaylamaKoduText));
}

// Mind the order: the check takes the new address first and the current one last, while the
// request takes current, then new. Both are strings, so the compiler would not notice a swap.
void AccountScreens::MailDegistir() {
  const std::string name = FieldText(MailDegistirAdText);
  const std::string password = FieldText(MailDegistirSifreText);
  const std::string fresh = FieldText(MailDegistirYeniMailText);
  const std::string current = FieldText(MailDegistirEmailText);
  if (!Passes(CheckEmailChange(name, password, fresh, FieldText(MailDegistirYeniMailTekrarText), current),
              MailDegistirUyariEkrani)) {
    return;
  }
  CmdMailDegistirmeyeBasla(Caller(), name, password, Version(), NormaliseEmail(current), NormaliseEmail(fresh));
}

void AccountScreens::MailDegistirKaydet() {
  SunucuMailDegistirKaydet(Caller(), FieldText(MailDegistirAdText), FieldText(MailDegistirSifreText),
                           FieldText(MailDegistirYeniMailText), FieldText(MailDegistirOnaylamaKoduText),
                           FieldText(YeniMailDegistirOnaylamaKoduText));
}

// Only a mark on the form: the registration sends the code whatever it shows.
void AccountScreens::PromosyonKodunuKontrolEt() {
  // Normalised the same way as in KayitOl, so the mark judges exactly the text that registration
  // would send.
  const bool known =
      ConnectionSettings::Current().IsPromotionCode(NormalisePromotionCode(FieldText(promosyonCodeText)));
  SetActive(promosyonCodePlaceOnay, known);
  SetActive(promosyonCodePlaceIptal, !known);
}

void AccountScreens::ButonuPasifYap(engine::Button& button) { BlockButtonFor(*this, button, 5); }

// Acts on the client's state: connected hides the button, active but not connected restarts the
// attempt, and inactive starts one. Without a manager nothing happens.
void AccountScreens::SunucuyaBaglanmayiDene() {
  OyunNetworkManager* manager = OyunNetworkManager::Of(scene());
  GameManager* gm = GameManager::gm.get();
  const bool active = manager && manager->clientActive();
  // client() is reached only when `active` holds, which also rules out a null manager.
  const bool connected = active && manager->client()->isConnected();
  if (connected) {
    if (gm && gm->OyunaBaglanButon) gm->OyunaBaglanButon->SetActive(false);
  } else if (active) {
    manager->StopClient();
    // The new start is left to a later call, not made straight after StopClient.
    Invoke("SunucuyaGecBaglan", 1);
  } else if (manager) {
    manager->StartClient();
  }
}

void AccountScreens::SunucuyaGecBaglan() {
  // The manager is looked up again because it may have gone during the delay.
  if (OyunNetworkManager* manager = OyunNetworkManager::Of(scene())) manager->StartClient();
}

}  // namespace game
