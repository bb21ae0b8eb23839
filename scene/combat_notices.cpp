/*
 * Builds the panel that tells the player who is attacking, registers the kill effect and puts the
 * notices component on the ship. The panel's controller sits on the game manager object, while the
 * widgets it refers to hang under a side panel on the game canvas.
 */
#include "scene/combat_notices.h"

#include "core/game_manager.h"
#include "engine/effects.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "sailing/combat_notices.h"

namespace game {
namespace {

// Our choice: the effect lasts as long as it is kept.
constexpr float kKillEffectLength = CombatNotices::kKillEffectLife;

void RegisterKillEffect(engine::Scene& scene) {
  // A name that is already registered is left as it is, so building the scene again doesn't
  // register the effect twice.
  if (scene.templates().Has(kKillEffectTemplate)) return;
  scene.templates().Register(std::string(kKillEffectTemplate), [](engine::Scene& s) {
    engine::GameObject* root = s.CreateObject(std::string(kKillEffectTemplate));
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = kKillEffectLength;
    particles->main.startLifetime = kKillEffectLength;
    return root;
  });
}

}  // namespace

void AddCombatNoticeShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<CombatNotices>(ship);
}

void BuildCombatNoticesScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  // The last manager found is used; without one the function ends before registering or building
  // anything.
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  // Has to come before the lookup of the same template at the end of this function.
  RegisterKillEffect(b.scene());
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& panel = b.Add<AttackerPanel>(gm->gameObject());
  // The side panel starts hidden. Its controller is on another object, so hiding the panel doesn't
  // deactivate the controller.
  engine::GameObject& side =
      b.Inactive(b.Placed(b.Ui<engine::RectTransform>("BizeSaldiranKisi", canvas), {780, 120}, {340, 160}).gameObject());
  panel.bizeSaldiranKisiYanBilgiObje = &side;
  panel.bizeSaldiranKisiCan = &b.Placed(b.Ui<engine::Text>("Can", side), {40, -40}, {220, 30});
  panel.bizeSaldiranKisiAd = &b.Placed(b.Ui<engine::RichText>("Ad", side), {40, 40}, {220, 30});
  panel.bizeSaldiranKisiAvatar = &b.Placed(b.Ui<engine::Image>("Avatar", side), {-110, 0}, {100, 100});
  panel.bizeSaldiranKisiSlider = &b.Placed(b.Ui<engine::Slider>("Slider", side), {40, 0}, {220, 20});
  panel.dusmanGemiOldurmeEfektPrefap = b.scene().templates().Get(kKillEffectTemplate);
}

}  // namespace game
