/*
 * Copies the tracked ship's position into the fog material every frame; Start looks the ship up
 * once, and later changes need another KonumuAyarla call.
 */
#include "core/fog_control.h"

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/material.h"
#include "engine/transform.h"

namespace game {

void SisKontrol::KonumuAyarla() {
  const GameManager* gm = GameManager::gm.get();
  // Without a MyShip the earlier reference is left as it is.
  if (gm && gm->MyShip) myship = &gm->MyShip->transform();
}

void SisKontrol::Start() { KonumuAyarla(); }

void SisKontrol::Update() {
  if (!myship || !fogMat) return;
  const engine::Vector3 at = myship->position();
  fogMat->SetVector("_CenterPosition", {at.x, at.y, at.z, 0});
}

}  // namespace game
