/*
 * Builds the interface and map objects of the timed events and connects their buttons to the
 * components that run them. BuildTimedEventScene first puts EventFlags, TokenShops and DailyLogin
 * on the GameManager object, then hands them by reference to the helpers below. Each helper
 * creates its objects and records them in the fields of those components, so the data flows one
 * way, from scene to component. The three shops differ in names, counts and item ids, which a
 * ShopLayout holds, while BuildShop does the common work. Button listeners keep checked
 * references, so a press after the target is gone does nothing.
 */
#include "scene/timed_events.h"

#include <functional>
#include <span>
#include <string>

#include "core/game_manager.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/effects.h"
#include "engine/game_object.h"
#include "engine/renderers.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "events/daily_login.h"
#include "events/event_flags.h"
#include "events/fog_stages.h"
#include "events/token_shops.h"
#include "settings/options_screen.h"

namespace game {
namespace {

using engine::GameObject;

// The listener outlives this call, so it holds an engine::Ref and its own copy of `run` instead of
// the `screen` reference, and tests the Ref at every press. Screen can't be deduced from a lambda
// passed as `run`, which is why callers name it, as in ButtonTo<TokenShops>.
template <class Screen>
engine::Button& ButtonTo(SceneBuilder& b, std::string_view path, GameObject& parent, Screen& screen,
                         std::function<void(Screen&)> run) {
  engine::Button& button = b.Ui<engine::Button>(path, parent);
  button.onClick.AddPersistentListener([ref = engine::Ref(&screen), run = std::move(run)] {
    if (ref) run(*ref);
  });
  return button;
}

// Each press sets the fixed state `shown` and never toggles, so repeated presses are harmless. The
// button is returned so that a caller can add a second listener, as the shop buttons do, or
// disable it.
engine::Button& Shows(SceneBuilder& b, std::string_view path, GameObject& parent, GameObject& panel, bool shown) {
  engine::Button& button = b.Ui<engine::Button>(path, parent);
  button.onClick.AddPersistentListener([ref = engine::Ref(&panel), shown] { engine::SetActive(ref, shown); });
  return button;
}

// The panel starts hidden, and its children can still be built under it, as Notice and BuildShop
// do.
GameObject& Panel(SceneBuilder& b, std::string_view path, GameObject& parent) {
  return b.Inactive(b.Ui<engine::RectTransform>(path, parent).gameObject());
}

// A notice panel: its text and the OK that closes it.
GameObject& Notice(SceneBuilder& b, std::string_view path, GameObject& parent, engine::Ref<engine::Text>& text) {
  // Fills two places: `text` is written here through the reference, and the caller stores the
  // returned panel. The OK button is a child of the panel it hides, so it disappears with it.
  GameObject& panel = Panel(b, path, parent);
  text = &b.Ui<engine::Text>("Text", panel);
  Shows(b, "Tamam", panel, panel, false);
  return panel;
}

// How a shop's screen is laid out, our choice: the rows' buttons pass
// their item ids; a one-time item's button sits in the row a purchase
// hides.
struct ShopLayout {
  // Begins the names of the shop's own objects: "Etkinlik" with label 0 gives "EtkinlikSahip0".
  // The dialog's children and the close button have plain names, since their parent already tells
  // them apart.
  std::string_view prefix;
  size_t labels;
  size_t inputs;
  // Items whose buttons sit directly on the screen. An id belongs either here or in rowItems; in
  // both it would get two buttons.
  std::span<const int> items;
  // The item of each one-time row.
  std::span<const int> rowItems;
  // The second event's rows array holds the balance text first.
  bool balanceInRows = false;
};
// Id 8 is left out because kEventRows places it in a one-time row. The second event does the same
// with id 3, and the Skull Bones shop with 9, 11 and 12.
constexpr int kEventIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 15};
constexpr int kEventRows[] = {8};
constexpr int kSecondEventIds[] = {0, 1, 2, 4, 5};
constexpr int kSecondEventRows[] = {3};
constexpr int kSkullBonesIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr int kSkullBonesRows[] = {9, 11, 12};
constexpr ShopLayout kEventLayout{"Etkinlik", 12, 11, kEventIds, kEventRows};
constexpr ShopLayout kSecondEventLayout{"IkinciEtkinlik", 4, 3, kSecondEventIds, kSecondEventRows, true};
constexpr ShopLayout kSkullBonesLayout{"SkullBones", 13, 9, kSkullBonesIds, kSkullBonesRows};

// The objects a shop's screen array points at.
struct ShopParts {
  // The callers put these into arrays whose order differs from shop to shop, so they are returned
  // by name and not as a ready-made list.
  GameObject* balance;
  GameObject* dialog;
  GameObject* question;
};

// `open` and `buy` are the methods of the one TokenShops component that serve this particular
// shop. An item button passes its id to `open`; the Yes button calls `buy` without an id. Call it
// once per shop, because it appends to the shop's vectors and the positions there must match the
// numbers in the object names.
ShopParts BuildShop(SceneBuilder& b, GameObject& screen, TokenShops& shops, TokenShop& shop, const ShopLayout& layout,
                    void (TokenShops::*open)(int), void (TokenShops::*buy)()) {
  const std::string p(layout.prefix);
  for (size_t i = 0; i < layout.labels; ++i) {
    shop.sahipOlunanText.emplace_back(&b.Ui<engine::Text>(p + "Sahip" + std::to_string(i), screen));
  }
  for (size_t i = 0; i < layout.inputs; ++i) {
    shop.inputField.emplace_back(&b.Ui<engine::InputField>(p + "Miktar" + std::to_string(i), screen));
  }
  // The lambda itself captures by reference and is used only during this call. The listener it
  // creates lives longer, so that one copies `open` and `id`.
  auto item = [&](int id, GameObject& parent) {
    ButtonTo<TokenShops>(b, p + "Al" + std::to_string(id), parent, shops, [open, id](TokenShops& s) { (s.*open)(id); });
  };
  for (int id : layout.items) item(id, screen);
  GameObject& balance = b.Ui<engine::Text>(p + "Bakiye", screen).gameObject();
  // Must come before the loop below: the balance then takes entry 0 and the one-time rows follow
  // from entry 1. In the other two shops the first row is entry 0.
  if (layout.balanceInRows) shop.marketObjeleri.emplace_back(&balance);
  for (size_t row = 0; row < layout.rowItems.size(); ++row) {
    GameObject& object = b.At(p + "TekSefer" + std::to_string(row + shop.marketObjeleri.size()), screen);
    shop.marketObjeleri.emplace_back(&object);
    item(layout.rowItems[row], object);
  }
  GameObject& dialog = Panel(b, p + "SatinAlma", screen);
  engine::Text& question = b.Ui<engine::Text>("Soru", dialog);
  // The dialog is hidden before the purchase starts, so it is already closed when `buy` runs. Both
  // steps sit behind ButtonTo's check of the component.
  ButtonTo<TokenShops>(b, "Evet", dialog, shops, [buy, ref = engine::Ref(&dialog)](TokenShops& s) {
    engine::SetActive(ref, false);
    (s.*buy)();
  });
  Shows(b, "Hayir", dialog, dialog, false);
  Shows(b, "Kapat", screen, screen, false);
  return {&balance, &dialog, &question.gameObject()};
}

// The event's controls on the game screen and the event shop behind its
// button.
void BuildEvent(SceneBuilder& b, GameObject& canvas, EventFlags& flags, TokenShops& shops) {
  GameObject& announcement = Panel(b, "OzelDuyuru", canvas);
  b.Ui<engine::Text>("Text", announcement).text = "A timed event has begun: its shop sells for bronze.";
  Shows(b, "Tamam", announcement, announcement, false);
  flags.ozelDuyuruObje = &announcement;
  engine::Text& coins = b.Ui<engine::Text>("OzelTazmorCoin", canvas);
  coins.text = "Event: Tazmor Coin";
  flags.ozelTazmorCoinTextObje = &b.Inactive(coins.gameObject());
  // This button is left enabled, so the player can ask for the event's state at any time.
  ButtonTo<EventFlags>(b, "EtkinlikKontrolButon", canvas, flags, [](EventFlags& f) { f.EtkinlikVarmiKontrolEt(); });
  // Both stay off until a flags reply says the event runs.
  engine::Button& eventButton = Shows(b, "EtkinlikButon", canvas, announcement, true);
  // Disables just the button component; the object itself is not made inactive here, unlike the
  // panels.
  eventButton.SetEnabled(false);

  GameObject& screen = b.Inactive(b.At("EtkinlikMarketi", canvas));
  engine::Button& shopButton = Shows(b, "EtkinlikMarketButon", canvas, screen, true);
  // A second listener on the same button: the one from Shows activates the screen, and this one
  // tells TokenShops that its shop was opened.
  shopButton.onClick.AddPersistentListener([ref = engine::Ref(&shops)] {
    if (ref) ref->EtkinlikOzelMarketAc();
  });
  shopButton.SetEnabled(false);
  flags.etkinlikMarketButon = &shopButton;
  const ShopParts parts = BuildShop(b, screen, shops, shops.etkinlik, kEventLayout,
                                    &TokenShops::EtkinlikMalzemeSatinAlmaMenusunuAc, &TokenShops::EtkinlikMalzemeAl);
  // Here the question comes before the dialog, while SkullBonesGosterObjeler has the dialog first.
  // Keep each order when editing, since the entries carry no names.
  flags.etkinlikGosterObjeler = {&eventButton.gameObject(), &screen, parts.balance, parts.question, parts.dialog};
  shops.etkinlik.satinAlmaBilidirmObje = &Notice(b, "EtkinlikBildirim", screen, shops.etkinlik.satinAlmaBilidirmText);
}

// The second event's entry on the game screen, its shop and, on map 1, the
// sprite that opens the shop too.
void BuildSecondEvent(SceneBuilder& b, GameObject& canvas, EventFlags& flags, TokenShops& shops) {
  // Unlike the other two shop buttons, this one gets no listener that shows the screen; its one
  // action is the TokenShops method.
  engine::Button& entry = ButtonTo<TokenShops>(b, "IkinciEtkinlikButon", canvas, shops,
                                               [](TokenShops& s) { s.FarkliEtkinlikOzelMarketAc(); });
  b.Inactive(entry.gameObject());
  // Built without a parent, because it stands in the world and not on the canvas. The collider
  // gives it an area of 60 by 60 that can be hit.
  GameObject& sprite = b.At("IkinciEtkinlikSprite");
  sprite.transform().SetPosition(kSecondEventSpriteAt);
  b.Add<engine::SpriteRenderer>(sprite).sprite = engine::Sprite("ikincietkinlik");
  b.Add<engine::BoxCollider>(sprite).size = {60, 60, 1};
  b.Add<OzelBirSpritaDokundu>(sprite).secilmeNedeni = 0;

  GameObject& screen = b.Inactive(b.At("IkinciEtkinlikMarketi", canvas));
  const ShopParts parts = BuildShop(b, screen, shops, shops.farkliEtkinlik, kSecondEventLayout,
                                    &TokenShops::FarkliEtkinlikMalzemeSatinAlmaMenusunuAc, &TokenShops::FarkliEtkinlikMalzemeAl);
  // The balance is missing from this list because kSecondEventLayout sets balanceInRows, which has
  // already put it into marketObjeleri.
  flags.farkliEtkinlikGosterObjeler = {&entry.gameObject(), &sprite, &screen, parts.question, parts.dialog};
  shops.farkliEtkinlik.satinAlmaBilidirmObje =
      &Notice(b, "IkinciEtkinlikBildirim", screen, shops.farkliEtkinlik.satinAlmaBilidirmText);
}

// The Divod-ori-Zuvur shop, behind a button of the game screen; its
// notices use the shared panel.
void BuildSkullBonesShop(SceneBuilder& b, GameManager& gm, GameObject& canvas, TokenShops& shops) {
  // Nothing is built under this object here; it is created hidden and handed on as the first entry
  // of SkullBonesGosterObjeler.
  GameObject& home = b.Inactive(b.At("DivodOriZuvur", canvas));
  GameObject& screen = b.Inactive(b.At("SkullBonesMarketi", canvas));
  engine::Button& button = Shows(b, "SkullBonesMarketButon", canvas, screen, true);
  button.onClick.AddPersistentListener([ref = engine::Ref(&shops)] {
    if (ref) ref->SkullBonesOzelMarketAc();
  });
  const ShopParts parts = BuildShop(b, screen, shops, shops.skullBones, kSkullBonesLayout,
                                    &TokenShops::SkullBonesMalzemeSatinAlmaMenusunuAc, &TokenShops::SkullBonesMalzemeAl);
  shops.SkullBonesGosterObjeler = {&home, parts.balance, parts.dialog, parts.question};
  // A panel that another builder has already set is kept. Panel and text are filled by the same
  // Notice call, so they belong together.
  if (!gm.menuSatinAlmaBilidirmObje) gm.menuSatinAlmaBilidirmObje = &Notice(b, "SatinAlmaBildirim", canvas, gm.menuSatinAlmaBilidirmText);
}

// The reminder panel holds the daily-login screen with the calendar and
// the claim button.
void BuildDailyLogin(SceneBuilder& b, GameObject& canvas, DailyLogin& login) {
  GameObject& reminder = b.Inactive(b.At("GunlukGiris", canvas));
  login.gunlukGorevHatirlatmaObje = &reminder;
  GameObject& screen = b.At(DailyLogin::kLoginScreen, reminder);
  // Days count from 0 in the vector and from 1 in the names: entry 0 is the marker
  // "Gun1/Tamamlandi". Every marker starts hidden.
  for (int day = 0; day < DailyLogin::kCalendarDays; ++day) {
    GameObject& marker = b.Ui<engine::Image>("Gun" + std::to_string(day + 1) + "/Tamamlandi", screen).gameObject();
    login.gunlukGirisTamamlandiObje.emplace_back(&b.Inactive(marker));
  }
  ButtonTo<DailyLogin>(b, "OdulAl", screen, login, [](DailyLogin& d) { d.DailyLoginOdulAl(); });
  // Closes the whole reminder, not just the login screen inside it, which was never made inactive
  // itself and so shows again with its parent.
  Shows(b, "Kapat", reminder, reminder, false);
  login.sunucuZamanText = &b.Ui<engine::Text>("SunucuTarih", canvas);
  ButtonTo<DailyLogin>(b, "SunucuTarihButon", canvas, login, [](DailyLogin& d) { d.SunucuTarihZamanCek(); });
}

// The vignette the fog stages tint, on the options' post-processing object,
// and a monument with its sound on map 1.
void BuildMapObjects(SceneBuilder& b, GameManager& gm) {
  // Each step reuses what it finds: the options' object, its volume, the profile and the vignette.
  // The intensity of 0.3 is therefore set only on a vignette created here, and an existing one
  // keeps its value.
  auto* options = gm.GetComponent<OptionsScreen>();
  GameObject& post = options && options->postProcressObje ? *options->postProcressObje : b.At("PostProcess");
  auto* volume = post.GetComponent<engine::Volume>();
  if (!volume) volume = &b.Add<engine::Volume>(post);
  if (!volume->profile) volume->profile = std::make_shared<engine::VolumeProfile>();
  if (!volume->profile->TryGet<engine::Vignette>()) volume->profile->Add<engine::Vignette>()->intensity = 0.3f;

  GameObject& monument = b.At("Anit");
  monument.transform().SetPosition(kMonumentAt);
  b.Add<engine::SpriteRenderer>(monument).sprite = engine::Sprite("anit");
  b.Add<engine::BoxCollider>(monument).size = {60, 60, 1};
  auto& sound = b.Add<engine::AudioSource>(monument);
  sound.clip = {"anit", kMonumentSoundLength};
  // Keeps the sound from starting with the scene; the source is handed to AnitaTiklandi instead.
  sound.playOnAwake = false;
  b.Add<AnitaTiklandi>(monument).secimSesi = &sound;
}

}  // namespace

// These components belong to the ship object, apart from the three that BuildTimedEventScene adds
// to the GameManager object.
void AddTimedEventShipParts(SceneBuilder& b, GameObject& ship) {
  b.Add<ShipEventFlags>(ship);
  b.Add<ShipTokenShops>(ship);
  b.Add<ShipDailyLogin>(ship);
}

void BuildTimedEventScene(SceneBuilder& b) {
  // Precondition: the "GameManager" object already has its GameManager component, which is
  // dereferenced at once.
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  GameObject& canvas = gm.oyunicicanvas ? *gm.oyunicicanvas : b.At("OyunIciCanvas");
  // The three components must exist before the builders run, because the builders fill their
  // fields and bind listeners to them.
  auto& flags = b.Add<EventFlags>(gm.gameObject());
  auto& shops = b.Add<TokenShops>(gm.gameObject());
  auto& login = b.Add<DailyLogin>(gm.gameObject());
  BuildEvent(b, canvas, flags, shops);
  BuildSecondEvent(b, canvas, flags, shops);
  BuildSkullBonesShop(b, gm, canvas, shops);
  BuildDailyLogin(b, canvas, login);
  BuildMapObjects(b, gm);
}

}  // namespace game
