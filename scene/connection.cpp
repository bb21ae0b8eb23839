#include "scene/connection.h"

#include <memory>
#include <string>

#include "core/account_screens.h"
#include "core/connection_settings.h"
#include "core/game_manager.h"
#include "core/network_manager.h"
#include "core/quit_logout.h"
#include "core/server_choice.h"
#include "core/ship_sign_in.h"
#include "core/sign_in.h"
#include "core/sign_in_requests.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "net/multiplex_transport.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"

namespace game {
namespace {

using engine::GameObject;

GameObject& Ui(engine::Scene& scene, GameObject& parent, const std::string& name) {
  GameObject* object = scene.CreateObject(name, &parent.transform());
  object->AddComponent<engine::RectTransform>();
  return *object;
}

GameObject& Canvas(engine::Scene& scene, const std::string& name) {
  GameObject* object = scene.CreateObject(name);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Canvas>();
  object->AddComponent<engine::GraphicRaycaster>();
  return *object;
}

engine::InputField* Field(engine::Scene& scene, GameObject& parent, const std::string& name) {
  return Ui(scene, parent, name).AddComponent<engine::InputField>();
}

template <class T = engine::Text>
T* Label(engine::Scene& scene, GameObject& parent, const std::string& name) {
  return Ui(scene, parent, name).AddComponent<T>();
}

// A button whose click runs `press` on `target` while the target lives.
template <class C, class F>
engine::Button* Button(engine::Scene& scene, GameObject& parent, const std::string& name, C* target, F press) {
  auto* button = Ui(scene, parent, name).AddComponent<engine::Button>();
  button->onClick.AddPersistentListener([ref = engine::Ref<C>(target), press] {
    if (C* t = ref.get()) press(*t);
  });
  return button;
}

GameObject* Panel(engine::Scene& scene, GameObject& parent, const std::string& name, bool active = true) {
  GameObject& panel = Ui(scene, parent, name);
  panel.SetActive(active);
  return &panel;
}

std::unique_ptr<net::Transport> DefaultServerTransport(const ServerEntry& entry) {
  std::unique_ptr<net::Transport> transport;
  if (entry.transport == TransportKind::Tcp) {
    transport = std::make_unique<net::TcpTransport>();
  } else {
    auto udp = std::make_unique<net::UdpTransport>();
    udp->SetTimeoutMs(IOSicinAyarlar::kDefaultServerTimeoutMs);
    transport = std::move(udp);
  }
  if (entry.port != 0) transport->SetPort(entry.port);
  return transport;
}

// The manager starts on the default server; the server choice swaps the
// transport in the first slot.
OyunNetworkManager& BuildManager(engine::Scene& scene) {
  auto* manager = scene.CreateObject(connection_scene::kNetworkManager)->AddComponent<OyunNetworkManager>();
  const ServerEntry& entry = ConnectionSettings::Current().servers[0];
  manager->networkAddress = entry.address;
  auto slots = std::make_unique<net::MultiplexTransport>();
  slots->Add(DefaultServerTransport(entry));
  manager->SetTransport(std::move(slots));
  return *manager;
}

void BuildSavedLoginButtons(engine::Scene& scene, GameObject& form, SignInScreen& screen) {
  for (int k = 0; k < SignInScreen::kSavedLoginButtons; ++k) {
    GameObject& slot = Ui(scene, form, "GirisKayitliBilgi" + std::to_string(k));
    GameObject& pick = Ui(scene, slot, "GirisBilgisiButon");
    auto* load = pick.AddComponent<engine::Button>();
    load->onClick.AddPersistentListener([ref = engine::Ref<SignInScreen>(&screen), k] {
      if (ref) ref->OyuncununGirisBilgisiniGetir(k);
    });
    Label(scene, pick, "GirisBilgisiText");
    Button(scene, slot, "GirisBilgisiSil", &screen, [k](SignInScreen& s) { s.OyuncununGirisBilgisiniSil(k); });
    slot.SetActive(false);
    screen.girisKayitliBilgiler[k] = &slot;
  }
}

void BuildLoginCanvas(engine::Scene& scene, GameManager& gm, IOSicinAyarlar& choice, AccountScreens& accounts) {
  GameObject& canvas = Canvas(scene, connection_scene::kLoginCanvas);
  gm.logincanvas = &canvas;
  auto* screen = gm.gameObject().AddComponent<SignInScreen>();
  GameObject& login = *Panel(scene, canvas, "LoginPlace");
  accounts.LoginPlace = &login;
  screen->kullaniciaditext = Field(scene, login, "KullaniciAdiText");
  screen->kullaniciaditext->onEndEdit.AddPersistentListener(
      [ref = engine::Ref<IOSicinAyarlar>(&choice), field = screen->kullaniciaditext](const std::string&) {
        if (ref && field) ref->OyuncununGirisiniKontrolEt(*field);
      });
  screen->sifretext = Field(scene, login, "SifreText");
  screen->kullanicilogintext = Label(scene, login, "KullaniciLoginText");
  auto* signIn = Button(scene, login, "GirisYapButon", screen, [](SignInScreen& s) { s.GirisYap(); });
  signIn->onClick.AddPersistentListener([ref = engine::Ref<IOSicinAyarlar>(&choice), button = engine::Ref(signIn)] {
    if (ref && button) ref->ButonOzelligiKapatAc(*button);
  });
  BuildSavedLoginButtons(scene, login, *screen);
  auto* servers = Ui(scene, login, "SunucuSecimi").AddComponent<engine::Dropdown>();
  servers->AddOptions(std::vector<std::string>{ConnectionSettings::Current().servers[0].address,
                                               ConnectionSettings::Current().servers[1].address});
  servers->onValueChanged.AddPersistentListener([ref = engine::Ref<IOSicinAyarlar>(&choice)](int server) {
    if (ref) ref->ServerDegistir(server);
  });
  GameObject& connect = Ui(scene, login, "OyunaBaglanButon");
  connect.AddComponent<engine::Button>()->onClick.AddPersistentListener(
      [ref = engine::Ref<AccountScreens>(&accounts)] {
        if (ref) ref->SunucuyaBaglanmayiDene();
      });
  gm.OyunaBaglanButon = &connect;
  screen->purchasePlace = Panel(scene, canvas, "purchasePlace");
  screen->codePlace = Panel(scene, canvas, "codePlace");
}

void BuildRegistration(engine::Scene& scene, GameObject& canvas, AccountScreens& a) {
  GameObject& place = *Panel(scene, canvas, "RegisterPlace", false);
  a.RegisterPlace = &place;
  a.kayitekranuyaritext = Label<engine::RichText>(scene, place, "KayitEkranUyariText");
  a.kullanicikayitadtext = Field(scene, place, "KullaniciKayitAdText");
  a.kullanicikayitsifretext = Field(scene, place, "KullaniciKayitSifreText");
  a.kullanicikayittekrarsifretext = Field(scene, place, "KullaniciKayitTekrarSifreText");
  a.kullaniciemailtext = Field(scene, place, "KullaniciEmailText");
  a.promosyonCodeText = Field(scene, place, "PromosyonCodeText");
  a.promosyonCodeText->onValueChanged.AddPersistentListener([ref = engine::Ref<AccountScreens>(&a)](const auto&) {
    if (ref) ref->PromosyonKodunuKontrolEt();
  });
  a.promosyonCodePlaceIptal = Panel(scene, place, "PromosyonCodePlaceIptal", false);
  a.promosyonCodePlaceOnay = Panel(scene, place, "PromosyonCodePlaceOnay", false);
  a.EpostaYollaButonu = &Ui(scene, place, "EpostaYollaButonu");
  a.EpostaYollaButonu->AddComponent<engine::Button>()->onClick.AddPersistentListener(
      [ref = engine::Ref<AccountScreens>(&a)] {
        if (ref) ref->KayitOl();
      });
}

void BuildChangeForms(engine::Scene& scene, GameObject& replace, AccountScreens& a) {
  GameObject& password = *Panel(scene, replace, "SifreDegistirPlace");
  a.KullaniciSifreDegistirAdText = Field(scene, password, "AdText");
  a.KullaniciSifreDegistirSifreText = Field(scene, password, "SifreText");
  a.KullaniciSifreDegistirYeniSifreText = Field(scene, password, "YeniSifreText");
  a.KullaniciSifreDegistirYeniSifreTekrarText = Field(scene, password, "YeniSifreTekrarText");
  a.KullaniciSifreDegistirEmailText = Field(scene, password, "EmailText");
  a.KullaniciSifreDegistirUyariEkrani = Label<engine::RichText>(scene, password, "UyariEkrani");
  Button(scene, password, "Gonder", &a, [](AccountScreens& s) { s.KullaniciSifreDegistir(); });

  GameObject& name = *Panel(scene, replace, "AdDegistirPlace");
  a.KullaniciAdDegistirAdText = Field(scene, name, "AdText");
  a.KullaniciAdDegistirSifreText = Field(scene, name, "SifreText");
  a.KullaniciAdDegistirYeniAdText = Field(scene, name, "YeniAdText");
  a.KullaniciAdDegistirYeniAdTekrarText = Field(scene, name, "YeniAdTekrarText");
  a.KullaniciAdDegistirEmailText = Field(scene, name, "EmailText");
  a.KullaniciAdDegistirUyariEkrani = Label<engine::RichText>(scene, name, "UyariEkrani");
  Button(scene, name, "Gonder", &a, [](AccountScreens& s) { s.KullaniciAdiDegistir(); });

  GameObject& forgotten = *Panel(scene, replace, "SifreIstekPlace");
  a.SifreIstekEmailText = Field(scene, forgotten, "EmailText");
  a.SifreIstekUyariEkrani = Label<engine::RichText>(scene, forgotten, "UyariEkrani");
  Button(scene, forgotten, "Gonder", &a, [](AccountScreens& s) { s.SifreSifirla(); });
}

void BuildCodeForms(engine::Scene& scene, GameObject& canvas, GameObject& replace, AccountScreens& a) {
  GameObject& deletion = *Panel(scene, replace, "HesapSilPlace");
  a.HesapSilPlace = &deletion;
  a.hesapSilAdText = Field(scene, deletion, "AdText");
  a.hesapSilSifreText = Field(scene, deletion, "SifreText");
  a.hesapSilEmailText = Field(scene, deletion, "EmailText");
  a.hesapSilUyariEkrani = Label<engine::RichText>(scene, deletion, "UyariEkrani");
  Button(scene, deletion, "Gonder", &a, [](AccountScreens& s) { s.HesapSil(); });
  GameObject& deletionCode = *Panel(scene, canvas, "CodePlace2", false);
  a.CodePlace2 = &deletionCode;
  a.hesapSilOnaylamaKoduText = Field(scene, deletionCode, "KodText");
  a.CodePlaceUyariEkrani = Label<engine::RichText>(scene, deletionCode, "UyariEkrani");
  Button(scene, deletionCode, "Gonder", &a, [](AccountScreens& s) { s.HesapSilKaydet(); });

  GameObject& email = *Panel(scene, replace, "EpostaReplacePlace");
  a.EpostaReplacePlace = &email;
  a.MailDegistirAdText = Field(scene, email, "AdText");
  a.MailDegistirSifreText = Field(scene, email, "SifreText");
  a.MailDegistirYeniMailText = Field(scene, email, "YeniMailText");
  a.MailDegistirYeniMailTekrarText = Field(scene, email, "YeniMailTekrarText");
  a.MailDegistirEmailText = Field(scene, email, "EmailText");
  a.MailDegistirUyariEkrani = Label<engine::RichText>(scene, email, "UyariEkrani");
  Button(scene, email, "Gonder", &a, [](AccountScreens& s) { s.MailDegistir(); });
  GameObject& emailCode = *Panel(scene, canvas, "CodePlace", false);
  a.CodePlace = &emailCode;
  a.MailDegistirOnaylamaKoduText = Field(scene, emailCode, "KodText");
  a.YeniMailDegistirOnaylamaKoduText = Field(scene, emailCode, "YeniKodText");
  a.CodePlaceUyariEkrani2 = Label<engine::RichText>(scene, emailCode, "UyariEkrani");
  Button(scene, emailCode, "Gonder", &a, [](AccountScreens& s) { s.MailDegistirKaydet(); });
}

void BuildAccountPanels(engine::Scene& scene, GameObject& canvas, AccountScreens& a) {
  BuildRegistration(scene, canvas, a);
  GameObject& replace = *Panel(scene, canvas, "ReplacePlace", false);
  a.ReplacePlace = &replace;
  BuildChangeForms(scene, replace, a);
  BuildCodeForms(scene, canvas, replace, a);
}

// The game canvas: the quit panel with its countdown, the quit, cancel and
// quit-now buttons, and the logout button.
void BuildGameCanvas(engine::Scene& scene, GameManager& gm, OyunNetworkManager& manager) {
  GameObject& canvas = Canvas(scene, connection_scene::kGameCanvas);
  gm.oyunicicanvas = &canvas;
  auto* quit = gm.gameObject().AddComponent<QuitScreen>();
  Button(scene, canvas, "OyunuKapatButon", quit, [](QuitScreen& q) { q.OyunuKapat(); });
  Button(scene, canvas, "OyundanHemenCikButon", quit, [](QuitScreen& q) { q.OyundanHemenCik(); });
  // The logout returns to the login screen, which the manager's logout
  // alone would leave hidden behind a game canvas without a ship.
  auto* logout = Button(scene, canvas, "CikisYapButon", &manager, [](OyunNetworkManager& m) { m.BilerekCikisYap(); });
  logout->onClick.AddPersistentListener([ref = engine::Ref<GameManager>(&gm)] {
    if (SignInScreen* screen = ref ? ref->Get<SignInScreen>() : nullptr) screen->GirisEkraninaDon();
  });
  GameObject& panel = *Panel(scene, canvas, "OyunuKapatArayuz", false);
  gm.oyunuKapatArayuzObje = &panel;
  gm.OyundanCikmaSayacText = Label(scene, panel, "OyundanCikmaSayacText");
  Button(scene, panel, "IptalButon", quit, [](QuitScreen& q) { q.OyunuKapatIptal(); });
  // Its start step runs when the game canvas first shows, after sign-in.
  canvas.AddComponent<OyunaGirisYapildi>();
  canvas.SetActive(false);
}

}  // namespace

void AddConnectionToShip(GameObject& ship) {
  ship.AddComponent<ShipSignIn>();
  ship.AddComponent<SignInRequests>();
  ship.AddComponent<ShipQuit>();
}

void BuildConnection(engine::Scene& scene, GameObject& gameManager, GameObject& kullaniciKaydet) {
  GameManager& gm = *gameManager.GetComponent<GameManager>();
  OyunNetworkManager& manager = BuildManager(scene);
  auto* choice = scene.CreateObject(connection_scene::kServerChoice)->AddComponent<IOSicinAyarlar>();
  auto* accounts = kullaniciKaydet.AddComponent<AccountScreens>();
  BuildLoginCanvas(scene, gm, *choice, *accounts);
  BuildAccountPanels(scene, *gm.logincanvas, *accounts);
  BuildGameCanvas(scene, gm, manager);
}

}  // namespace game
