// The account screens' remote calls: the requests each form sends and the
// server's replies to them.
#include "account/account_screens.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "account/kullanici_kaydet.h"
#include "account/sign_in.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"

namespace game {
namespace {

// The number compared here is also the number shown: the reply handlers pass it on to Show as a
// TextId, so a change of value changes both the test and the text.
constexpr int kPasswordChanged = 37;
constexpr int kNameChanged = 47;
constexpr int kAccountMailed = 53;
// Moves the deletion and e-mail forms on to their code panels, and is also shown as TextId 1 on
// the form's own warning text.
constexpr int kCodeMailed = 1;
// Unlike the values above, this and kCodesDiffer do not come from the server. Those replies carry
// only a bool, and the handler picks the text itself when it is false.
constexpr int kWrongCode = 52;
constexpr int kCodesDiffer = 529;

// Takes addresses so that a braced list can name the members without copying the refs. A ref that
// is not set is skipped, so a screen with some fields unassigned can still be cleared.
void Clear(std::initializer_list<const AccountScreens::Field*> fields) {
  for (const AccountScreens::Field* field : fields) {
    if (*field) (*field)->SetText("");
  }
}

// Each request method below passes a pointer to itself as M, the same pointer RegisterCalls ties
// to a name. A new request copied from another must change M too, or it goes out as the old one.
template <auto M, class... A>
void SendOnAccounts(const AccountScreens& screens, A&&... args) {
  SendFrom<KullaniciKaydet, M>(screens, std::forward<A>(args)...);
}

}  // namespace

// Ties each method to the pair of names it is known by in remote calls. The class name is
// KullaniciKaydet, not AccountScreens, and the compiler does not compare the strings with the
// methods, so a renamed method needs its string looked at by hand.
void AccountScreens::RegisterCalls(net::RemoteCalls& calls) {
  constexpr auto kNone = net::Ownership::None;
  calls.Request<&AccountScreens::CmdKayitol>("KullaniciKaydet", "CmdKayitol", kNone);
  calls.Request<&AccountScreens::CmdSifreDegistirmeyeBasla>("KullaniciKaydet", "CmdSifreDegistirmeyeBasla", kNone);
  calls.Request<&AccountScreens::CmdAdiDegistirmeyeBasla>("KullaniciKaydet", "CmdAdiDegistirmeyeBasla", kNone);
  calls.Request<&AccountScreens::CmdSifreIstegiBasla>("KullaniciKaydet", "CmdSifreIstegiBasla", kNone);
  calls.Request<&AccountScreens::CmdHesapSilBasla>("KullaniciKaydet", "CmdHesapSilBasla", kNone);
  calls.Request<&AccountScreens::SunucuHesapSilKaydet>("KullaniciKaydet", "SunucuHesapSilKaydet", kNone);
  calls.Request<&AccountScreens::CmdMailDegistirmeyeBasla>("KullaniciKaydet", "CmdMailDegistirmeyeBasla", kNone);
  calls.Request<&AccountScreens::SunucuMailDegistirKaydet>("KullaniciKaydet", "SunucuMailDegistirKaydet", kNone);
  // Replies are registered without an ownership value. Their handlers take the connection first
  // and then one value: an int32_t to show as text, or a bool for the outcome of a step.
  calls.Reply<&AccountScreens::TargetKayitMesajiDonus>("KullaniciKaydet", "TargetKayitMesajiDonus");
  calls.Reply<&AccountScreens::SunucuKayitonus>("KullaniciKaydet", "SunucuKayitonus");
  calls.Reply<&AccountScreens::TargetSifreDonusMesajiDonus>("KullaniciKaydet", "TargetSifreDonusMesajiDonus");
  calls.Reply<&AccountScreens::TargetAdDonusMesajiDonus>("KullaniciKaydet", "TargetAdDonusMesajiDonus");
  calls.Reply<&AccountScreens::TargetSifreIstegiDonusMesajiDonus>("KullaniciKaydet",
                                                                  "TargetSifreIstegiDonusMesajiDonus");
  calls.Reply<&AccountScreens::TargetMailDonusHesapSilMesajiDonus>("KullaniciKaydet",
                                                                   "TargetMailDonusHesapSilMesajiDonus");
  calls.Reply<&AccountScreens::SunucuHesapSilDonus>("KullaniciKaydet", "SunucuHesapSilDonus");
  calls.Reply<&AccountScreens::TargetMailDonusMesajiDonus>("KullaniciKaydet", "TargetMailDonusMesajiDonus");
  calls.Reply<&AccountScreens::SunucuMailDegistirDonus>("KullaniciKaydet", "SunucuMailDegistirDonus");
}

// The order here is name, version, e-mail, password, while the other requests with a password put
// it straight after the name. All but the version are strings, so swapped arguments would still
// compile.
void AccountScreens::CmdKayitol(Ship target, const std::string& kullanici_adi, int32_t versionkac,
                                const std::string& eposta, const std::string& sifre, const std::string& promosyon) {
  SendOnAccounts<&AccountScreens::CmdKayitol>(*this, target, kullanici_adi, versionkac, eposta, sifre, promosyon);
}

// Both passwords are plain strings: the current one follows the name and the new one comes last.
void AccountScreens::CmdSifreDegistirmeyeBasla(Ship target, const std::string& kullanici_adi,
                                               const std::string& sifre, int32_t versionkac,
                                               const std::string& eposta, const std::string& yenisifre) {
  SendOnAccounts<&AccountScreens::CmdSifreDegistirmeyeBasla>(*this, target, kullanici_adi, sifre, versionkac, eposta,
                                                             yenisifre);
}

void AccountScreens::CmdAdiDegistirmeyeBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                             int32_t versionkac, const std::string& eposta,
                                             const std::string& yeniad) {
  SendOnAccounts<&AccountScreens::CmdAdiDegistirmeyeBasla>(*this, target, kullanici_adi, sifre, versionkac, eposta,
                                                           yeniad);
}

// Carries neither name nor password, so the e-mail address is all that identifies the account.
void AccountScreens::CmdSifreIstegiBasla(Ship target, int32_t versionkac, const std::string& eposta) {
  SendOnAccounts<&AccountScreens::CmdSifreIstegiBasla>(*this, target, versionkac, eposta);
}

void AccountScreens::CmdHesapSilBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                      int32_t versionkac, const std::string& eposta) {
  SendOnAccounts<&AccountScreens::CmdHesapSilBasla>(*this, target, kullanici_adi, sifre, versionkac, eposta);
}

// Second step of the deletion, after the code was mailed. It repeats the name and password but
// sends no version, and `yenieposta` is filled from the deletion form's only address field.
void AccountScreens::SunucuHesapSilKaydet(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                          const std::string& yenieposta, const std::string& Verification) {
  SendOnAccounts<&AccountScreens::SunucuHesapSilKaydet>(*this, target, kullanici_adi, sifre, yenieposta,
                                                        Verification);
}

void AccountScreens::CmdMailDegistirmeyeBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                              int32_t versionkac, const std::string& eposta,
                                              const std::string& yeniMail) {
  SendOnAccounts<&AccountScreens::CmdMailDegistirmeyeBasla>(*this, target, kullanici_adi, sifre, versionkac, eposta,
                                                            yeniMail);
}

// Second step of the e-mail change, with two codes. MailDegistirKaydet fills `Verification` from
// MailDegistirOnaylamaKoduText and `VerificationYeni` from YeniMailDegistirOnaylamaKoduText; keep
// that order, since both are strings.
void AccountScreens::SunucuMailDegistirKaydet(Ship target, const std::string& kullanici_adi,
                                              const std::string& sifre, const std::string& yenieposta,
                                              const std::string& Verification, const std::string& VerificationYeni) {
  SendOnAccounts<&AccountScreens::SunucuMailDegistirKaydet>(*this, target, kullanici_adi, sifre, yenieposta,
                                                            Verification, VerificationYeni);
}

// Shows whatever number arrives and leaves the panels alone; leaving the registration form is up
// to SunucuKayitonus.
void AccountScreens::TargetKayitMesajiDonus(net::NetworkConnection*, int32_t donenveri) {
  Show(kayitekranuyaritext, donenveri);
}

// On success, signs the player in with what was just registered. A false value changes nothing
// here, so the form stays open with its text.
void AccountScreens::SunucuKayitonus(net::NetworkConnection*, bool deger) {
  if (!deger) return;
  // The panels change before the sign-in screen is looked up, so the player reaches the login
  // panel even if no such screen is found.
  SetActive(RegisterPlace, false);
  SetActive(LoginPlace, true);
  SignInScreen* login = SignInScreen::Of(scene());
  if (!login) return;
  // GirisYap takes no arguments, so the login fields must be filled before it is called. The
  // registration fields have to keep their text until this reply; clearing them on sending would
  // leave nothing to copy.
  if (login->kullaniciaditext && kullanicikayitadtext) login->kullaniciaditext->SetText(kullanicikayitadtext->text());
  if (login->sifretext && kullanicikayitsifretext) login->sifretext->SetText(kullanicikayitsifretext->text());
  login->GirisYap();
}

// Only 37 empties the form. Any other value, say 39, is shown with the typed text left in place,
// so the player can correct one field and send again.
void AccountScreens::TargetSifreDonusMesajiDonus(net::NetworkConnection*, int32_t donenveri) {
  if (donenveri == kPasswordChanged) {
    Clear({&KullaniciSifreDegistirAdText, &KullaniciSifreDegistirSifreText, &KullaniciSifreDegistirYeniSifreText,
           &KullaniciSifreDegistirYeniSifreTekrarText, &KullaniciSifreDegistirEmailText});
  }
  Show(KullaniciSifreDegistirUyariEkrani, donenveri);
}

void AccountScreens::TargetAdDonusMesajiDonus(net::NetworkConnection*, int32_t donenveri) {
  if (donenveri == kNameChanged) {
    Clear({&KullaniciAdDegistirAdText, &KullaniciAdDegistirSifreText, &KullaniciAdDegistirYeniAdText,
           &KullaniciAdDegistirYeniAdTekrarText, &KullaniciAdDegistirEmailText});
  }
  Show(KullaniciAdDegistirUyariEkrani, donenveri);
}

void AccountScreens::TargetSifreIstegiDonusMesajiDonus(net::NetworkConnection*, int32_t donenveri) {
  if (donenveri == kAccountMailed) Clear({&SifreIstekEmailText});
  Show(SifreIstekUyariEkrani, donenveri);
}

// The fields are not cleared when the code is mailed, because HesapSilKaydet reads name, password
// and e-mail from them again to send with the code.
void AccountScreens::TargetMailDonusHesapSilMesajiDonus(net::NetworkConnection*, int32_t donenveri) {
  if (donenveri == kCodeMailed) {
    SetActive(HesapSilPlace, false);
    SetActive(CodePlace2, true);
  }
  Show(hesapSilUyariEkrani, donenveri);
}

// A false reply leaves CodePlace2 open with a warning, so another code can be typed without
// starting over.
void AccountScreens::SunucuHesapSilDonus(net::NetworkConnection*, bool deger) {
  if (!deger) {
    Show(CodePlaceUyariEkrani, kWrongCode);
    return;
  }
  SetActive(CodePlace2, false);
  SetActive(ReplacePlace, false);
  // Undoes the switch made when the code was mailed, so that the deletion form, not the code
  // panel, is the active one next time.
  SetActive(HesapSilPlace, true);
  SetActive(LoginPlace, true);
  Clear({&hesapSilAdText, &hesapSilSifreText, &hesapSilEmailText});
}

// Mind the numbering: the e-mail change uses CodePlace with CodePlaceUyariEkrani2, while the
// deletion uses CodePlace2 with CodePlaceUyariEkrani.
void AccountScreens::TargetMailDonusMesajiDonus(net::NetworkConnection*, int32_t donenveri) {
  if (donenveri == kCodeMailed) {
    SetActive(EpostaReplacePlace, false);
    SetActive(CodePlace, true);
  }
  Show(MailDegistirUyariEkrani, donenveri);
}

void AccountScreens::SunucuMailDegistirDonus(net::NetworkConnection*, bool deger) {
  if (!deger) {
    Show(CodePlaceUyariEkrani2, kCodesDiffer);
    return;
  }
  SetActive(CodePlace, false);
  SetActive(ReplacePlace, false);
  SetActive(EpostaReplacePlace, true);
  SetActive(LoginPlace, true);
  // Cleared only after the server has accepted the codes, since MailDegistirKaydet still needs the
  // name, password and new address in the second step.
  Clear({&MailDegistirSifreText, &MailDegistirAdText, &MailDegistirYeniMailText, &MailDegistirYeniMailTekrarText,
         &MailDegistirEmailText});
}

}  // namespace game
