/*
 * Loads the key bindings into GameManager's fields, shows them on labels and lets the player
 * change them through the key pad. A slot number ties everything together: it selects the field,
 * the labels and the entry in kBindings. Rebinding takes two steps: KisayolTusuAta remembers the
 * slot in istenentusid and opens the pad, then TusAtama checks the chosen key and applies it.
 */
#include "settings/key_bindings.h"

#include <vector>

#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

// The key pad's message texts.
constexpr int kChooseKeyText = 91;    // "Please choose a button!"
constexpr int kKeyInUseText = 90;     // "The button has a command! Please choose another button!"
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

bool IsSlot(int slot) { return slot >= 0 && slot < kBindingCount; }

// The hotbar key a slot binds, or -1.
int HotbarKeyOf(int slot) {
  // Key 0 has slot 17, after keys 1 to 9 in slots 8 to 16, so it needs its own case. Slot 10 gives
  // 10 - 8 + 1 = 3.
  if (slot == HotbarSlot(0)) return 0;
  if (slot >= HotbarSlot(1) && slot <= HotbarSlot(9)) return slot - HotbarSlot(1) + 1;
  return -1;
}

}  // namespace

// The array follows slots 0 to 7 of kBindings by position; a changed order there must be repeated
// here and in ShowLabel.
engine::KeyCode* BindingField(GameManager& gm, int slot) {
  engine::KeyCode* fields[] = {
      &gm.hareketWkeykodu,     &gm.hareketSkeykodu,    &gm.hareketAkeykodu,  &gm.hareketDkeykodu,
      &gm.gemiyekilitlenkeykod, &gm.haritaatlakeykod,  &gm.saldirkeykodu,    &gm.saldirdurdurkeykod,
  };
  if (slot >= 0 && slot < 8) return fields[slot];
  if (int k = HotbarKeyOf(slot); k >= 0) return &gm.hotbarkeykod[static_cast<size_t>(k)];
  if (slot == 18) return &gm.stacktusukeykod;
  if (slot == 19) return &gm.tamirkeykod;
  return nullptr;
}

KeyBindings* KeyBindings::Of(const GameManager& gm) { return gm.GetComponent<KeyBindings>(); }

GameManager& KeyBindings::gm() const { return *gameObject().GetComponent<GameManager>(); }

void KeyBindings::ShowLabel(int slot, engine::KeyCode key) {
  const engine::Ref<engine::Label>* single[] = {
      &hareketWkeykoduText,      &hareketSkeykoduText,  &hareketAkeykoduText, &hareketDkeykoduText,
      &GemiyeKilitlenButtontext, &haritaatlakeykodtext, &SaldirButtontext,    &SaldirDurdurButtontext,
  };
  std::vector<engine::Label*> labels;
  if (slot >= 0 && slot < 8) labels.push_back(single[slot]->get());
  if (int k = HotbarKeyOf(slot); k >= 0) {
    labels.push_back(hotbarkeykodstext[static_cast<size_t>(2 * k)].get());
    labels.push_back(hotbarkeykodstext[static_cast<size_t>(2 * k + 1)].get());
  }
  if (slot == 18) labels.push_back(stacktusukeykodtext.get());
  if (slot == 19) labels.push_back(tamirkeykodtext.get());
  const std::string text = KeyLabel(key);
  for (engine::Label* label : labels) {
    // A label that isn't set is skipped, so a scene may leave some out.
    if (label) label->text = text;
  }
}

void KeyBindings::TuslariYukle() {
  engine::SettingsStore& store = ClientPrefs();
  GameManager& g = gm();
  // kLoadOrder holds just valid slots, so BindingField never returns null here.
  for (int slot : kLoadOrder) {
    engine::KeyCode key = LoadBinding(store, kBindings[static_cast<size_t>(slot)]);
    *BindingField(g, slot) = key;
    ShowLabel(slot, key);
  }
  for (int k = 0; k < kHotbarKeyCount; ++k) g.hotbarneyapacakkeykod[static_cast<size_t>(k)] = LoadHotbarAction(store, k);
}

void KeyBindings::ShowMessage(int textId, bool refused) {
  if (!butonBilgilendirmeText) return;
  const DilSistemi* dil = gm().DilSistemiObje.get();
  butonBilgilendirmeText->text = dil ? dil->ReadString(textId) : "";
  butonBilgilendirmeText->color = refused ? kYellow : kWhite;
}

void KeyBindings::KisayolTusuAta(int id) {
  gm().istenentusid = id;
  ShowMessage(kChooseKeyText, false);
  if (klavyeCanvas) klavyeCanvas->SetActive(true);
}

void KeyBindings::GelenKeyCoduAtama(int gelenID) { atanacakKey = PadKeyCode(gelenID); }

void KeyBindings::TusAtama(int gelenID) {
  GameManager& g = gm();
  GelenKeyCoduAtama(gelenID);
  const int slot = g.istenentusid;
  bool inUse = false;
  // The slot being rebound is compared too, so choosing the key it already has is also refused.
  for (int s = 0; s < kBindingCount; ++s) inUse = inUse || *BindingField(g, s) == atanacakKey;
  // A refusal changes no binding and leaves the pad open for another choice.
  if (!IsSlot(slot) || inUse) {
    if (!IsSlot(slot)) engine::Log::Warning("key pad: no binding slot " + engine::ToText(slot) + " to bind");
    ShowMessage(kKeyInUseText, true);
    return;
  }
  *BindingField(g, slot) = atanacakKey;
  ShowLabel(slot, atanacakKey);
  // Field, label and store change together, so the new key works at once and is loaded again at
  // the next start.
  StoreBinding(ClientPrefs(), kBindings[static_cast<size_t>(slot)], atanacakKey);
  ShowMessage(kChooseKeyText, false);
  if (klavyeCanvas) klavyeCanvas->SetActive(false);
}

}  // namespace game
