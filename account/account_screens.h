#pragma once
// The account screens of the login canvas, the feature code of
// KullaniciKaydet: registration, password change, user-name change, the
// forgotten-account mail, account deletion and e-mail change with mailed
// codes, the promotion-code mark, and the connect button. Each form checks
// its fields in a fixed order and shows the first failure; when all pass it
// sends one request, carrying the caller's ship, and the server's reply
// shows a TextId or moves to the next panel.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class RichText;
}  // namespace engine

namespace net {
class NetworkConnection;
}

namespace game {

struct FormCheck;

class AccountScreens : public engine::Component {
 public:
  using Field = engine::Ref<engine::InputField>;
  using Warning = engine::Ref<engine::RichText>;
  using Panel = engine::Ref<engine::GameObject>;
  using Ship = engine::Ref<engine::GameObject>;

  static void RegisterCalls(net::RemoteCalls& calls);
  void Awake() override;

  // Registration.
  Warning kayitekranuyaritext;
  Field kullanicikayitadtext;
  Field kullanicikayitsifretext;
  Field kullanicikayittekrarsifretext;
  Field kullaniciemailtext;
  Panel LoginPlace;
  Panel RegisterPlace;
  Panel EpostaYollaButonu;
  Ship myship;
  // Password change.
  Field KullaniciSifreDegistirAdText;
  Field KullaniciSifreDegistirSifreText;
  Field KullaniciSifreDegistirYeniSifreText;
  Field KullaniciSifreDegistirYeniSifreTekrarText;
  Field KullaniciSifreDegistirEmailText;
  Warning KullaniciSifreDegistirUyariEkrani;
  // User-name change.
  Field KullaniciAdDegistirAdText;
  Field KullaniciAdDegistirSifreText;
  Field KullaniciAdDegistirYeniAdText;
  Field KullaniciAdDegistirYeniAdTekrarText;
  Field KullaniciAdDegistirEmailText;
  Warning KullaniciAdDegistirUyariEkrani;
  // Forgotten account.
  Field SifreIstekEmailText;
  Warning SifreIstekUyariEkrani;
  // Promotion code.
  Field promosyonCodeText;
  Panel promosyonCodePlaceIptal;
  Panel promosyonCodePlaceOnay;
  // Account deletion.
  Field hesapSilOnaylamaKoduText;
  Field hesapSilAdText;
  Field hesapSilSifreText;
  Field hesapSilEmailText;
  Warning hesapSilUyariEkrani;
  Warning CodePlaceUyariEkrani;
  Panel CodePlace2;
  Panel HesapSilPlace;
  Panel ReplacePlace;
  // E-mail change.
  Field MailDegistirOnaylamaKoduText;
  Field MailDegistirAdText;
  Field MailDegistirSifreText;
  Field MailDegistirYeniMailText;
  Field MailDegistirYeniMailTekrarText;
  Field MailDegistirEmailText;
  Field YeniMailDegistirOnaylamaKoduText;
  Warning MailDegistirUyariEkrani;
  Warning CodePlaceUyariEkrani2;
  Panel CodePlace;
  Panel EpostaReplacePlace;

  // Buttons of the screens.
  void KayitOl();
  void KullaniciSifreDegistir();
  void KullaniciAdiDegistir();
  void SifreSifirla();
  void HesapSil();
  void HesapSilKaydet();
  void MailDegistir();
  void MailDegistirKaydet();
  void PromosyonKodunuKontrolEt();
  void ButonuPasifYap(engine::Button& button);
  void SunucuyaBaglanmayiDene();
  void SunucuyaGecBaglan();

  // Requests; `target` is the caller's ship.
  void CmdKayitol(Ship target, const std::string& kullanici_adi, int32_t versionkac, const std::string& eposta,
                  const std::string& sifre, const std::string& promosyon);
  void CmdSifreDegistirmeyeBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                 int32_t versionkac, const std::string& eposta, const std::string& yenisifre);
  void CmdAdiDegistirmeyeBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                               int32_t versionkac, const std::string& eposta, const std::string& yeniad);
  void CmdSifreIstegiBasla(Ship target, int32_t versionkac, const std::string& eposta);
  void CmdHesapSilBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre, int32_t versionkac,
                        const std::string& eposta);
  void SunucuHesapSilKaydet(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                            const std::string& yenieposta, const std::string& Verification);
  void CmdMailDegistirmeyeBasla(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                int32_t versionkac, const std::string& eposta, const std::string& yeniMail);
  void SunucuMailDegistirKaydet(Ship target, const std::string& kullanici_adi, const std::string& sifre,
                                const std::string& yenieposta, const std::string& Verification,
                                const std::string& VerificationYeni);

  // Owner replies, addressed to this client's connection.
  void TargetKayitMesajiDonus(net::NetworkConnection* target, int32_t donenveri);
  void SunucuKayitonus(net::NetworkConnection* target, bool deger);
  void TargetSifreDonusMesajiDonus(net::NetworkConnection* target, int32_t donenveri);
  void TargetAdDonusMesajiDonus(net::NetworkConnection* target, int32_t donenveri);
  void TargetSifreIstegiDonusMesajiDonus(net::NetworkConnection* target, int32_t donenveri);
  void TargetMailDonusHesapSilMesajiDonus(net::NetworkConnection* target, int32_t donenveri);
  void SunucuHesapSilDonus(net::NetworkConnection* target, bool deger);
  void TargetMailDonusMesajiDonus(net::NetworkConnection* target, int32_t donenveri);
  void SunucuMailDegistirDonus(net::NetworkConnection* target, bool deger);

 private:
  // Shows a failed check's TextId; true when the form may send.
  bool Passes(const FormCheck& check, const Warning& warning);
  void Show(const Warning& warning, int textId);
  // Stores MyShip in `myship` and returns it, to be sent as the target.
  Ship Caller();
  int Version() const;
  engine::Routine EpostaYollaButonunuGeriGetir();
};

}  // namespace game
