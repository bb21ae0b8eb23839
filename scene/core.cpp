/*
 * Builds the client core of the scene and registers the templates that ships and effects are made
 * from. RegisterCoreTemplates stores factories by name and BuildCoreScene fetches some of them
 * again with Get, so registration has to come first. BuildCoreScene creates the GameManager
 * object, then passes its GameManager through the canvas, localisation, sprite and fog steps;
 * control pointers and sprite tables gather on it along the way. Objects are addressed by path
 * through SceneBuilder, so a later step reaches an object that an earlier one made by repeating
 * its path.
 */
#include "scene/core.h"

#include <string>
#include <vector>

#include "moderation/admin_panel.h"
#include "moderation/anti_macro.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/logbook.h"
#include "settings/options_sizes.h"
#include "core/player.h"
#include "core/screen_helpers.h"
#include "core/speed_effect.h"
#include "fleets/fleets.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "net/network_identity.h"
#include "pathfinding/player_route.h"
#include "scene/combat.h"
#include "scene/chests.h"
#include "scene/season.h"
#include "scene/connection.h"
#include "scene/economy.h"
#include "scene/effects.h"
#include "scene/events.h"
#include "scene/event_pages.h"
#include "scene/npc.h"
#include "scene/sailing.h"
#include "scene/ship.h"
#include "scene/social.h"
#include "scene/texts.h"
#include "scene/timed_events.h"
#include "scene/quests.h"
#include "ship/ship_stats.h"

namespace game {
namespace {

// Registration and BuildCoreScene both count from 0 to 8 with this bound to form the effect names,
// so each name that is looked up has been registered.
constexpr int kModelEffects = 9;
// The position in this list is the number that reaches DilDegistir: choosing "Italiano" sends 2.
// Reordering or inserting a name would shift what the later entries send.
constexpr std::string_view kLanguageNames[] = {"English", "Türkçe",  "Italiano", "Español", "Português (Brasil)",
                                               "Polski",  "Română",  "Français", "Deutsch", "Русский",
                                               "العربية", "Magyar"};

// Numbers run from 0 to count - 1, so Sprites("bossnpc", 10) gives bossnpc0 to bossnpc9, and the
// table index equals the number in the name.
std::vector<engine::Sprite> Sprites(const std::string& prefix, int count, const std::string& suffix = "") {
  std::vector<engine::Sprite> sprites;
  for (int i = 0; i < count; ++i) sprites.emplace_back(prefix + std::to_string(i) + suffix);
  return sprites;
}

// Flattens models and headings into one list with four entries per model: model m with heading h
// is at m * 4 + h. With the suffix "_kirik", model 3 and heading 2 give gemi3_2_kirik at index 14.
// The 100 models make 400 entries.
std::vector<engine::Sprite> HeadingSprites(const std::string& suffix) {
  std::vector<engine::Sprite> sprites;
  for (int model = 0; model < kShipModels; ++model) {
    for (int heading = 0; heading < 4; ++heading) {
      sprites.emplace_back("gemi" + std::to_string(model) + "_" + std::to_string(heading) + suffix);
    }
  }
  return sprites;
}

// Returns the Canvas component, so callers go through gameObject() to hang children on it. The
// raycaster is what lets controls on the canvas receive clicks.
engine::Canvas& CanvasAt(SceneBuilder& b, std::string_view path, engine::GameObject* parent = nullptr) {
  engine::GameObject& object = b.At(path, parent);
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::GraphicRaycaster>();
  return b.Add<engine::Canvas>(object);
}

// Children 0 to 3 come first: the hull with its heading sprite, then three
// further visual parts, which the hidden-account rule finds by position.
engine::GameObject* BuildShip(engine::Scene& scene) {
  SceneBuilder b(scene);
  engine::GameObject& ship = b.Tagged(b.At(kPlayerTemplate), "oyuncunick");
  b.Add<net::NetworkIdentity>(ship);
  b.Add<engine::SpriteRenderer>("Gemi", &ship);
  b.At("Yelkenler", ship);
  b.At("Bayrak", ship);
  b.At("Dalga", ship);
  // This child lands behind the four fixed ones. A new child has to be added after Dalga as well,
  // or the positions shift.
  b.Add<GemininBoyutunuAyarla>("default", &ship);
  b.Inactive(b.Add<engine::SpriteRenderer>("default/myshipunder", &ship).gameObject());
  b.Inactive(b.At("default/KristalNimet", ship));
  AddEffectsToShip(b, ship);
  engine::GameObject& canvas = b.At("OyuncuCanvas", ship);
  b.Add<engine::RectTransform>(canvas);
  // World space makes the name plate part of the world, so it moves with the ship instead of
  // staying fixed to the screen.
  b.Add<engine::Canvas>(canvas).renderMode = engine::RenderMode::WorldSpace;
  // The plate is made on its own first so that it can carry a sizing component; the paths below
  // name it again to put the texts and the slider inside it.
  engine::GameObject& plate = b.At("OyuncuAdBilgileri", canvas);
  b.Add<engine::RectTransform>(plate);
  b.Add<OyuncuAdiBoyutunuAyarla>(plate);
  b.Ui<engine::RichText>("OyuncuAdBilgileri/oyuncuadi", canvas);
  b.Ui<engine::RichText>("OyuncuAdBilgileri/oyuncuid", canvas);
  b.Ui<engine::Slider>("OyuncuAdBilgileri/Slider", canvas);
  b.Add<engine::SpriteRenderer>("Plane", &ship);
  b.Add<engine::BoxCollider>(ship).size = {kShipBoxSize, kShipBoxSize, 1};
  b.Add<Player>(ship);
  b.Add<PlayerRoute>(ship);
  AddConnectionToShip(ship);
  b.Add<ShipStats>(ship);
  b.Add<ShipFleet>(ship);
  b.Add<AntiMacro>(ship);
  b.Add<AdminPanelCalls>(ship);
  AddChatToShip(ship);
  AddSailingShipParts(b, ship);
  AddShipFeatureParts(b, ship);
  AddEconomyShipParts(b, ship);
  AddEventShipParts(b, ship);
  AddTimedEventShipParts(b, ship);
  AddEventPagesShipParts(b, ship);
  AddQuestShipParts(b, ship);
  AddChestShipParts(b, ship);
  AddSeasonShipParts(b, ship);
  return &ship;
}

// Fills the game screen and stores pointers to its controls in GameManager and Logbook.
// ScreenHelpers must already be on gm's object, because the logbook button looks it up once, while
// it is being built.
void BuildGameCanvas(SceneBuilder& b, GameManager& gm, Logbook& logbook) {
  engine::GameObject& canvas = CanvasAt(b, "OyunIciCanvas").gameObject();
  gm.oyunicicanvas = &canvas;
  gm.Fpstext = &b.Placed(b.Ui<engine::Text>("Fps", canvas), {-880, 520}, {120, 30});
  gm.msText = &b.Placed(b.Ui<engine::Text>("Ms", canvas), {-880, 490}, {120, 30});
  // Each slot sits 100 to the right of the one before, starting at x = -350, so slot 2 is at -150.
  for (int slot = 0; slot < GameManager::kSkillSlots; ++slot) {
    auto& overlay = b.Placed(b.Ui<engine::Image>("Yetenekler/Yetenek" + std::to_string(slot) + "/CoolDown", canvas),
                             {-350.0f + 100.0f * static_cast<float>(slot), -480}, {80, 80});
    overlay.type = engine::Image::Type::Filled;
    // A filled image with amount 0 draws nothing, so a skill starts without a cooldown shade.
    overlay.SetFillAmount(0);
    gm.skillCoolDownImage[static_cast<size_t>(slot)] = &overlay;
  }
  gm.OyundanCikmaSayacText = &b.Placed(b.Ui<engine::Text>("OyundanCikma/Sayac", canvas), {0, 380}, {200, 50});

  engine::GameObject& panel = b.Inactive(b.Placed(b.Ui<engine::RectTransform>("SaldirdigimizKisi", canvas), {780, 300}, {340, 160}).gameObject());
  gm.Saldirdigimizkisiyanbilgigameobject = &panel;
  gm.Saldirdigimizkisican = &b.Placed(b.Ui<engine::Text>("Can", panel), {40, -40}, {220, 30});
  gm.Saldirdigimizkisiad = &b.Placed(b.Ui<engine::RichText>("Ad", panel), {40, 40}, {220, 30});
  gm.SaldirdigimizkisiAvatar = &b.Placed(b.Ui<engine::Image>("Avatar", panel), {-110, 0}, {100, 100});
  gm.Saldirdigimizkisislider = &b.Placed(b.Ui<engine::Slider>("Slider", panel), {40, 0}, {220, 20});

  engine::GameObject& popup = b.Inactive(b.Placed(b.Ui<engine::RectTransform>("SonOlaylar", canvas), {0, 460}, {700, 60}).gameObject());
  logbook.SonOlaylarText = &b.Placed(b.Ui<engine::Text>("Text", popup), {0, 0}, {680, 50});
  engine::GameObject& logbookPanel = b.Inactive(b.At("SeyirDefteri", canvas));
  // The logbook opens and closes from a button on the game screen.
  b.Ui<engine::Button>("SeyirDefteriButon", canvas).onClick.AddPersistentListener(
      [helpers = engine::Ref(gm.GetComponent<ScreenHelpers>()), panel = engine::Ref(&logbookPanel)] {
        // The listener holds references and skips the call when the helpers are gone or were
        // absent at build time.
        if (helpers) helpers->ObjeyiAcKapat(panel.get());
      });
  // The line number is both the object's name and the array index: SeyirDefteriText[0] is Satir0.
  for (int line = 0; line < kLogbookLines; ++line) {
    logbook.SeyirDefteriText[static_cast<size_t>(line)] = &b.Ui<engine::Text>("Satir" + std::to_string(line), logbookPanel);
  }

  // The economy scene later hangs its experience slider under this same object by repeating the
  // path.
  engine::GameObject& mobile = b.Inactive(b.At("MobilArayuz", canvas));
  gm.MobilUilar = {&mobile};
  gm.mobilOyuncuGemiResmi = &b.Placed(b.Ui<engine::Image>("GemiResmi", mobile), {-850, -430}, {150, 150});
}

engine::Dropdown& LanguageDropdown(SceneBuilder& b, std::string_view path, engine::GameObject& parent, DilSistemi& dil) {
  auto& dropdown = b.Ui<engine::Dropdown>(path, parent);
  for (std::string_view name : kLanguageNames) dropdown.options.push_back({std::string(name), {}});
  dropdown.captionText = &b.Placed(b.Ui<engine::Text>("Label", dropdown.gameObject()), {0, 0}, {200, 40});
  // Comes after the options and the label are set, since it writes the current option's name into
  // that label.
  dropdown.RefreshShownValue();
  // Passes the chosen row number straight on, and does nothing once the component is gone.
  dropdown.onValueChanged.AddPersistentListener([target = engine::Ref<DilSistemi>(&dil)](int language) {
    if (target) target->DilDegistir(language);
  });
  return dropdown;
}

// Adds no options and no listener here; the caller keeps the pointer in DilSistemi.
engine::Dropdown& RankingDropdown(SceneBuilder& b, std::string_view path, engine::GameObject& parent) {
  auto& dropdown = b.Ui<engine::Dropdown>(path, parent);
  dropdown.captionText = &b.Ui<engine::Text>("Label", dropdown.gameObject());
  return dropdown;
}

// Runs after BuildGameCanvas, because the paths beginning with OyunIciCanvas continue into the
// canvas made there. BuildScreenTexts comes last, when dil already has its four dropdowns.
void BuildLocalisation(SceneBuilder& b, GameManager& gm) {
  DilSistemi& dil = b.Add<DilSistemi>("DilSistemi", nullptr);
  gm.DilSistemiObje = &dil;
  engine::GameObject& login = CanvasAt(b, "LoginCanvas").gameObject();
  gm.logincanvas = &login;
  dil.dilDropdownLogin = &b.Placed(LanguageDropdown(b, "DilSecimi", login, dil), {760, -480}, {200, 40});
  engine::GameObject& menu = b.Inactive(b.At("OyunIciCanvas/AnaMenu"));
  dil.dilDropdownMenu = &LanguageDropdown(b, "Ayarlar/DilSecimi", menu, dil);
  engine::GameObject& rankings = b.Inactive(b.At("OyunIciCanvas/Siralama"));
  dil.SiralamaDropdown = &RankingDropdown(b, "SiralamaTuru", rankings);
  engine::GameObject& eventRankings = b.Inactive(b.At("OyunIciCanvas/EtkinlikSiralama"));
  dil.etkinlikSiralamaDropdown = &RankingDropdown(b, "EtkinlikSiralamaTuru", eventRankings);
  BuildScreenTexts(b, dil);
}

// The plain and the _kirik ship tables share one layout, so a single index finds the same model
// and heading in both.
void SetSpriteTables(GameManager& gm) {
  gm.GemiResimleri = Sprites("gemi", kShipModels);
  gm.oyuncuGemiSprites = HeadingSprites("");
  gm.oyuncuGemiSpritesKirik = HeadingSprites("_kirik");
  gm.standartNpcResimler = Sprites("standartnpc", 21);
  gm.bossNpcResimler = Sprites("bossnpc", 10);
  gm.canavarResimler = Sprites("canavar", 10);
  gm.xmasEventNpcResimler = Sprites("xmasnpc", 6);
  gm.ozelNpcResimler = Sprites("ozelnpc", 15);
}

}  // namespace

void RegisterCoreTemplates(engine::Scene& scene) {
  scene.templates().Register(std::string(kPlayerTemplate), BuildShip);
  RegisterEffectTemplates(scene);
  RegisterCombatTemplates(scene);
  RegisterNpcTemplates(scene);
  RegisterChestTemplates(scene);
  scene.templates().Register(std::string(kSpeedEffectTemplate), [](engine::Scene& s) {
    engine::GameObject* effect = s.CreateObject(std::string(kSpeedEffectTemplate));
    effect->AddComponent<HizEfektiScript>();
    SceneBuilder b(s);
    AddSpriteFlash(b, *effect);
    return effect;
  });
  for (int effect = 0; effect < kModelEffects; ++effect) {
    const std::string name = "OzelGemiEfekt" + std::to_string(effect);
    // The factory outlives this turn of the loop, so it captures its own copy of the name; a
    // reference would dangle. The object it makes is bare, with no components added here.
    scene.templates().Register(name, [name](engine::Scene& s) { return s.CreateObject(name); });
  }
}

void BuildCoreScene(SceneBuilder& b) {
  engine::GameObject& manager = b.At("GameManager");
  // The id is 1 and has to stay different from other scene ids, such as kKullaniciKaydetSceneId,
  // which is 2.
  b.Add<net::NetworkIdentity>(manager).SetSceneId(kGameManagerSceneId);
  GameManager& gm = b.Add<GameManager>(manager);
  Logbook& logbook = b.Add<Logbook>(manager);
  // The three components are in place before any screen is built, as BuildGameCanvas looks up this
  // one and writes into the other two.
  b.Add<ScreenHelpers>(manager);

  engine::GameObject& camera = b.Tagged(b.At("Main Camera"), "MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  auto& lens = b.Add<engine::Camera>(camera);
  lens.orthographicSize = 50;
  gm.maincamera = &lens;

  BuildGameCanvas(b, gm, logbook);
  BuildLocalisation(b, gm);
  SetSpriteTables(gm);
  BuildFog(b, gm);
  // Finds the template by name, which relies on RegisterCoreTemplates having run on the same
  // scene. The same holds for the loop below.
  gm.HizEfektiPrefab = b.scene().templates().Get(kSpeedEffectTemplate);
  for (int effect = 0; effect < kModelEffects; ++effect) {
    // Appending in counting order keeps index and name together: ozelGemiEfektleri[4] is
    // OzelGemiEfekt4.
    gm.ozelGemiEfektleri.push_back(b.scene().templates().Get("OzelGemiEfekt" + std::to_string(effect)));
  }
}

}  // namespace game
