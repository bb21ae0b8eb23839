#pragma once
// Rebinding keys: the labels that show each binding, the on-screen key pad
// and its message, and loading the bindings from the settings store. A
// feature component on the GameManager object; the bindings themselves are
// GameManager's fields.
#include <array>

#include "settings/key_bindings_table.h"
#include "engine/component.h"
#include "engine/key_codes.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class GameManager;

// GameManager's field of a binding slot; null for a slot outside 0 to 19.
engine::KeyCode* BindingField(GameManager& gm, int slot);

class KeyBindings : public engine::Component {
 public:
  static KeyBindings* Of(const GameManager& gm);

  // The bindings take their stored keys when the controller starts.
  void Start() override { TuslariYukle(); }

  // The twenty bindings, their labels and the hotbar actions, from the store.
  void TuslariYukle();
  // A binding button: starts rebinding slot `id`.
  void KisayolTusuAta(int id);
  // A key-pad button: binds its key to the slot being rebound.
  void TusAtama(int gelenID);
  void GelenKeyCoduAtama(int gelenID);

  engine::Ref<engine::Label> hareketWkeykoduText, hareketSkeykoduText, hareketAkeykoduText, hareketDkeykoduText,
      GemiyeKilitlenButtontext, haritaatlakeykodtext, SaldirButtontext, SaldirDurdurButtontext,
      stacktusukeykodtext, tamirkeykodtext;
  // Two labels for each hotbar key k, entries 2k and 2k+1.
  std::array<engine::Ref<engine::Label>, 2 * kHotbarKeyCount> hotbarkeykodstext;
  engine::Ref<engine::Label> butonBilgilendirmeText;
  engine::Ref<engine::GameObject> klavyeCanvas;
  engine::KeyCode atanacakKey = engine::KeyCode::None;

 private:
  GameManager& gm() const;
  void ShowLabel(int slot, engine::KeyCode key);
  void ShowMessage(int textId, bool refused);
};

}  // namespace game
