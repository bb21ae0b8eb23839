/*
 * Recolours the fog vignette on request and reacts to clicks and collisions in the world, all on
 * the client. The five stage actions share SetStage, which reaches the vignette through the
 * options screen's post-processing object. The two clickable components poll ClickedThisFrame in
 * their Update and then call their own action. The catch trigger instead waits for the physics
 * callback and destroys its object.
 */
#include "events/fog_stages.h"

#include <array>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/effects.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "events/token_shops.h"
#include "settings/options_screen.h"

namespace game {
namespace {

// Red, green and blue from 0 to 255, with stage 1 in row 0.
constexpr std::array<std::array<int, 3>, 5> kStageColours = {{
    {0, 28, 87},
    {7, 63, 180},
    {0, 75, 233},
    {41, 60, 98},
    {59, 59, 59},
}};
constexpr uint8_t kCatchLocalShip = 2;
constexpr int kOpenSecondEventShop = 0;

// Each link from the options screen to the vignette may be missing; the first gap ends the chain
// and no colour is set.
void SetStage(GameManager& gm, int stage) {
  const auto* options = gm.GetComponent<OptionsScreen>();
  engine::GameObject* post = options ? options->postProcressObje.get() : nullptr;
  auto* volume = post ? post->GetComponent<engine::Volume>() : nullptr;
  auto* vignette = volume && volume->profile ? volume->profile->TryGet<engine::Vignette>() : nullptr;
  if (vignette) vignette->color = FogStageColour(stage);
}

}  // namespace

engine::Color FogStageColour(int stage) {
  // Stages count from 1. Stage 1 reads row 0 and gives about (0, 0.11, 0.34). A stage outside 1 to
  // 5 makes at() throw; stage 0 becomes a huge index through the cast.
  const auto& rgb = kStageColours.at(static_cast<size_t>(stage - 1));
  return {static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
          static_cast<float>(rgb[2]) / 255.0f, 1};
}

void SisinRenginiDegistirAsama1(GameManager& gm) { SetStage(gm, 1); }
void SisinRenginiDegistirAsama2(GameManager& gm) { SetStage(gm, 2); }
void SisinRenginiDegistirAsama3(GameManager& gm) { SetStage(gm, 3); }
void SisinRenginiDegistirAsama4(GameManager& gm) { SetStage(gm, 4); }
void SisinRenginiDegistirAsama5(GameManager& gm) { SetStage(gm, 5); }


bool ClickedThisFrame(const engine::Component& self) {
  engine::Scene& scene = self.scene();
  // Tested first, so frames without a press never cast a ray.
  if (!scene.input().GetMouseButtonDown(0)) return false;
  const GameManager* gm = GameManager::gm.get();
  // A press on the interface must not also reach an object behind it.
  if (gm && gm->IsPointerOverUIObject()) return false;
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return false;
  const auto hit = engine::Physics::Raycast(scene, camera->ScreenPointToRay(scene.input().mousePosition()));
  // Compares the hit collider's own object, so a collider on a child object doesn't count as a
  // click on its parent.
  return hit && hit->collider && &hit->collider->gameObject() == &self.gameObject();
}

void AnitaTiklandi::Update() {
  if (ClickedThisFrame(*this)) GemiSecildi();
}

void AnitaTiklandi::GemiSecildi() {
  if (!secimSesi) return;
  // The same click serves as play and stop, depending on whether the sound is still running.
  if (secimSesi->isPlaying()) {
    secimSesi->Stop();
  } else {
    secimSesi->Play();
  }
}

void OzelBirSpritaDokundu::Update() {
  if (ClickedThisFrame(*this)) OzelSpriteSecildi(secilmeNedeni);
}

void OzelBirSpritaDokundu::OzelSpriteSecildi(int gelenNeden) {
  // Only reason 0 does anything, which is also the default of secilmeNedeni.
  if (gelenNeden != kOpenSecondEventShop) return;
  GameManager* gm = GameManager::gm.get();
  if (TokenShops* shops = gm ? TokenShops::Of(*gm) : nullptr) shops->FarkliEtkinlikOzelMarketAc();
}

// Only a child of the local ship sets it off: other players' ships never do.
void OyuncuYakala::OnTriggerEnter(engine::BoxCollider& other) {
  const engine::GameObject& entering = other.gameObject();
  // The purpose starts as 1, so a trigger left at its default lets everything through until it is
  // set to 2.
  if (!entering.CompareTag("oyuncunick") || hangiAmaclaYakalanacak != kCatchLocalShip) return;
  const GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->MyShip) return;
  const engine::Transform* parent = entering.transform().parent();
  // Only the direct parent is compared; an object nested deeper under the ship doesn't count.
  if (!parent || &parent->gameObject() != &gm->MyShip->gameObject()) return;
  // Destroys the whole object, not just this component.
  engine::Destroy(&gameObject());
}

}  // namespace game
