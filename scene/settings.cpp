/*
 * Builds the settings with their sliders, toggles and dropdowns, the key bindings, the number
 * check, the chat moderation, the joystick and the buttons that open and close the main menu.
 * BuildSettingsScene runs these steps in order and passes the game canvas and the settings panel
 * down. OptionsScreen, made by BuildOptions and looked up again by BuildSettingsMenu, holds the
 * option controls, while GameManager holds the panels that other scenes pick up and the lists of
 * panels to close. Listeners keep an engine::Ref to their component and do nothing once it is
 * gone. RegisterSettingsTemplates has to run first, since the snow template is fetched by name.
 */
#include "scene/settings.h"

#include <array>
#include <string>
#include <vector>

#include "moderation/admin_panel.h"
#include "moderation/anti_macro.h"
#include "core/game_manager.h"
#include "settings/key_bindings.h"
#include "settings/joystick_controller.h"
#include "settings/key_input.h"
#include "settings/options.h"
#include "settings/options_screen.h"
#include "settings/settings_menu.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/renderers.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_slider.h"
#include "sailing/camera_control.h"
#include "scene/effects.h"
#include "scene/settings_parts.h"
#include "scene/social.h"

namespace game {
namespace {

// The position in this list is the level that Setquality receives, so the order matters: "High"
// passes 3. The size is tied to kQualityLevelCount, and a name beyond that count does not compile.
constexpr std::array<const char*, kQualityLevelCount> kQualityNames = {"Very Low", "Low",       "Medium",
                                                                       "High",     "Very High", "Ultra"};
// SetFps receives the position, not the rate: choosing "60 FPS" passes 2. An entry put in the
// middle changes the meaning of every later index.
constexpr std::array<const char*, 9> kFrameRateNames = {"30 FPS",  "40 FPS",  "60 FPS",  "75 FPS", "90 FPS",
                                                        "120 FPS", "144 FPS", "180 FPS", "240 FPS"};
// Days offered by the ban buttons.
constexpr std::array<int, 4> kBanDays = {1, 3, 7, 30};

// Makes OptionsScreen and fills its fields with controls under `settings` and with the objects
// under `game` that the options act on. It has to run before BuildSettingsMenu, which adds two
// more dropdowns to the same component.
void BuildOptions(SceneBuilder& b, GameManager& gm, engine::GameObject& settings, engine::GameObject& game) {
  OptionsScreen& o = b.Add<OptionsScreen>(gm.gameObject());
  engine::Ref<OptionsScreen> screen(&o);
  // Makes one slider, stores it and its value text in the given fields, and calls the handler at
  // each change. The helper may capture by reference because it is used only inside this function;
  // the listener outlives the function, so it copies `screen` and `handler`.
  auto slider = [&](const char* path, engine::Ref<engine::Slider>& field, engine::Ref<engine::Text>& text,
                    void (OptionsScreen::*handler)()) {
    field = &MakeSlider(b, path, settings, text);
    // The new value is dropped because the handlers take no argument; the slider itself stays
    // reachable through the field set just above.
    field->onValueChanged.AddPersistentListener([screen, handler](float) {
      if (screen) (screen.get()->*handler)();
    });
  };
  slider("SesSeviyesi", o.sesSeviyesiSlider, o.sesSeviyesiSliderText, &OptionsScreen::SesSeviyesiSliderVeriDegistikceYazdir);
  slider("DenizSesSeviyesi", o.denizSesSeviyesiSlider, o.denizSesSeviyesiSliderText,
         &OptionsScreen::DenizSesSeviyesiSliderVeriDegistikceYazdir);
  slider("Joystick", o.joystickSlider, o.joystickSliderText, &OptionsScreen::JoystcikSliderVeriDegistikceYazdir);
  slider("OyuncuAdiBoyutu", o.oyuncuAdiSlider, o.oyuncuAdiSliderText, &OptionsScreen::OyuncuAdiSliderVeriDegistikceYazdir);
  slider("GemiBoyutu", o.gemiBoyutuSlider, o.gemiBoyutuSliderText, &OptionsScreen::GemiBoyutuSliderVeriDegistikceYazdir);
  slider("MiniMapBoyutu", o.miniMapBoyutuSlider, o.miniMapBoyutuSliderText,
         &OptionsScreen::MiniMapBoyutuSliderVeriDegistikceYazdir);
  slider("MenuBoyutu", o.menuBoyutSlider, o.menuBoyutSliderText, &OptionsScreen::MenuBoyutSliderVeriDegistikceYazdir);
  o.menuBoyutText = &b.Ui<engine::Text>("MenuBoyutuBaslik", settings);

  // Works like `slider`, except that the handler is given the toggle that changed.
  auto toggle = [&](const char* path, engine::Ref<engine::Toggle>& field, void (OptionsScreen::*handler)(engine::Toggle&)) {
    field = &MakeToggle(b, path, settings, [screen, handler](engine::Toggle& t) {
      if (screen) (screen.get()->*handler)(t);
    });
  };
  toggle("Koordinat", o.koordinatToggle, &OptionsScreen::KordinatAcKapa);
  toggle("ServerBoard", o.serverBoardToggle, &OptionsScreen::ServerBoardAcKapat);
  toggle("Gulle", o.gulleToggle, &OptionsScreen::GulleModAcKapa);
  toggle("Efekt", o.efektToggle, &OptionsScreen::EfektModAcKapa);
  toggle("KristalNimet", o.kristalnimetToggle, &OptionsScreen::KristalNimetModAcKapa);
  toggle("TekGulle", o.tekGulleModToggle, &OptionsScreen::TekGulleModAcKapa);
  toggle("GemiOzelEfekt", o.gemiOzelEfektModToggle, &OptionsScreen::GemiOzelEfektModAcKapa);
  toggle("OtomatikSaldiri", o.otomatikSaldiriToggle, &OptionsScreen::OtomatikSaldiriModAcKapa);
  toggle("OtomatikRoket", o.OtomatikRoketToggle, &OptionsScreen::OtomatikRoketModAcKapa);
  toggle("FpsGoster", o.fpsgosterModToggle, &OptionsScreen::FpsGosterModAcKapa);
  toggle("DalgaEfekt", o.dalgaEfektToggle, &OptionsScreen::DalgaEfektModAcKapa);
  toggle("MaviDeniz", o.maviDenizToggle, &OptionsScreen::MaviDenizModAcKapa);
  toggle("MiniMap", o.miniMapToggle, &OptionsScreen::MiniMapModAcKapa);
  toggle("RenkKalitesi", o.renkkalitesiModToggle, &OptionsScreen::RenkKalitesiModAcKapa);
  toggle("IdGozukmeli", o.idGozukmelimiToggle, &OptionsScreen::IDGozukmelimiModAcKapa);
  toggle("GemiSohbet", o.gemiSohbetAcikmiToggle, &OptionsScreen::GemiSohbetAcKapa);
  toggle("Sis", o.sisToggle, &OptionsScreen::SisModAcKapa);

  o.seaQualityDropdown = &MakeDropdown(b, "DenizKalitesi", settings, {"Low", "Normal"});
  o.seaQualityDropdown->onValueChanged.AddPersistentListener([screen](int) {
    if (screen) screen->SetDenizQuality();
  });

  o.denizSesi = &b.Add<engine::AudioSource>("DenizSesi", nullptr);
  // The sea sound is a bed that has to go on, so the clip starts over when it ends.
  o.denizSesi->loop = true;
  o.olumChat = &b.At("OlumChat", game);
  o.altArayuzBoyutObje = &b.At("AltArayuz", game);
  o.postProcressObje = &b.At("PostProcess");
  // The automatic fire pictures exist twice, in the desktop bar and in the mobile interface, and
  // the options screen gets both sets.
  o.otomatikGulleImage = &Decor(b.Ui<engine::Image>("AltArayuz/OtomatikGulle", game));
  o.otomatikRoketImage = &Decor(b.Ui<engine::Image>("AltArayuz/OtomatikRoket", game));
  o.otomatikGulleMobilImage = &Decor(b.Ui<engine::Image>("MobilArayuz/OtomatikGulle", game));
  o.otomatikRoketMobilImage = &Decor(b.Ui<engine::Image>("MobilArayuz/OtomatikRoket", game));
  // This is the same "MiniMap" path that BuildMinimap in the sailing scene uses for its frame, so
  // renaming one without the other would part the size option from the minimap.
  o.miniMapObjeler = {&Decor(b.Ui<engine::Image>("MiniMap", game)).gameObject()};
  // The names run from Olcek0 to Olcek followed by kMobileScaleObjects - 1, and the index in the
  // list equals that number.
  for (int i = 0; i < OptionsScreen::kMobileScaleObjects; ++i) {
    o.mobilArayuzScaleObjeler.emplace_back(&b.At("MobilArayuz/Olcek" + std::to_string(i), game));
  }
  engine::Button& lock = b.Ui<engine::Button>("AltArayuz/Kilit", game);
  lock.onClick.AddPersistentListener([screen] {
    if (screen) screen->BilgisayarMenuKilitAcKapat();
  });
  // The lock button carries a picture for each state. Hiding this one and leaving the next one
  // visible makes the bar start out unlocked.
  o.kilitliObje = &b.Inactive(b.At("Kilitli", lock.gameObject()));
  o.kilitsizObje = &b.At("Kilitsiz", lock.gameObject());

  BuildSea(b, o);
  // Both templates must be registered before this point; the snow one comes from
  // RegisterSettingsTemplates.
  o.havaDurumuSnowObjesi = b.scene().templates().Get(kSnowTemplate);
  o.dalgaEfektiObje = b.scene().templates().Get(kKopukTemplate);
  // Stored so that BuildCoordinatePanel fills this panel, which the coordinate option shows,
  // instead of making another.
  gm.KordinatArayuzObje = &b.At("Koordinat", game);
  gm.SisObjesi = &b.At("Sis");
}

void BuildSettingsMenu(SceneBuilder& b, GameManager& gm, engine::GameObject& settings) {
  SettingsMenu& menu = b.Add<SettingsMenu>(settings);
  gm.SettingsMenuObje = &settings;
  engine::Ref<SettingsMenu> m(&menu);
  // Relies on BuildOptions having put OptionsScreen on the manager; run earlier, there would be
  // nothing to refer to.
  OptionsScreen& o = *gm.GetComponent<OptionsScreen>();
  o.fpsdropdown = &MakeDropdown(b, "Fps", settings, {kFrameRateNames.begin(), kFrameRateNames.end()});
  o.fpsdropdown->onValueChanged.AddPersistentListener([m](int i) {
    if (m) m->SetFps(i);
  });
  o.qualitydropdown = &MakeDropdown(b, "Kalite", settings, {kQualityNames.begin(), kQualityNames.end()});
  o.qualitydropdown->onValueChanged.AddPersistentListener([m](int i) {
    if (m) m->Setquality(i);
  });
  engine::Toggle& full = MakeToggle(b, "TamEkran", settings, [m](engine::Toggle& t) {
    if (m) m->SetFullScreen(t.isOn());
  });
  // Sets the toggle to off without calling SetFullScreen, so building the scene leaves the window
  // mode alone.
  full.SetIsOnWithoutNotify(false);
}

// The check is split between two owners: the manager gets the hidden box and the text for the
// number, and AntiMacroPanel gets the entry field and the confirm button's call.
void BuildAntiMacroPanel(SceneBuilder& b, GameManager& gm, engine::GameObject& game) {
  AntiMacroPanel& panel = b.Add<AntiMacroPanel>(gm.gameObject());
  engine::GameObject& box = b.Inactive(b.At("BotKontrol", game));
  gm.botKontrolArayuzObje = &box;
  gm.botKontrolText = &b.Ui<engine::Text>("Sayi", box);
  panel.botKontrolInputText = &b.Ui<engine::InputField>("Giris", box);
  engine::Ref<AntiMacroPanel> p(&panel);
  b.Ui<engine::Button>("Onayla", box).onClick.AddPersistentListener([p] {
    if (p) p->BotKontrolSayacSifirla();
  });
}

void BuildModeration(SceneBuilder& b, GameManager& gm, engine::GameObject& game) {
  AdminPanel& admin = b.Add<AdminPanel>(gm.gameObject());
  engine::Ref<AdminPanel> a(&admin);
  // Makes a button that runs `handler` on the admin panel. The handler is copied into the listener
  // because it is called long after this function returns, and the object comes back so that the
  // caller can hide or list it.
  auto button = [&](std::string_view path, engine::GameObject& parent, auto handler) -> engine::GameObject& {
    engine::Button& made = b.Ui<engine::Button>(path, parent);
    made.onClick.AddPersistentListener([a, handler] {
      if (a) handler(*a);
    });
    return made.gameObject();
  };
  // The moderation menu hangs under the chat, so the chat has to exist by now. One that is already
  // stored is kept.
  if (!gm.Chat) BuildChatScene(b, gm, game);
  engine::GameObject& chat = *gm.Chat;
  engine::GameObject& menu = b.Inactive(b.At("Moderasyon", chat));
  engine::GameObject& banPanel = b.Inactive(b.At("BanPanel", game));
  admin.oyuncuBanlaText = &b.Ui<engine::Text>("Baslik", banPanel);
  button("Onayla", banPanel, [](AdminPanel& p) { p.OyuncuBanla(); });
  // Ban and kick show only for privileged accounts, from their sign-in; any
  // player may report a message.
  for (int days : kBanDays) {
    engine::Ref<engine::GameObject> shown(&banPanel);
    // Each button keeps its own number of days, so "Ban7" passes 7. The days are handed over
    // before the panel appears, and the ban itself waits for that panel's confirm button.
    gm.yetkiliButonlar.emplace_back(&b.Inactive(button("Ban" + std::to_string(days), menu, [days, shown](AdminPanel& p) {
      p.OyuncuBanlaPanelAc(days);
      if (shown) shown->SetActive(true);
    })));
  }
  // Hidden and added to yetkiliButonlar like the ban buttons, which leaves it to the sign-in to
  // show it.
  gm.yetkiliButonlar.emplace_back(&b.Inactive(button("Kick", menu, [](AdminPanel& p) { p.OyuncuKickle(); })));
  // Neither hidden nor listed, so it is there for everyone who opens the menu.
  button("Sikayet", menu, [](AdminPanel& p) { p.MesajSikayetEt(); });

  // The admin box, shown to administrators by their sign-in.
  engine::GameObject& panel = b.Inactive(b.At("AdminPanel", game));
  gm.adminPanelArayuzObje = &panel;
  admin.banlanacakidTextMesh = &b.Ui<engine::InputField>("Kutu", panel);
  button("Uygula", panel, [](AdminPanel& p) { p.AdminPanelYapilacaklar(); });
  button("IpBan", panel, [](AdminPanel& p) { p.AdminOyuncuIPBanla(); });
  // These are appended to the list that BuildSettingsScene starts by assignment. Moved ahead of
  // that assignment, the entries would be lost.
  gm.ArayuzKapanacakObjeler.emplace_back(&panel);
  gm.ArayuzKapanacakObjeler.emplace_back(&banPanel);
  gm.ArayuzKapanacakObjeler.emplace_back(&menu);
}

void BuildJoystick(SceneBuilder& b, GameManager& gm, engine::GameObject& game) {
  // The mobile interface spans the screen; the joystick sits in its
  // bottom-left corner, clear of the sea the player clicks on.
  engine::GameObject& mobile = b.At("MobilArayuz", game);
  // Reuses a rectangle that the object already has, as it may after BuildOptions placed pictures
  // under it, and adds one only if it is absent.
  auto* area = mobile.GetComponent<engine::RectTransform>();
  if (!area) area = &b.Add<engine::RectTransform>(mobile);
  // Anchors on opposite corners with a size delta of zero make the area exactly as large as its
  // parent, whatever the screen size.
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  area->SetSizeDelta({0, 0});
  engine::Image& background = b.Ui<engine::Image>("Joystick", mobile);
  engine::RectTransform& stick = *background.rectTransform();
  stick.SetAnchorMin({0, 0});
  stick.SetAnchorMax({0, 0});
  stick.SetSizeDelta({200, 200});
  // With the pivot in the middle, a 200 pixel stick at 160 covers 60 to 260 on both axes, which
  // leaves 60 pixels to the screen's edges.
  stick.SetAnchoredPosition({160, 160});
  b.Ui<engine::Image>("Handle", background.gameObject()).rectTransform()->SetSizeDelta({80, 80});
  b.Add<JoystickController>(background.gameObject());
  // The joystick pans the camera through the camera's controller.
  if (gm.maincamera && !gm.maincamera->GetComponent<KameraKontrol>()) b.Add<KameraKontrol>(gm.maincamera->gameObject());
}

// The game leaves to the scene how the main menu and its settings open: a
// menu button on the game screen, a settings button in the menu, and a
// button that closes the menu as Escape would.
void BuildMenuOpeners(SceneBuilder& b, GameManager& gm, engine::GameObject& menu, engine::GameObject& settings,
                      engine::GameObject& game) {
  // Adds a button that shows `panel`. The listener keeps a Ref to the panel alone; the builder is
  // used only while the button is being made.
  auto opens = [&b](std::string_view path, engine::GameObject& parent, engine::GameObject& panel) {
    b.Ui<engine::Button>(path, parent).onClick.AddPersistentListener([shown = engine::Ref(&panel)] {
      engine::SetActive(shown, true);
    });
  };
  opens("AnaMenuButon", game, menu);
  opens("AyarlarButon", menu, settings);
  // Hides the settings together with the menu, so that opening the menu again does not bring back
  // settings left open. The list is read at the press, so panels added to it after this point are
  // closed too.
  b.Ui<engine::Button>("KapatButon", menu).onClick.AddPersistentListener([ref = engine::Ref(&gm)] {
    if (!ref) return;
    for (const auto& panel : ref->anaMenuKapanacakObjeler) engine::SetActive(panel, false);
  });
}

}  // namespace

// The snow template is a bare named object, so the snow option has something to refer to.
void RegisterSettingsTemplates(engine::Scene& scene) {
  scene.templates().Register(std::string(kSnowTemplate),
                             [](engine::Scene& s) { return s.CreateObject(std::string(kSnowTemplate)); });
}

// Creates the canvas, menu and settings panel first, since the steps below hang their controls on
// them. The two panel lists are assigned before any step that appends to them.
void BuildSettingsScene(SceneBuilder& b) {
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  engine::GameObject& game = b.At("OyunIciCanvas");
  engine::GameObject& menu = b.At("AnaMenu", game);
  // The settings are a child of the menu, so they can be seen only while the menu is active.
  engine::GameObject& settings = b.Inactive(b.At("Ayarlar", menu));
  // The interface, hidden while a panel covers it, then the panels Escape
  // closes one at a time.
  gm.ArayuzKapanacakObjeler = {&b.At("Arayuz", game)};
  gm.anaMenuKapanacakObjeler = {&menu, &settings};
  BuildMenuOpeners(b, gm, menu, settings, game);
  // The next two calls must stay in this order, because the second looks up the component that the
  // first creates.
  BuildOptions(b, gm, settings, game);
  BuildSettingsMenu(b, gm, settings);
  BuildKeyBindings(b, gm, settings, game);
  BuildAntiMacroPanel(b, gm, game);
  BuildModeration(b, gm, game);
  BuildJoystick(b, gm, game);
  b.Add<KeyInput>(gm.gameObject());
  b.Add<KeyCountResetOnClick>(game);
  // Both fields lie inside the "Koordinat" panel that BuildOptions stored. BuildCoordinatePanel
  // finds them set, keeps them and only moves them into place.
  gm.kordinatHarfInputText = &b.Ui<engine::InputField>("Koordinat/Harf", game);
  gm.kordinatSayiInputText = &b.Ui<engine::InputField>("Koordinat/Sayi", game);
}

}  // namespace game
