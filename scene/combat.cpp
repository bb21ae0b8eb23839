/*
 * Defines the templates that fighting spawns and connects them to the ship and the game canvas.
 * Templates refer to each other by name: a cannonball looks up its sound, texts, impacts and
 * decorative balls, and the ship parts look up the projectiles and rockets.
 * RegisterCombatTemplates therefore comes before AddCombatShipParts and BuildCombatScene. The
 * button handlers hold a checked reference to the game manager and pass it to the attack
 * functions.
 */
#include "scene/combat.h"

#include <functional>
#include <vector>

#include "core/game_manager.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/effects.h"
#include "engine/renderers.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "net/network_identity.h"
#include "sailing/cannon_fire.h"
#include "sailing/damage_texts.h"
#include "sailing/projectiles.h"
#include "sailing/rockets.h"

namespace game {
namespace {

// Our choice of the templates' numbers.
constexpr float kCannonSoundLength = 0.8f;
constexpr float kTextSize = 22;
constexpr float kCriticalTextSize = 30;

// The look of one floating text: a colour as red, green, blue and alpha from 0 to 1, and a font
// size.
struct TextStyle {
  engine::Color color;
  float size;
};
// By the order of kDamageTextTemplates: plain white, gunpowder orange,
// shielded blue; critical hits larger.
constexpr TextStyle kDamageTextStyles[8] = {
    {{1, 1, 1, 1}, kTextSize},         {{1, 0.92f, 0.016f, 1}, kCriticalTextSize},
    {{1, 0.5f, 0, 1}, kTextSize},      {{1, 0.5f, 0, 1}, kCriticalTextSize},
    {{0.3f, 0.6f, 1, 1}, kTextSize},   {{0.3f, 0.6f, 1, 1}, kCriticalTextSize},
    {{0.6f, 0.4f, 1, 1}, kTextSize},   {{0.6f, 0.4f, 1, 1}, kCriticalTextSize}};
constexpr TextStyle kHealTextStyle{{0, 1, 0, 1}, kTextSize};
constexpr TextStyle kRocketTextStyle{{1, 0.3f, 0.1f, 1}, kCriticalTextSize};

using Builder = std::function<engine::GameObject*(engine::Scene&, engine::GameObject&)>;

// Wraps a build function so that it receives a fresh root object named after the template. The
// name is copied because the lambda outlives the string view.
void Register(engine::Scene& scene, std::string_view name, Builder build) {
  const std::string root(name);
  scene.templates().Register(root, [root, build](engine::Scene& s) {
    engine::GameObject* object = s.CreateObject(root);
    return build(s, *object);
  });
}

engine::Template Get(engine::Scene& scene, std::string_view name) { return scene.templates().Get(name); }

// A floating text: its component on the root, its label as first child.
template <class T>
engine::GameObject* FloatingText(engine::Scene& s, engine::GameObject& root, TextStyle style) {
  root.AddComponent<T>();
  SceneBuilder b(s);
  auto& label = b.Ui<engine::Text>("Text", root);
  label.color = style.color;
  label.fontSize = style.size;
  label.raycastTarget = false;
  return &root;
}

// Gives the object a particle system that runs once, with the same time for its duration and for
// the particles' life. It also serves existing objects, such as the ship's muzzle flashes.
engine::GameObject* Effect(engine::GameObject& root, float lifetime) {
  auto* particles = root.AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = lifetime;
  particles->main.startLifetime = lifetime;
  return &root;
}

// Sets up a cannonball whose index selects just the sprite; the sound, texts, impacts and
// decorative balls are the same for the ten projectiles.
engine::GameObject* Cannonball(engine::Scene& s, engine::GameObject& root, int index) {
  root.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("gulle" + std::to_string(index));
  auto& ball = *root.AddComponent<GulleHareket>();
  ball.gulleninsesi = Get(s, kCannonSoundTemplate);
  // Pairs the text fields with kDamageTextTemplates by position. Entry 5, for instance, puts
  // "HasarTextKalkanKritikli" into hasartextkalkankritikli. Reordering one list without the other
  // would show the wrong text for a hit.
  engine::Template* variants[8] = {&ball.damageTextPrefab,       &ball.hasartextkritikli,
                                   &ball.hasartextbarutlu,       &ball.hasartextbarutkritikli,
                                   &ball.hasartextkalkan,        &ball.hasartextkalkankritikli,
                                   &ball.hasartextkalkanbarutlu, &ball.hasartextbarutkritikkalkan};
  for (int v = 0; v < 8; ++v) *variants[v] = Get(s, kDamageTextTemplates[v]);
  ball.gemiHasarPatlama = Get(s, kShipImpactTemplate);
  ball.canavarKanPatlamasi = Get(s, kCreatureImpactTemplate);
  ball.suPatlamasi = Get(s, kSplashTemplate);
  // Appended in index order, so gulleler[d] is the decorative ball template with number d.
  for (int d = 0; d < kDecorativeBallTemplates; ++d) ball.gulleler.push_back(Get(s, DecorativeBallTemplate(d)));
  return &root;
}

engine::GameObject* DecorativeBall(engine::Scene& s, engine::GameObject& root, int index) {
  root.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("sahtegulle" + std::to_string(index));
  auto& ball = *root.AddComponent<SahteGulleUret>();
  ball.gemiHasarPatlama = Get(s, kShipImpactTemplate);
  ball.canavarKanPatlamasi = Get(s, kCreatureImpactTemplate);
  ball.suPatlamasi = Get(s, kSplashTemplate);
  return &root;
}

// The mobile attack and rocket buttons are the images the options show and
// hide; each gets its label as first child.
engine::Image& MobileAttackImage(SceneBuilder& b, engine::GameObject& canvas, std::string_view path) {
  engine::GameObject& object = b.At(path, canvas);
  // An image that is already there is reused, since Ui would add a second one and the options
  // would go on switching the first.
  auto* image = object.GetComponent<engine::Image>();
  if (!image) image = &b.Ui<engine::Image>(path, canvas);
  image->raycastTarget = true;
  // The label is made just when the object has no children, so a second call adds none. It ignores
  // raycasts, leaving touches to the image.
  if (object.transform().childCount() == 0) b.Ui<engine::Text>("Text", object).raycastTarget = false;
  return *image;
}

}  // namespace

// The names a build function looks up are registered above it: sounds, effects and texts first,
// then decorative balls, then the projectiles and rockets that use them. Keep this order when
// adding a template, so that a lookup can't come before its registration.
void RegisterCombatTemplates(engine::Scene& scene) {
  Register(scene, kCannonSoundTemplate, [](engine::Scene&, engine::GameObject& root) {
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->clip = {"gullesesi", kCannonSoundLength};
    root.AddComponent<gullesesolusturveyoket>();
    return &root;
  });
  Register(scene, kShipImpactTemplate, [](engine::Scene&, engine::GameObject& root) { return Effect(root, 1); });
  Register(scene, kCreatureImpactTemplate, [](engine::Scene&, engine::GameObject& root) { return Effect(root, 1); });
  Register(scene, kSplashTemplate, [](engine::Scene&, engine::GameObject& root) { return Effect(root, 1); });
  Register(scene, kRocketExplosionTemplate, [](engine::Scene&, engine::GameObject& root) { return Effect(root, 2); });
  Register(scene, kElmosFireExplosionTemplate, [](engine::Scene&, engine::GameObject& root) { return Effect(root, 2); });
  for (int v = 0; v < 8; ++v) {
    // The index is captured by value, so the lambda keeps its own v after the loop moves on. The
    // same v picks the name and the style: 3 gives "HasarTextBarutKritikli" in orange at the
    // critical size.
    Register(scene, kDamageTextTemplates[v], [v](engine::Scene& s, engine::GameObject& root) {
      return FloatingText<DamageTextSayilarLocal>(s, root, kDamageTextStyles[v]);
    });
  }
  Register(scene, kStolenHealthTextTemplate, [](engine::Scene& s, engine::GameObject& root) {
    return FloatingText<DamageTextSayilarLocal>(s, root, kHealTextStyle);
  });
  Register(scene, kRocketTextTemplate, [](engine::Scene& s, engine::GameObject& root) {
    return FloatingText<DamageTextSayilarLocal>(s, root, kRocketTextStyle);
  });
  Register(scene, kNetworkedTextTemplate, [](engine::Scene& s, engine::GameObject& root) {
    // This text carries a network identity and the component DamageTextSayilar, unlike the other
    // texts, which use DamageTextSayilarLocal and have no identity.
    root.AddComponent<net::NetworkIdentity>();
    return FloatingText<DamageTextSayilar>(s, root, kDamageTextStyles[0]);
  });
  for (int d = 0; d < kDecorativeBallTemplates; ++d) {
    Register(scene, DecorativeBallTemplate(d),
             [d](engine::Scene& s, engine::GameObject& root) { return DecorativeBall(s, root, d); });
  }
  for (int p = 0; p < kShipProjectiles; ++p) {
    Register(scene, ProjectileTemplate(p),
             [p](engine::Scene& s, engine::GameObject& root) { return Cannonball(s, root, p); });
  }
  Register(scene, kRocketTemplate, [](engine::Scene& s, engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("roket");
    auto& rocket = *root.AddComponent<RoketKontrolYeni>();
    rocket.HasarText = Get(s, kRocketTextTemplate);
    rocket.roketPatlamaEfekti = Get(s, kRocketExplosionTemplate);
    return &root;
  });
  Register(scene, kElmosFireTemplate, [](engine::Scene& s, engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("elmosfire");
    root.AddComponent<ElmosFireKontrol>()->roketPatlamaEfekti = Get(s, kElmosFireExplosionTemplate);
    return &root;
  });
}

// Needs the projectile and rocket templates registered on the same scene, because it stores them
// on the ship's components.
void AddCombatShipParts(SceneBuilder& b, engine::GameObject& ship) {
  auto& cannon = b.Add<CannonFire>(ship);
  // Pushed in index order, so the position in gulleler is the projectile index.
  for (int p = 0; p < kShipProjectiles; ++p) cannon.gulleler.push_back(Get(b.scene(), ProjectileTemplate(p)));
  auto& rockets = b.Add<ShipRockets>(ship);
  rockets.roket = Get(b.scene(), kRocketTemplate);
  rockets.elmosfire = Get(b.scene(), kElmosFireTemplate);
  for (std::string_view flash : {"default/GemiAtes/GemiAtesEt1", "default/GemiAtes/GemiAtesEt2"}) {
    engine::GameObject& child = b.At(flash, ship);
    // The flash lasts exactly as long as CannonFire's own flash time. The child starts hidden, so
    // nothing flashes before a shot.
    Effect(child, CannonFire::kFlashTime);
    b.Inactive(child);
  }
}

// Does nothing in a scene without a game manager. Should there be several, the last one found is
// used.
void BuildCombatScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& controls = b.Add<CannonControls>(gm->gameObject());
  controls.pozitifTextLocalObje = Get(b.scene(), kStolenHealthTextTemplate);
  // The handlers capture this reference instead of the raw pointer and test it on each press, so a
  // press after the manager is gone has no effect.
  const engine::Ref<GameManager> target(gm);

  engine::Image& attack = MobileAttackImage(b, canvas, "MobilArayuz/OtomatikGulle");
  controls.otomatikGulleMobilImage = &attack;
  // The button is added to the image object itself, so hiding that object also takes away the
  // touch area.
  b.Add<engine::Button>(attack.gameObject()).onClick.AddPersistentListener([target] {
    if (target) Saldir(*target);
  });
  // The rocket image is prepared and stored in the same way, but no button is added to it here.
  controls.otomatikRoketMobilImage = &MobileAttackImage(b, canvas, "MobilArayuz/OtomatikRoket");

  auto& stop = b.Placed(b.Ui<engine::Button>("MobilArayuz/SaldiriDurdur", canvas), {700, -250}, {120, 120});
  // Gives the stop button a graphic of its own on the same object.
  b.Add<engine::Image>(stop.gameObject());
  stop.onClick.AddPersistentListener([target] {
    if (target) SaldiriDurdur(*target);
  });
  // The stop button starts hidden, as no attack is running yet.
  controls.mobilSaldirDurdurButton = &b.Inactive(stop.gameObject());
  // Both views are set to the idle state last, after the images and the stop button have been
  // stored in the controls.
  SaldiriGorunumunuAyarla(*gm, false);
  RoketSaldiriGorunumunuAyarla(*gm, false);
}

}  // namespace game
