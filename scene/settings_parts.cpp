/*
 * Builds the single controls of the settings screen and two larger pieces: the sea renderers with
 * their sprites, and the key-binding list with its key pad. The Make functions return their
 * control to the caller, while the Build functions store what they make in fields of OptionsScreen
 * and KeyBindings. A click on a binding button passes its slot to KisayolTusuAta, and a click on a
 * pad button passes its id to TusAtama on the same KeyBindings. The listeners hold engine::Ref
 * handles and test them before calling.
 */
#include "scene/settings_parts.h"

#include <array>

#include "core/game_manager.h"
#include "settings/key_bindings.h"
#include "settings/options_screen.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "scene/settings.h"

namespace game {

// Binds the caller's valueText to the new text but writes nothing into it and attaches no change
// listener.
engine::Slider& MakeSlider(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                           engine::Ref<engine::Text>& valueText) {
  engine::Slider& slider = b.Ui<engine::Slider>(path, parent);
  slider.SetWholeNumbers(true);
  slider.SetMaxValue(100);
  valueText = &b.Ui<engine::Text>("Deger", slider.gameObject());
  return slider;
}

engine::Toggle& MakeToggle(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                           std::function<void(engine::Toggle&)> changed) {
  engine::Toggle& toggle = b.Ui<engine::Toggle>(path, parent);
  // The listener drops the bool and hands over the toggle itself, so changed has to read the new
  // state from it. It keeps its own copy of changed, which therefore outlives this call.
  toggle.onValueChanged.AddPersistentListener([t = engine::Ref<engine::Toggle>(&toggle), changed](bool) {
    if (t) changed(*t);
  });
  return toggle;
}

engine::Dropdown& MakeDropdown(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                               const std::vector<std::string>& options) {
  engine::Dropdown& dropdown = b.Ui<engine::Dropdown>(path, parent);
  dropdown.AddOptions(options);
  dropdown.captionText = &b.Ui<engine::Text>("Label", dropdown.gameObject());
  // Comes last because the shown value depends on both the options and the caption text set above.
  dropdown.RefreshShownValue();
  return dropdown;
}

void BuildSea(SceneBuilder& b, OptionsScreen& o) {
  engine::GameObject& sea = b.At("Denizler");
  for (int i = 0; i < OptionsScreen::kSeaRenderers; ++i) {
    o.denizGorseller.emplace_back(&b.Add<engine::SpriteRenderer>("Deniz" + std::to_string(i), &sea));
  }
  for (int i = 0; i < 2; ++i) {
    o.bonusDenizGorseller.emplace_back(&b.Add<engine::SpriteRenderer>("BonusDeniz" + std::to_string(i), &sea));
  }
  using SeaSprite = engine::Sprite OptionsScreen::*;
  // Pairs each sprite member with its picture name, so another sea sprite needs a row here as well
  // as a member.
  const std::pair<SeaSprite, const char*> sprites[] = {
      {&OptionsScreen::ortaMaviDeniz, "ortaMaviDeniz"},         {&OptionsScreen::koyuMaviDeniz, "koyuMaviDeniz"},
      {&OptionsScreen::acikYesilDeniz, "acikYesilDeniz"},       {&OptionsScreen::acikMaviDeniz, "acikMaviDeniz"},
      {&OptionsScreen::kirmiziDeniz, "kirmiziDeniz"},           {&OptionsScreen::koyuYesilDeniz, "koyuYesilDeniz"},
      {&OptionsScreen::lowOrtaMaviDeniz, "lowOrtaMaviDeniz"},   {&OptionsScreen::lowKoyuMaviDeniz, "lowKoyuMaviDeniz"},
      {&OptionsScreen::lowAcikYesilDeniz, "lowAcikYesilDeniz"}, {&OptionsScreen::lowAcikMaviDeniz, "lowAcikMaviDeniz"},
      {&OptionsScreen::lowKirmiziDeniz, "lowKirmiziDeniz"},     {&OptionsScreen::lowKoyuYesilDeniz, "lowKoyuYesilDeniz"},
  };
  for (const auto& [member, name] : sprites) o.*member = engine::Sprite(name);
}

void BuildKeyBindings(SceneBuilder& b, GameManager& gm, engine::GameObject& settings, engine::GameObject& game) {
  KeyBindings& k = b.Add<KeyBindings>(gm.gameObject());
  engine::Ref<KeyBindings> keys(&k);
  engine::GameObject& list = b.At("Tuslar", settings);
  // Indexed by slot and not by the order of kBindings, because the fields below are picked by slot
  // number. An entry stays null if no binding has its slot.
  std::array<engine::Text*, kBindingCount> bySlot{};
  for (const BindingEntry& binding : kBindings) {
    // Two columns of ten, so that each button's label is where a click on
    // it lands.
    engine::Button& button = b.Ui<engine::Button>(binding.storedKey, list);
    // Slots 0 to 9 run down the left column from y 225 to -225. Slot 13 goes right, at x 250 and y
    // 225 - 50 * 3 = 75.
    b.Placed(button, {binding.slot < 10 ? -250.0f : 250.0f, 225.0f - 50.0f * static_cast<float>(binding.slot % 10)},
             {200, 40});
    button.onClick.AddPersistentListener([keys, slot = binding.slot] {
      if (keys) keys->KisayolTusuAta(slot);
    });
    bySlot[static_cast<size_t>(binding.slot)] = &b.Placed(b.Ui<engine::Text>("Text", button.gameObject()), {0, 0}, {200, 40});
  }
  engine::Ref<engine::Label>* single[] = {
      &k.hareketWkeykoduText,      &k.hareketSkeykoduText,  &k.hareketAkeykoduText, &k.hareketDkeykoduText,
      &k.GemiyeKilitlenButtontext, &k.haritaatlakeykodtext, &k.SaldirButtontext,    &k.SaldirDurdurButtontext,
  };
  // The order of the list above is the slot order, so moving a field there gives it another
  // button's label.
  for (int slot = 0; slot < 8; ++slot) *single[slot] = bySlot[static_cast<size_t>(slot)];
  k.stacktusukeykodtext = bySlot[18];
  k.tamirkeykodtext = bySlot[19];
  // Each hotbar key owns two neighbouring entries: key 3 has its settings label in entry 6 and its
  // label on the game's hotbar in entry 7.
  for (int key = 0; key < kHotbarKeyCount; ++key) {
    k.hotbarkeykodstext[static_cast<size_t>(2 * key)] = bySlot[static_cast<size_t>(HotbarSlot(key))];
    k.hotbarkeykodstext[static_cast<size_t>(2 * key + 1)] =
        &Decor(b.Ui<engine::Text>("AltArayuz/Hotbar/Slot" + std::to_string(key) + "/Tus", game));
  }

  engine::GameObject& pad = b.Inactive(b.At("KlavyeCanvas"));
  b.Add<engine::RectTransform>(pad);
  b.Add<engine::GraphicRaycaster>(pad);
  b.Add<engine::Canvas>(pad);
  k.klavyeCanvas = &pad;
  k.butonBilgilendirmeText = &b.Ui<engine::Text>("Bilgi", pad);
  // Ids run from 1 to kKeyPadButtons inclusive, and the number in the object's name is the one
  // TusAtama receives.
  for (int id = 1; id <= kKeyPadButtons; ++id) {
    b.Ui<engine::Button>("Tus" + std::to_string(id), pad).onClick.AddPersistentListener([keys, id] {
      if (keys) keys->TusAtama(id);
    });
  }
}

}  // namespace game
