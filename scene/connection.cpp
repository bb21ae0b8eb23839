/*
 * Builds the way into and out of the game: the network manager with its transport, the login form,
 * the registration and account panels, and the quit and logout buttons. Three components share the
 * work: SignInScreen on the game manager, AccountScreens on the account object and the network
 * manager itself. The builders store widgets in their fields, and the buttons call their methods.
 * BuildConnectionScene fixes the order, because later builders use panels that earlier ones
 * stored.
 */
#include "scene/connection.h"

#include <memory>
#include <string>
#include <vector>

#include "account/account_screens.h"
#include "account/connection_settings.h"
#include "core/game_manager.h"
#include "account/kullanici_kaydet.h"
#include "account/network_manager.h"
#include "account/quit_logout.h"
#include "account/server_choice.h"
#include "account/ship_sign_in.h"
#include "account/sign_in.h"
#include "account/sign_in_requests.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "net/multiplex_transport.h"
#include "net/network_identity.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

using engine::GameObject;

engine::InputField* Field(SceneBuilder& b, std::string_view path, GameObject& parent) {
  return &b.Ui<engine::InputField>(path, parent);
}

engine::RichText* Warning(SceneBuilder& b, std::string_view path, GameObject& parent) {
  return &b.Ui<engine::RichText>(path, parent);
}

// Finds or makes a panel and sets its activity in either case, so calling it again for an existing
// panel can show or hide it. The rectangle is added just when missing, which keeps a reused object
// from getting a second one.
GameObject* Panel(SceneBuilder& b, std::string_view path, GameObject& parent, bool active = true) {
  GameObject& panel = b.At(path, parent);
  if (!panel.GetComponent<engine::RectTransform>()) panel.AddComponent<engine::RectTransform>();
  panel.SetActive(active);
  return &panel;
}

// Every launch starts on the default server, over a transport with its own
// time-out; the server choice swaps the transport in the first slot for the
// run.
OyunNetworkManager& BuildManager(SceneBuilder& b) {
  auto& manager = b.Add<OyunNetworkManager>("NetworkManager", nullptr);
  // The server list must not be empty here, and the login form's dropdown needs at least two
  // entries.
  const ServerEntry& entry = ConnectionSettings::Current().servers[0];
  manager.networkAddress = entry.address;
  // The server's transport goes inside a multiplex transport, not straight into the manager, so
  // that it can be swapped later while the outer transport stays. Ownership passes to the manager.
  auto slots = std::make_unique<net::MultiplexTransport>();
  slots->Add(ServerTransport(entry));
  manager.SetTransport(std::move(slots));
  return manager;
}

// Makes the fixed set of saved-login slots, hidden at first. Slot k holds one button that fetches
// login k and one that deletes it, and its position in girisKayitliBilgiler is the same k.
void BuildSavedLoginButtons(SceneBuilder& b, GameObject& form, SignInScreen& screen) {
  for (int k = 0; k < SignInScreen::kSavedLoginButtons; ++k) {
    GameObject& slot = *Panel(b, "GirisKayitliBilgi" + std::to_string(k), form, false);
    // The loop index is captured by value; a reference would be dangling by the time the button is
    // pressed.
    ButtonTo(b, "GirisBilgisiButon", slot, screen, [k](SignInScreen& s) { s.OyuncununGirisBilgisiniGetir(k); });
    // The path goes through the button made just above, so the text becomes its child.
    b.Ui<engine::Text>("GirisBilgisiButon/GirisBilgisiText", slot);
    ButtonTo(b, "GirisBilgisiSil", slot, screen, [k](SignInScreen& s) { s.OyuncununGirisBilgisiniSil(k); });
    screen.girisKayitliBilgiler[k] = &slot;
  }
}

// Builds the login panel and binds it to four objects. It needs gm.logincanvas to be set, and it
// stores accounts.LoginPlace, which BuildAccountPanels dereferences afterwards.
void BuildLoginForm(SceneBuilder& b, GameManager& gm, OyunNetworkManager& manager, IOSicinAyarlar& choice,
                    AccountScreens& accounts) {
  GameObject& canvas = *gm.logincanvas;
  auto& screen = b.Add<SignInScreen>(gm.gameObject());
  GameObject& login = *Panel(b, "LoginPlace", canvas);
  accounts.LoginPlace = &login;
  screen.kullaniciaditext = Field(b, "KullaniciAdiText", login);
  // Runs when editing of the name ends. The handler ignores the text it is given and passes the
  // field itself, after checking that both the field and the server choice still exist.
  screen.kullaniciaditext->onEndEdit.AddPersistentListener(
      [ref = engine::Ref<IOSicinAyarlar>(&choice), field = screen.kullaniciaditext](const std::string&) {
        if (ref && field) ref->OyuncununGirisiniKontrolEt(*field);
      });
  screen.sifretext = Field(b, "SifreText", login);
  screen.kullanicilogintext = &b.Ui<engine::Text>("KullaniciLoginText", login);
  // After a logout no client runs and nothing would start one: the sign-in
  // connects first (OyunaBaglan), and the request goes once the ship is up.
  // A reconnect under way is left to finish on its own.
  auto& signIn = ButtonTo(b, "GirisYapButon", login, manager, [](OyunNetworkManager& m) {
    if (!m.clientActive() && !m.yenidenBaglanmaCalisiyor) m.OyunaBaglan();
  });
  // Added after the connecting handler, because the sign-in request relies on a connection having
  // been started when no client was running.
  signIn.onClick.AddPersistentListener([ref = engine::Ref<SignInScreen>(&screen)] {
    if (ref) ref->GirisYap();
  });
  // Added last, so the button's own state changes after the connect and request steps. The button
  // is held by reference and checked like the other targets.
  signIn.onClick.AddPersistentListener([ref = engine::Ref<IOSicinAyarlar>(&choice), button = engine::Ref(&signIn)] {
    if (ref && button) ref->ButonOzelligiKapatAc(*button);
  });
  BuildSavedLoginButtons(b, login, screen);
  // The saved logins show when the player asks for them.
  ButtonTo(b, "KayitliGirislerButon", login, screen, [](SignInScreen& s) { s.OyuncununGirisBilgisiniGoster(); });
  auto& servers = b.Ui<engine::Dropdown>("SunucuSecimi", login);
  const auto& entries = ConnectionSettings::Current().servers;
  // Options stand in the order of the settings list, so the index handed to ServerDegistir is the
  // server's index: choosing the second option passes 1.
  servers.AddOptions(std::vector<std::string>{entries[0].address, entries[1].address});
  servers.onValueChanged.AddPersistentListener([ref = engine::Ref<IOSicinAyarlar>(&choice)](int server) {
    if (ref) ref->ServerDegistir(server);
  });
  auto& connect = ButtonTo(b, "OyunaBaglanButon", login, accounts, [](AccountScreens& a) { a.SunucuyaBaglanmayiDene(); });
  // The manager keeps the button's object, not the button component, so it can be shown or hidden
  // as a whole.
  gm.OyunaBaglanButon = &connect.gameObject();
  screen.purchasePlace = Panel(b, "purchasePlace", canvas);
  // This panel's name differs from the CodePlace of BuildCodeForms only in the case of its first
  // letter, so lookups must keep the case.
  screen.codePlace = Panel(b, "codePlace", canvas);
}

// Fills the registration panel, which stays hidden until the login panel's button swaps it in.
void BuildRegistration(SceneBuilder& b, GameObject& canvas, AccountScreens& a) {
  GameObject& place = *Panel(b, "RegisterPlace", canvas, false);
  a.RegisterPlace = &place;
  a.kayitekranuyaritext = Warning(b, "UyariText", place);
  a.kullanicikayitadtext = Field(b, "AdText", place);
  a.kullanicikayitsifretext = Field(b, "SifreText", place);
  a.kullanicikayittekrarsifretext = Field(b, "TekrarSifreText", place);
  a.kullaniciemailtext = Field(b, "EmailText", place);
  a.promosyonCodeText = Field(b, "PromosyonCodeText", place);
  // The code is checked on each change of the field, not just when editing ends.
  a.promosyonCodeText->onValueChanged.AddPersistentListener([ref = engine::Ref<AccountScreens>(&a)](const auto&) {
    if (ref) ref->PromosyonKodunuKontrolEt();
  });
  // Both result marks for the promotion code start hidden, so an untouched field shows neither.
  a.promosyonCodePlaceIptal = Panel(b, "PromosyonCodePlaceIptal", place, false);
  a.promosyonCodePlaceOnay = Panel(b, "PromosyonCodePlaceOnay", place, false);
  // Despite its name, this button submits the registration through KayitOl.
  a.EpostaYollaButonu = &ButtonTo(b, "EpostaYollaButonu", place, a, [](AccountScreens& s) { s.KayitOl(); })
                             .gameObject();
}

// Builds three forms for a new password, a new player name and a forgotten password. Child names
// such as AdText and Gonder repeat, which works because each form looks them up under its own
// panel. The forms are active themselves; their hidden parent keeps them out of sight.
void BuildChangeForms(SceneBuilder& b, GameObject& replace, AccountScreens& a) {
  GameObject& password = *Panel(b, "SifreDegistirPlace", replace);
  a.KullaniciSifreDegistirAdText = Field(b, "AdText", password);
  a.KullaniciSifreDegistirSifreText = Field(b, "SifreText", password);
  a.KullaniciSifreDegistirYeniSifreText = Field(b, "YeniSifreText", password);
  a.KullaniciSifreDegistirYeniSifreTekrarText = Field(b, "YeniSifreTekrarText", password);
  a.KullaniciSifreDegistirEmailText = Field(b, "EmailText", password);
  a.KullaniciSifreDegistirUyariEkrani = Warning(b, "UyariEkrani", password);
  ButtonTo(b, "Gonder", password, a, [](AccountScreens& s) { s.KullaniciSifreDegistir(); });

  GameObject& name = *Panel(b, "AdDegistirPlace", replace);
  a.KullaniciAdDegistirAdText = Field(b, "AdText", name);
  a.KullaniciAdDegistirSifreText = Field(b, "SifreText", name);
  a.KullaniciAdDegistirYeniAdText = Field(b, "YeniAdText", name);
  a.KullaniciAdDegistirYeniAdTekrarText = Field(b, "YeniAdTekrarText", name);
  a.KullaniciAdDegistirEmailText = Field(b, "EmailText", name);
  a.KullaniciAdDegistirUyariEkrani = Warning(b, "UyariEkrani", name);
  ButtonTo(b, "Gonder", name, a, [](AccountScreens& s) { s.KullaniciAdiDegistir(); });

  GameObject& forgotten = *Panel(b, "SifreIstekPlace", replace);
  a.SifreIstekEmailText = Field(b, "EmailText", forgotten);
  a.SifreIstekUyariEkrani = Warning(b, "UyariEkrani", forgotten);
  ButtonTo(b, "Gonder", forgotten, a, [](AccountScreens& s) { s.SifreSifirla(); });
}

// Builds the two changes that need a code, account deletion and a new mail address. Each has a
// request form under the replace panel and a separate code panel with its own submit button.
void BuildCodeForms(SceneBuilder& b, GameObject& canvas, GameObject& replace, AccountScreens& a) {
  GameObject& deletion = *Panel(b, "HesapSilPlace", replace);
  a.HesapSilPlace = &deletion;
  a.hesapSilAdText = Field(b, "AdText", deletion);
  a.hesapSilSifreText = Field(b, "SifreText", deletion);
  a.hesapSilEmailText = Field(b, "EmailText", deletion);
  a.hesapSilUyariEkrani = Warning(b, "UyariEkrani", deletion);
  ButtonTo(b, "Gonder", deletion, a, [](AccountScreens& s) { s.HesapSil(); });
  // The code panel hangs on the canvas, not under the replace panel, so it can be shown while that
  // one is hidden.
  GameObject& deletionCode = *Panel(b, "CodePlace2", canvas, false);
  a.CodePlace2 = &deletionCode;
  a.hesapSilOnaylamaKoduText = Field(b, "KodText", deletionCode);
  // The suffixes cross: the warning on CodePlace2 is CodePlaceUyariEkrani, and the one on
  // CodePlace is CodePlaceUyariEkrani2.
  a.CodePlaceUyariEkrani = Warning(b, "UyariEkrani", deletionCode);
  ButtonTo(b, "Gonder", deletionCode, a, [](AccountScreens& s) { s.HesapSilKaydet(); });

  GameObject& email = *Panel(b, "EpostaReplacePlace", replace);
  a.EpostaReplacePlace = &email;
  a.MailDegistirAdText = Field(b, "AdText", email);
  a.MailDegistirSifreText = Field(b, "SifreText", email);
  a.MailDegistirYeniMailText = Field(b, "YeniMailText", email);
  a.MailDegistirYeniMailTekrarText = Field(b, "YeniMailTekrarText", email);
  a.MailDegistirEmailText = Field(b, "EmailText", email);
  a.MailDegistirUyariEkrani = Warning(b, "UyariEkrani", email);
  ButtonTo(b, "Gonder", email, a, [](AccountScreens& s) { s.MailDegistir(); });
  GameObject& emailCode = *Panel(b, "CodePlace", canvas, false);
  a.CodePlace = &emailCode;
  // The mail change reads two codes from this panel, KodText and YeniKodText, where deletion reads
  // one.
  a.MailDegistirOnaylamaKoduText = Field(b, "KodText", emailCode);
  a.YeniMailDegistirOnaylamaKoduText = Field(b, "YeniKodText", emailCode);
  a.CodePlaceUyariEkrani2 = Warning(b, "UyariEkrani", emailCode);
  ButtonTo(b, "Gonder", emailCode, a, [](AccountScreens& s) { s.MailDegistirKaydet(); });
}

// The game leaves to the scene how a player moves between the login panel
// and the registration and account panels: a button that swaps them, and a
// back button on the other side.
void BuildPanelSwitch(SceneBuilder& b, std::string_view opener, GameObject& login, GameObject& panel) {
  // The button is made under the panel it hides. Capturing the builder by reference is fine
  // because the helper is used just within this function; the press handler keeps references to
  // the two panels instead.
  auto swaps = [&b](std::string_view path, GameObject& from, GameObject& to) {
    b.Ui<engine::Button>(path, from).onClick.AddPersistentListener([hide = engine::Ref(&from), show = engine::Ref(&to)] {
      engine::SetActive(hide, false);
      engine::SetActive(show, true);
    });
  };
  swaps(opener, login, panel);
  // The back button is the same swap with the panels exchanged. Both target panels get their own
  // GeriButon.
  swaps("GeriButon", panel, login);
}

// Needs a.LoginPlace from BuildLoginForm. The registration panel is built first because its
// pointer is dereferenced for the switch below.
void BuildAccountPanels(SceneBuilder& b, GameObject& canvas, AccountScreens& a) {
  BuildRegistration(b, canvas, a);
  GameObject& replace = *Panel(b, "ReplacePlace", canvas, false);
  a.ReplacePlace = &replace;
  BuildChangeForms(b, replace, a);
  BuildCodeForms(b, canvas, replace, a);
  BuildPanelSwitch(b, "KayitOlButon", *a.LoginPlace, *a.RegisterPlace);
  BuildPanelSwitch(b, "HesapAyarlariButon", *a.LoginPlace, replace);
}

// The quit panel holds the core's countdown text; the buttons quit, quit at
// once, cancel and log out.
void BuildQuitControls(SceneBuilder& b, GameManager& gm, OyunNetworkManager& manager) {
  GameObject& canvas = *gm.oyunicicanvas;
  auto& quit = b.Add<QuitScreen>(gm.gameObject());
  ButtonTo(b, "OyunuKapatButon", canvas, quit, [](QuitScreen& q) { q.OyunuKapat(); });
  ButtonTo(b, "OyundanHemenCikButon", canvas, quit, [](QuitScreen& q) { q.OyundanHemenCik(); });
  GameObject& panel = *Panel(b, "OyundanCikma", canvas, false);
  gm.oyunuKapatArayuzObje = &panel;
  // A countdown text that the core has already set is kept; otherwise one is made inside the quit
  // panel.
  if (!gm.OyundanCikmaSayacText) gm.OyundanCikmaSayacText = &b.Ui<engine::Text>("Sayac", panel);
  ButtonTo(b, "IptalButon", panel, quit, [](QuitScreen& q) { q.OyunuKapatIptal(); });
  // The logout returns to the login screen, which the manager's logout
  // alone would leave hidden behind a game canvas without a ship.
  auto& logout = ButtonTo(b, "CikisYapButon", canvas, manager, [](OyunNetworkManager& m) { m.BilerekCikisYap(); });
  // Runs as a second handler after the manager's logout. The sign-in screen is looked up at the
  // press, on the manager object where BuildLoginForm put it, and a missing manager or screen ends
  // the handler quietly.
  logout.onClick.AddPersistentListener([ref = engine::Ref<GameManager>(&gm)] {
    if (SignInScreen* screen = ref ? ref->GetComponent<SignInScreen>() : nullptr) screen->GirisEkraninaDon();
  });
  // Its start step runs when the game canvas first shows, after sign-in:
  // the login canvas shows until then.
  b.Add<OyunaGirisYapildi>(canvas);
  // Hidden at the end, once the quit controls and the start component are in place.
  canvas.SetActive(false);
}

}  // namespace

void AddConnectionToShip(GameObject& ship) {
  ship.AddComponent<ShipSignIn>();
  ship.AddComponent<SignInRequests>();
  ship.AddComponent<ShipQuit>();
}

// Makes the account object without touching the login canvas or the manager, so it can be built on
// its own. The scene id is a constant, so worlds built through this function give the object the
// same id.
GameObject& BuildAccountObject(SceneBuilder& b) {
  GameObject& object = b.At("KullaniciKaydet");
  b.Add<net::NetworkIdentity>(object).SetSceneId(kKullaniciKaydetSceneId);
  b.Add<KullaniciKaydet>(object);
  b.Add<AccountScreens>(object);
  return object;
}

// Expects a game manager with both canvases set. The server choice and the account screens are
// made before the login form because its handlers bind to them, and the account panels follow
// because they attach their openers to the login panel.
void BuildConnectionScene(SceneBuilder& b) {
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  OyunNetworkManager& manager = BuildManager(b);
  auto& choice = b.Add<IOSicinAyarlar>("IOSicinAyarlar", nullptr);
  auto& accounts = *BuildAccountObject(b).GetComponent<AccountScreens>();
  BuildLoginForm(b, gm, manager, choice, accounts);
  BuildAccountPanels(b, *gm.logincanvas, accounts);
  BuildQuitControls(b, gm, manager);
}

}  // namespace game
