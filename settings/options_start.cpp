// The start: every stored option applied to the scene, in the game's order.
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "settings/options.h"
#include "settings/options_controls.h"
#include "settings/options_screen.h"
#include "settings/options_sizes.h"
#include "core/player.h"
#include "settings/settings.h"
#include "account/sign_in.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/settings_store.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_slider.h"

namespace game {
namespace {

// Slots are numbered 0 to 3, and the number is appended to both key names.
constexpr int kSavedLoginSlots = 4;
// Holds the number of the slot whose login fills the form at start.
constexpr std::string_view kChosenSlotKey = "oyuncununsectigikayit";

// The login form belongs to sign-in, which fills it from a saved slot.
void FillLoginForm(GameManager& gm, int slot) {
  if (auto* screen = gm.GetComponent<SignInScreen>()) screen->OyuncununGirisBilgisiniGetir(slot);
}

// The name key of slot 0 stands for the whole set: if it exists, even with an empty text, nothing
// is written, so saved logins are never overwritten here.
void WriteEmptySavedLogins(engine::SettingsStore& store) {
  if (store.HasKey("oyuncuadi0")) return;
  for (int k = 0; k < kSavedLoginSlots; ++k) {
    store.SetString("oyuncuadi" + engine::ToText(k), "");
    store.SetString("oyuncusifresi" + engine::ToText(k), "");
  }
}

}  // namespace

void PlayerPrefsleriAyarla(GameManager& gm) {
  if (OptionsScreen* screen = OptionsScreen::Of(gm)) {
    screen->PlayerPrefsleriAyarla();
  } else {
    engine::Log::Warning("GameManager: no options screen; the stored options are not applied");
  }
}

// Unlike the start above, this does nothing and logs nothing when there is no options screen.
void MobilArayuzScaleBuyut(GameManager& gm) {
  if (OptionsScreen* screen = OptionsScreen::Of(gm)) screen->MobilArayuzScaleBuyut();
}

OptionsScreen* OptionsScreen::Of(const GameManager& gm) { return gm.GetComponent<OptionsScreen>(); }

// The result is dereferenced unchecked, so this component must sit on the same object as the
// GameManager. Of relies on the same arrangement from the other side.
GameManager& OptionsScreen::gm() const { return *gameObject().GetComponent<GameManager>(); }

// Most options follow one pattern: the stored value is read, Check puts it on the toggle and hands
// it back, and the result becomes the game's flag or is applied at once. A single read therefore
// feeds both the control and the game, and the two cannot disagree.
void OptionsScreen::PlayerPrefsleriAyarla() {
  engine::SettingsStore& store = ClientPrefs();
  GameManager& g = gm();
  WriteDefaultIfMissing(store, option::dil);
  WriteEmptySavedLogins(store);
  // Must come before the form is filled, so that a first start has a chosen slot, number 0.
  if (!store.HasKey(kChosenSlotKey)) store.SetInt(kChosenSlotKey, 0);
  FillLoginForm(g, store.GetInt(kChosenSlotKey, 0));
  // Only missing keys are written, so a toggle the player stored as 0 stays 0. It runs before the
  // options below are read.
  for (const OptionEntry& option : kStartOptions) WriteDefaultIfMissing(store, option);
  if (auto* logbook = g.GetComponent<Logbook>()) logbook->SeyirDefteriDoldur();

  ApplyVolumes();
  Show(g.KordinatArayuzObje, Check(koordinatToggle, ReadToggle(store, option::koordinat)));
  g.gulleMod = Check(gulleToggle, ReadToggle(store, option::gullemod));
  g.efektMod = Check(efektToggle, ReadToggle(store, option::efektmod));
  Show(g.SisObjesi, Check(sisToggle, ReadToggle(store, option::sis)));
  g.kristalnimetmod = Check(kristalnimetToggle, ReadToggle(store, option::kristalnimetmod));
  g.tekGulleMod = Check(tekGulleModToggle, ReadToggle(store, option::tekgullemod));
  g.gemiozelefektMod = Check(gemiOzelEfektModToggle, ReadToggle(store, option::gemiozelefektmod));

  // Read once for both the engine and the drop-down. ReadOption also replaces a level outside the
  // range with the default and stores it again.
  int quality = ReadOption(store, option::grafikkalitesi);
  engine::Application::Settings().qualityLevel = quality;
  Choose(qualitydropdown, quality);
  Choose(seaQualityDropdown, ReadOption(store, option::denizseviyesi));

  g.otomatikSaldiriMod = Check(otomatikSaldiriToggle, ReadToggle(store, option::otomatiksaldiri));
  // Takes the flag set one line earlier, so the two lines must stay in this order; the same holds
  // for the rocket and frame-rate pairs below.
  ShowAutoAttack(g.otomatikSaldiriMod);
  g.OtomatikRoketMod = Check(OtomatikRoketToggle, ReadToggle(store, option::otomatikroket));
  ShowAutoRocket(g.OtomatikRoketMod);
  g.fpsgosterMod = Check(fpsgosterModToggle, ReadToggle(store, option::fpsgostermod));
  ShowFrameRate(g.fpsgosterMod);
  g.dalgaEfektiModu = Check(dalgaEfektToggle, ReadToggle(store, option::dalgaefektmod));
  DenizGorunumuAyarla();
  ShowMiniMap(Check(miniMapToggle, ReadToggle(store, option::minimapmod)));
  ApplyColourQuality(Check(renkkalitesiModToggle, ReadToggle(store, option::renkkalitesimod)));
  g.idGozukmelimiMod = Check(idGozukmelimiToggle, ReadToggle(store, option::idgozukmelimi));
  g.gemiSohbetAcikmiMod =
      Check(gemiSohbetAcikmiToggle, ReadToggle(store, option::gemisohbetacikmi));
  Show(olumChat, Check(serverBoardToggle, ReadToggle(store, option::serverboard)));
  // Anything nearer to the camera than one unit is not drawn.
  if (g.maincamera) g.maincamera->nearClipPlane = 1;

  ShowSlider(oyuncuAdiSlider, oyuncuAdiSliderText, ReadOption(store, option::oyuncuadboyut));
  ShowSlider(gemiBoyutuSlider, gemiBoyutuSliderText, ReadOption(store, option::gemiboyutlari));
  ShowSlider(miniMapBoyutuSlider, miniMapBoyutuSliderText, ReadOption(store, option::minimapboyut));
  // Often there is no ship yet at this point. One made later from a template with
  // GemininBoyutunuAyarla sizes itself in its own Start.
  if (g.MyShip) {
    if (engine::Transform* sprite = g.MyShip->transform().Find("default")) ApplyShipScale(sprite->gameObject());
  }
  ApplyMiniMapSizes();

  // Sets only the drop-down; the target frame rate is set from the same key by
  // SettingsMenu::Start. A stored 12 is outside the list, so it becomes the default 3 here and in
  // the store.
  Choose(fpsdropdown, ReadOption(store, option::fpsayarikacta));
  // The menu size is offered but not applied at start.
  Show(menuBoyutSlider, false);
  Show(menuBoyutSliderText, false);
  Show(menuBoyutText, false);
  ShowSlider(joystickSlider, joystickSliderText, ReadOption(store, option::joystick));
}

}  // namespace game
