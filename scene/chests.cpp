/*
 * Registers a template per chest kind, hands those templates to the game manager and builds the
 * cursed captain's screen. Registration has to come before BuildChestScene, which looks the
 * templates up by name. The screen's slots, amount texts and sprite names are filled in one loop,
 * so one index fits the three lists.
 */
#include "scene/chests.h"

#include <string>

#include "core/game_manager.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/renderers.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "events/chests.h"
#include "events/cursed_captain.h"
#include "net/network_identity.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

// Our choice: the size of a chest's touch box.
constexpr float kChestBox = 12;

// A chest: its component, its box collider and, for the kinds that choose,
// the model holder with `models` inactive models.
template <class C>
void RegisterChest(engine::Scene& scene, std::string_view name, int models, bool chestTag) {
  // The name is copied into a string because the lambda is kept by the template registry and must
  // not depend on the caller's view.
  const std::string root(name);
  scene.templates().Register(root, [root, models, chestTag](engine::Scene& s) {
    SceneBuilder b(s);
    engine::GameObject& chest = b.At(root);
    if (chestTag) b.Tagged(chest, "Zemin");
    b.Add<net::NetworkIdentity>(chest);
    engine::GameObject& holder = b.At("Model", chest);
    // A kind without alternative models draws straight from the holder, so the holder exists in
    // both cases.
    if (models == 0) b.Add<engine::SpriteRenderer>(holder);
    for (int m = 0; m < models; ++m) {
      engine::GameObject& model = b.At("Model" + std::to_string(m), holder);
      // Sprite names come from the template name and the model index: "Chest" with three models
      // gives Chest0, Chest1 and Chest2.
      b.Add<engine::SpriteRenderer>(model).sprite = engine::Sprite(root + std::to_string(m));
      b.Inactive(model);
    }
    b.Add<engine::BoxCollider>(chest).size = {kChestBox, kChestBox, 1};
    b.Add<C>(chest);
    return &chest;
  });
}

void BuildCursedCaptain(SceneBuilder& b, engine::GameObject& panel, CursedCaptain& c) {
  c.bizdekiSandikSayisiText = &b.Placed(b.Ui<engine::Text>("SandikSayisi", panel), {0, 150}, {300, 40});
  auto& batch = b.Placed(b.Ui<engine::Dropdown>("KacSandik", panel), {-120, 90}, {200, 40});
  // The options follow the order of kCursedCaptainBatches, so the chosen option's index is also
  // the index of the batch size.
  for (int size : kCursedCaptainBatches) batch.options.push_back({std::to_string(size), {}});
  c.kacSandikAcilacakDropDown = &batch;
  b.Placed(ButtonTo<CursedCaptain>(b, "SandikVer", panel, c, [](CursedCaptain& s) { s.LanetliKaptanaSandikVer(); }),
           engine::Vector2{120, 90}, engine::Vector2{160, 40});
  for (int k = 0; k < kCursedCaptainRewardKinds; ++k) {
    // Slots stand 100 apart around the centre: slot 0 at -350 and slot 7 at 350. Another number of
    // reward kinds would need another starting x to stay centred.
    const float x = -350 + 100.0f * static_cast<float>(k);
    auto& slot = b.Placed(b.Ui<engine::Image>("Odul" + std::to_string(k), panel), {x, -40}, {80, 80});
    b.Inactive(slot.gameObject());
    c.sandiklarObje.emplace_back(&slot);
    c.sandiktanCikanMiktarlarText.emplace_back(&b.Placed(b.Ui<engine::Text>("Miktar", slot.gameObject()), {0, -50}, {90, 30}));
    c.krakenSandikSprite.emplace_back("lanetlikaptan_odul" + std::to_string(k));
  }
  c.sandikAcmaSesi = engine::AudioClip{"sandik_acma", 1.0f};
  c.sandikSescalar = &b.Add<engine::AudioSource>(panel);
  // Keeps the opening sound from playing by itself when the panel becomes active.
  c.sandikSescalar->playOnAwake = false;
}

}  // namespace

void RegisterChestTemplates(engine::Scene& scene) {
  RegisterChest<SandikKontrol>(scene, kChestTemplate, 3, true);
  RegisterChest<EventSandikKontrol>(scene, kEventChestTemplate, 0, true);
  RegisterChest<XmasEventSandikKontrol>(scene, kXmasChestTemplate, 5, false);
  RegisterChest<ServetSandigi>(scene, kFortuneChestTemplate, 0, false);
  RegisterChest<KorsanSandigiKontrol>(scene, kPirateChestTemplate, 0, false);
}

void AddChestShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipPirateChest>(ship);
  b.Add<ShipCursedCaptain>(ship);
}

void BuildChestScene(SceneBuilder& b) {
  // The manager object must already carry its GameManager: At would make a missing object, but
  // without the component that is dereferenced here.
  GameManager& gm = *b.At("GameManager").GetComponent<GameManager>();
  const engine::Templates& templates = b.scene().templates();
  gm.Chest = templates.Get(kChestTemplate);
  gm.etkinlikChest = templates.Get(kEventChestTemplate);
  gm.xmasEtkinlikChest = templates.Get(kXmasChestTemplate);
  gm.fortuneChest = templates.Get(kFortuneChestTemplate);
  gm.korsanSandik = templates.Get(kPirateChestTemplate);
  engine::GameObject& canvas = gm.oyunicicanvas ? *gm.oyunicicanvas : b.At("OyunIciCanvas");
  auto& captain = b.Add<CursedCaptain>(gm.gameObject());
  // The argument is evaluated first: it makes the panel and its opener, and BuildCursedCaptain
  // then fills that panel. The captain component is added beforehand because both steps bind to
  // it.
  BuildCursedCaptain(b, ScreenWithOpener<CursedCaptain>(b, canvas, "LanetliKaptan", "LanetliKaptanButon", captain,
                                                         [](CursedCaptain& c) { c.LanetliKaptanMiktarCek(); }),
                     captain);
}

}  // namespace game
