/*
 * Builds what the assistant captain needs in the scene: two object templates, a component on the
 * GameManager's object and the settings screen on the in-game canvas. BuildAssistantCaptainScene
 * registers the templates, adds the AssistantCaptain and hands it both, then builds the screen,
 * whose toggles, button and opener call back into it. The order counts, because the templates must
 * exist before they are fetched and the toggles read the captain's flags while being built.
 * AddAssistantCaptainShipParts separately equips a ship with its AssistantCaptainCalls component.
 */
#include "scene/assistant_captain.h"

#include <string>

#include "core/game_manager.h"
#include "engine/collider.h"
#include "engine/effects.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "sailing/assistant_captain.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

// Our choice: the sensor's square around the ship, a little beyond the
// cannon's reach so that the captain sails to what it sees.
constexpr float kSensorSize = 500;
// Slot of the first toggle's label; the six toggles take Text1262 to Text1267 in turn.
constexpr int kFirstToggleText = 1262;

void RegisterTemplates(engine::Scene& scene) {
  // A name already registered is left as it is, so building again keeps the first template.
  if (!scene.templates().Has(kSensorTemplate)) {
    scene.templates().Register(std::string(kSensorTemplate), [](engine::Scene& s) {
      engine::GameObject* root = s.CreateObject(std::string(kSensorTemplate));
      auto* box = root->AddComponent<engine::BoxCollider>();
      box->size = {kSensorSize, kSensorSize, 1};
      // A trigger reports overlaps without pushing what it meets.
      box->isTrigger = true;
      root->AddComponent<OyuncuBotKullanSistem>();
      return root;
    });
  }
  if (!scene.templates().Has(kCaptainEffectTemplate)) {
    scene.templates().Register(std::string(kCaptainEffectTemplate), [](engine::Scene& s) {
      engine::GameObject* root = s.CreateObject(std::string(kCaptainEffectTemplate));
      root->AddComponent<engine::ParticleSystem>()->main.loop = true;
      return root;
    });
  }
}

// One row per target group. The member pointers say which AssistantCaptain fields hold the toggle
// and its flag, so one loop can build them all.
struct GroupToggle {
  std::string_view name;
  engine::Ref<engine::Toggle> AssistantCaptain::*toggle;
  bool AssistantCaptain::*flag;
};
// In the order of their labels' text slots.
constexpr GroupToggle kToggles[] = {
    {"SistemGemiToggle", &AssistantCaptain::sistemGemiToggle, &AssistantCaptain::sistemGemiYardimciKaptan},
    {"CanavarToggle", &AssistantCaptain::canavarToggle, &AssistantCaptain::canavarYardimciKaptan},
    {"AdmiralToggle", &AssistantCaptain::admiralToggle, &AssistantCaptain::admiralYardimciKaptan},
    {"EtkinlikGemiToggle", &AssistantCaptain::etkinlikGemiToggle, &AssistantCaptain::etkinlikGemiYardimciKaptan},
    {"SandikToggle", &AssistantCaptain::sandikToggle, &AssistantCaptain::sandikYardimciKaptan},
    {"OyuncuToggle", &AssistantCaptain::oyuncuToggle, &AssistantCaptain::oyuncuYardimciKaptan},
};

void BuildToggles(SceneBuilder& b, engine::GameObject& screen, AssistantCaptain& captain) {
  float y = 200;
  int slot = kFirstToggleText;
  for (const GroupToggle& g : kToggles) {
    auto& toggle = b.Placed(b.Ui<engine::Toggle>(g.name, screen), {-150, y}, {30, 30});
    b.Add<engine::Image>(toggle.gameObject());
    // Shows the captain's stored flag without announcing a change, as the player has made none.
    toggle.SetIsOnWithoutNotify(captain.*g.flag);
    // The new value is ignored here: the captain's handler is called without it, and only if the
    // reference still holds a captain.
    toggle.onValueChanged.AddPersistentListener([ref = engine::Ref<AssistantCaptain>(&captain)](bool) {
      if (ref) ref->YardimciKaptanToggleDegisti();
    });
    captain.*g.toggle = &toggle;
    // The toggle's label is its screen text slot.
    if (engine::Transform* label = screen.transform().Find("Text" + std::to_string(slot))) {
      // Moved under the toggle so that the two stay together; when the slot is not found, the
      // toggle stands without text.
      label->SetParent(&toggle.transform(), false);
      label->SetLocalPosition({180, 0, 0});
    }
    y -= 50;
    ++slot;
  }
}

void BuildScreen(SceneBuilder& b, engine::GameObject& canvas, AssistantCaptain& captain) {
  engine::GameObject& screen = ScreenWithOpener<AssistantCaptain>(
      b, canvas, "AsistanKaptan", "YardimciKaptanButon", captain, [](AssistantCaptain& c) { c.YardimciKaptanBilgiGoster(); });
  b.Placed(b.Ui<engine::Image>("AsistanKaptan", canvas), {0, 0}, {600, 520});
  b.Add<engine::Image>(b.Placed(b.Ui<engine::RectTransform>("YardimciKaptanButon", canvas), {880, -250}, {100, 40}).gameObject());
  BuildToggles(b, screen, captain);
  auto& start = b.Placed(ButtonTo<AssistantCaptain>(b, "YardimciKaptanBaslatBitir", screen, captain,
                                                    [](AssistantCaptain& c) { c.YardimciKaptanBaslatBitir(); }),
                         {0, -170}, {200, 50});
  b.Add<engine::Image>(start.gameObject());
  // Starts disabled, so pressing it does nothing until interactable is set.
  start.interactable = false;
  auto& frame = b.Placed(b.Ui<engine::Image>("Cerceve", screen), {0, -170}, {220, 70});
  // The frame shares the button's centre and covers it, 220 by 70 over 200 by 50; as a raycast
  // target it could take the button's clicks.
  frame.raycastTarget = false;
  auto& lamp = b.Placed(b.Ui<engine::Image>("Isik", screen), {130, -170}, {24, 24});
  lamp.raycastTarget = false;
  auto& caption = b.Placed(b.Ui<engine::Text>("YardimciKaptanYazi", start.gameObject()), {0, 0}, {200, 50});
  caption.raycastTarget = false;
  // The order is button, frame, lamp, caption; keep it, as code that picks an entry by position
  // would depend on it.
  captain.yardimciKaptanObjeler = {&start.gameObject(), &frame.gameObject(), &lamp.gameObject(), &caption.gameObject()};
  b.Placed(b.Ui<engine::RectTransform>("Kapat", screen), {270, 230}, {40, 40});
}

}  // namespace

void AddAssistantCaptainShipParts(SceneBuilder& b, engine::GameObject& ship) { b.Add<AssistantCaptainCalls>(ship); }

void BuildAssistantCaptainScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  // With several managers the last one found is used; with none, nothing is registered or built.
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  RegisterTemplates(b.scene());
  auto& captain = b.Add<AssistantCaptain>(gm->gameObject());
  captain.yardimciKaptanBot = b.scene().templates().Get(kSensorTemplate);
  captain.yardimciKaptanKalkanEfekt = b.scene().templates().Get(kCaptainEffectTemplate);
  // The manager's own canvas comes first; the lookup by name serves when that reference is empty.
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  BuildScreen(b, canvas, captain);
}

}  // namespace game
