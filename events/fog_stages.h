#pragma once
// The maps' presentation pieces that never talk to the server: the five
// fog colour stages of the post-processing vignette, the effect hook for a
// nearby event boss, the clickable monument and the catch trigger.
#include <cstdint>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"

namespace engine {
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace game {

class GameManager;

// GameManager::SisinRenginiDegistirAsama1 to 5: actions for the scene's
// controls and animations, which tint the vignette of OptionsScreen's
// postProcressObje; without a vignette they change nothing.
void SisinRenginiDegistirAsama1(GameManager& gm);
void SisinRenginiDegistirAsama2(GameManager& gm);
void SisinRenginiDegistirAsama3(GameManager& gm);
void SisinRenginiDegistirAsama4(GameManager& gm);
void SisinRenginiDegistirAsama5(GameManager& gm);
// Stage 1 to 5's colour, with alpha 1.
engine::Color FogStageColour(int stage);

// The special bosses' hook, HalloweenBossGorduEfektleriAc, is in
// events/special_boss_effects.h.

// A monument whose sound a mouse click on its collider plays or stops.
class AnitaTiklandi : public engine::Component {
 public:
  void Update() override;
  void GemiSecildi();

  // May be empty: then clicks do nothing.
  engine::Ref<engine::AudioSource> secimSesi;
};

// A second event's sprite: a press on its collider opens that event's shop.
class OzelBirSpritaDokundu : public engine::Component {
 public:
  void Update() override;
  void OzelSpriteSecildi(int gelenNeden);

  int secilmeNedeni = 0;
};

// A trigger that removes itself when a child object of the local ship
// tagged "oyuncunick" enters it, for purpose 2 only.
class OyuncuYakala : public engine::Component {
 public:
  void OnTriggerEnter(engine::BoxCollider& other) override;

  uint8_t hangiAmaclaYakalanacak = 1;
};

// Whether the left button went down this frame over `self`'s collider, the
// nearest under the pointer.
bool ClickedThisFrame(const engine::Component& self);

}  // namespace game
