/*
 * Fits ships, effect templates and the scene's fog with their visual components. One foam set-up
 * serves two callers, the ship builder and the registered template, so foam instantiated later
 * carries the same wake and components as foam built with the ship. The fog controller and the fog
 * sprite are tied together through one shared material.
 */
#include "scene/effects.h"

#include <memory>
#include <string>

#include "core/fog_control.h"
#include "core/game_manager.h"
#include "core/ship_effects.h"
#include "core/sprite_flash.h"
#include "engine/effects.h"
#include "engine/material.h"
#include "engine/renderers.h"

namespace game {
namespace {

// A wake of short-lived foam that stays where it was dropped.
engine::GameObject& Foam(SceneBuilder& b, engine::GameObject& foam) {
  auto& wake = b.Add<engine::ParticleSystem>(foam);
  wake.main.startLifetime = 1.5f;
  wake.main.startSpeed = 0;
  wake.main.startSize = 3;
  // At 20 particles a second, each living 1.5 seconds, a steady wake holds about 30 particles.
  wake.emission.rateOverTime = 20;
  b.Add<ParticleDirectionSetter>(foam);
  b.Add<DalgaEfekti>(foam);
  return foam;
}

}  // namespace

void AddEffectsToShip(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipUnderRotate>("default/myshipunder", &ship);
  // Instantiated copies carry the "(Clone)" suffix, so foam built here and foam made later from
  // the template answer to the same path.
  Foam(b, b.At("default/" + std::string(kKopukTemplate) + "(Clone)", ship));
}

engine::GameObject& AddSpriteFlash(SceneBuilder& b, engine::GameObject& parent) {
  auto& flash = b.Add<engine::SpriteRenderer>("Parlama", &parent);
  flash.sprite = engine::Sprite("parlama");
  b.Add<SpriteParlat>(flash.gameObject());
  return flash.gameObject();
}

void RegisterEffectTemplates(engine::Scene& scene) {
  scene.templates().Register(std::string(kKopukTemplate), [](engine::Scene& s) {
    SceneBuilder b(s);
    return &Foam(b, *s.CreateObject(std::string(kKopukTemplate)));
  });
}

void BuildFog(SceneBuilder& b, GameManager& gm) {
  engine::GameObject& fog = b.At("Sis");
  auto material = std::make_shared<engine::Material>("Sis");
  auto& cloud = b.Add<engine::SpriteRenderer>(fog);
  cloud.sprite = engine::Sprite("sis");
  cloud.material = material;
  // The controller gets the same material object as the renderer, so what it changes there shows
  // on the cloud.
  b.Add<SisKontrol>(fog).fogMat = material;
  gm.SisObjesi = &fog;
}

}  // namespace game
