#pragma once
// SignInScreen: the login screen's feature component on the GameManager
// object. The sign-in button, the four saved-login buttons, the failure and
// version texts, and the sequence that runs when the server accepts the
// sign-in. What is sent goes through the connection manager.
#include <array>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class Player;

// What the sign-in reply carries besides its text, on success.
struct SignInResult {
  engine::Vector3 isinlanilankonum;
  int64_t elitpuan = 0;
  int32_t klanuyetagiddonus = 0;
  int32_t yetkidonenveri = 0;
  int32_t donenhangiElitGemiyiKullaniyor = 0;
  int32_t gelenoyuncuLeveli = 0;
};

class SignInScreen : public engine::Component {
 public:
  static constexpr int kSavedLoginButtons = 4;

  // The scene's login screen, on the GameManager object.
  static SignInScreen* Of(const engine::Scene& scene);

  engine::Ref<engine::InputField> kullaniciaditext;
  engine::Ref<engine::InputField> sifretext;
  engine::Ref<engine::Text> kullanicilogintext;
  engine::Ref<engine::GameObject> purchasePlace;
  engine::Ref<engine::GameObject> codePlace;
  std::array<engine::Ref<engine::GameObject>, kSavedLoginButtons> girisKayitliBilgiler;
  // How many times the status line was set, so that a second failure with
  // the same text can be told from no answer at all.
  int statusSetCount = 0;

  void Awake() override;

  void GirisYap();
  void OyuncununGirisBilgileriniKaydet();
  void OyuncununGirisBilgisiniSil(int id);
  void OyuncununGirisBilgisiniGoster();
  void OyuncununGirisBilgisiniGetir(int gelenid);

  // The reply's three outcomes.
  void GirisBasarisiz(const std::string& donenveri);
  void VersiyonUyarisiGoster();
  void GirisBasarili(Player& ship, const SignInResult& result);

  // The login screen again, after the account was opened elsewhere.
  void GirisEkraninaDon();

 private:
  void ShowStatus(const std::string& text);
};

}  // namespace game
