// The controls' change handlers: each stores the new value first, then
// applies it as the start does, with a few extra steps of its own.
#include <string>

#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "settings/options.h"
#include "settings/options_controls.h"
#include "settings/options_screen.h"
#include "settings/options_sizes.h"
#include "core/player.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"

namespace game {
namespace {

// The slider's value, truncated, stored and shown; nothing without a slider.
std::optional<int> StoreSlider(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& text,
                               const OptionEntry& option) {
  // An empty optional, not 0, marks the missing slider: callers test for presence, so a stored
  // volume of 0 still reaches the audio.
  if (!slider) return std::nullopt;
  int value = static_cast<int>(slider->value());
  ClientPrefs().SetInt(option.key, value);
  ShowSliderValue(*slider, text);
  return value;
}


// Volumes are stored as whole percentages and the audio takes fractions: 80 becomes 0.8.
float Volume(int stored) { return static_cast<float>(stored) / 100.0f; }

}  // namespace

// ShowSlider does not trigger the change handlers, so the listener and the sea's audio source have
// to be set here as well.
void OptionsScreen::ApplyVolumes() {
  engine::SettingsStore& store = ClientPrefs();
  int ses = ReadOption(store, option::sesseviyesi);
  ShowSlider(sesSeviyesiSlider, sesSeviyesiSliderText, ses);
  engine::AudioListener::SetVolume(Volume(ses));
  int deniz = ReadOption(store, option::denizsesseviyesi);
  ShowSlider(denizSesSeviyesiSlider, denizSesSeviyesiSliderText, deniz);
  if (denizSesi) denizSesi->SetVolume(Volume(deniz));
}

// Serves both size sliders and sets both sizes on each call. No size is passed on to the two
// helpers, so a handler must store its new value before calling this. Until the own ship exists it
// does nothing.
void OptionsScreen::ApplyShipSizes() {
  GameManager& g = gm();
  if (!g.MyShip) return;
  engine::Transform& ship = g.MyShip->transform();
  // Only the sprite child is scaled, not the ship's root; the name plate hangs under OyuncuCanvas
  // and so keeps a size of its own.
  if (engine::Transform* sprite = ship.Find("default")) ApplyShipScale(sprite->gameObject());
  if (engine::Transform* plate = ship.Find("OyuncuCanvas/OyuncuAdBilgileri")) ApplyNamePlateSize(plate->gameObject());
}

void OptionsScreen::ApplyMiniMapSizes() {
  for (const auto& o : miniMapObjeler) {
    if (o) ApplyMiniMapSize(*o);
  }
}

void OptionsScreen::ShowMiniMap(bool shown) {
  for (const auto& o : miniMapObjeler) Show(o, shown);
}

void OptionsScreen::ShowAutoAttack(bool shown) {
  Show(otomatikGulleImage, shown);
  Show(otomatikGulleMobilImage, shown);
}

void OptionsScreen::ShowAutoRocket(bool shown) {
  Show(otomatikRoketImage, shown);
  Show(otomatikRoketMobilImage, shown);
}

void OptionsScreen::ShowFrameRate(bool shown) {
  Show(gm().Fpstext, shown);
  Show(gm().msText, shown);
}

void OptionsScreen::ApplyColourQuality(bool on) {
  // HavaDurumunuKontrolEt reads this flag rather than the store, so it has to be current before
  // the weather is checked.
  renkkalitesimod = on;
  Show(postProcressObje, on);
  if (gm().maincamera) gm().maincamera->renderPostProcessing = on;
}

void OptionsScreen::SesSeviyesiSliderVeriDegistikceYazdir() {
  if (auto v = StoreSlider(sesSeviyesiSlider, sesSeviyesiSliderText, option::sesseviyesi)) {
    engine::AudioListener::SetVolume(Volume(*v));
  }
}

void OptionsScreen::DenizSesSeviyesiSliderVeriDegistikceYazdir() {
  auto v = StoreSlider(denizSesSeviyesiSlider, denizSesSeviyesiSliderText, option::denizsesseviyesi);
  if (v && denizSesi) denizSesi->SetVolume(Volume(*v));
}

void OptionsScreen::JoystcikSliderVeriDegistikceYazdir() {
  StoreSlider(joystickSlider, joystickSliderText, option::joystick);
}

void OptionsScreen::OyuncuAdiSliderVeriDegistikceYazdir() {
  if (StoreSlider(oyuncuAdiSlider, oyuncuAdiSliderText, option::oyuncuadboyut)) ApplyShipSizes();
}

void OptionsScreen::GemiBoyutuSliderVeriDegistikceYazdir() {
  if (StoreSlider(gemiBoyutuSlider, gemiBoyutuSliderText, option::gemiboyutlari)) ApplyShipSizes();
}

void OptionsScreen::MiniMapBoyutuSliderVeriDegistikceYazdir() {
  // StoreSlider stands first in the condition, so the value is stored even without a ship; only
  // the resizing waits for one.
  if (StoreSlider(miniMapBoyutuSlider, miniMapBoyutuSliderText, option::minimapboyut) && gm().MyShip) {
    ApplyMiniMapSizes();
  }
}

void OptionsScreen::MenuBoyutSliderVeriDegistikceYazdir() {
  auto v = StoreSlider(menuBoyutSlider, menuBoyutSliderText, option::menuboyut);
  if (v && altArayuzBoyutObje) {
    // MenuScale turns the slider's number into a factor; 100 gives 0.6, for example. The same
    // factor goes to all three axes, which keeps the proportions.
    float s = MenuScale(*v);
    altArayuzBoyutObje->transform().SetLocalScale({s, s, s});
  }
}

void OptionsScreen::ServerBoardAcKapat(engine::Toggle& toggle) { Show(olumChat, StoreToggle(option::serverboard, toggle)); }

void OptionsScreen::KordinatAcKapa(engine::Toggle& toggle) {
  Show(gm().KordinatArayuzObje, StoreToggle(option::koordinat, toggle));
}

void OptionsScreen::GulleModAcKapa(engine::Toggle& toggle) { gm().gulleMod = StoreToggle(option::gullemod, toggle); }

void OptionsScreen::EfektModAcKapa(engine::Toggle& toggle) { gm().efektMod = StoreToggle(option::efektmod, toggle); }

void OptionsScreen::TekGulleModAcKapa(engine::Toggle& toggle) {
  gm().tekGulleMod = StoreToggle(option::tekgullemod, toggle);
}

void OptionsScreen::GemiSohbetAcKapa(engine::Toggle& toggle) {
  gm().gemiSohbetAcikmiMod = StoreToggle(option::gemisohbetacikmi, toggle);
}

void OptionsScreen::OtomatikSaldiriModAcKapa(engine::Toggle& toggle) {
  gm().otomatikSaldiriMod = StoreToggle(option::otomatiksaldiri, toggle);
  // The images follow the flag just stored, so the picture and the mode cannot drift apart.
  ShowAutoAttack(gm().otomatikSaldiriMod);
}

void OptionsScreen::OtomatikRoketModAcKapa(engine::Toggle& toggle) {
  gm().OtomatikRoketMod = StoreToggle(option::otomatikroket, toggle);
  ShowAutoRocket(gm().OtomatikRoketMod);
  // Cleared whichever way the toggle turns, so a true left from before the switch does not carry
  // over into the new mode.
  gm().roketAtisIzin = false;
}

void OptionsScreen::FpsGosterModAcKapa(engine::Toggle& toggle) {
  gm().fpsgosterMod = StoreToggle(option::fpsgostermod, toggle);
  ShowFrameRate(gm().fpsgosterMod);
}

void OptionsScreen::MaviDenizModAcKapa(engine::Toggle& toggle) {
  // The result is not needed, but the order is: DenizGorunumuAyarla reads the option back from the
  // store.
  StoreToggle(option::mavidenizmod, toggle);
  DenizGorunumuAyarla();
}

void OptionsScreen::SetDenizQuality() {
  // Without the drop-down there is no value to store, and the sea keeps its present look.
  if (!seaQualityDropdown) return;
  ClientPrefs().SetInt(option::denizseviyesi.key, seaQualityDropdown->value());
  DenizGorunumuAyarla();
}

void OptionsScreen::MiniMapModAcKapa(engine::Toggle& toggle) { ShowMiniMap(StoreToggle(option::minimapmod, toggle)); }

void OptionsScreen::RenkKalitesiModAcKapa(engine::Toggle& toggle) {
  // Sets renkkalitesimod, which both the condition below and HavaDurumunuKontrolEt depend on, so
  // it must run first.
  ApplyColourQuality(StoreToggle(option::renkkalitesimod, toggle));
  // Snow only comes with the next map change; it goes at once.
  if (!renkkalitesimod && gm().MyShip) HavaDurumunuKontrolEt(gm().MyShip->harita.get());
}

void OptionsScreen::BilgisayarMenuKilitAcKapat() {
  // The new state is the opposite of the stored one, not of bilgisayarMenuKilit, which begins
  // false even when 1 is stored. In that case the first press stores 0 and leaves the flag false,
  // and the second stores 1 and sets it.
  bool locked = !ReadToggle(ClientPrefs(), option::kilitlimenu);
  ClientPrefs().SetInt(option::kilitlimenu.key, locked ? 1 : 0);
  // The two objects get opposite states, so the button shows either the locked or the unlocked
  // one.
  Show(kilitliObje, locked);
  Show(kilitsizObje, !locked);
  gm().bilgisayarMenuKilit = locked;
}

}  // namespace game
