/*
 * Tracks whether a particle system is playing; Update ends a run that does not loop once its
 * scaled game time is used up.
 */
#include "engine/effects.h"

#include "engine/time.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_ || main.loop) return;
  elapsed_ += time().deltaTime() * main.simulationSpeed;
  if (elapsed_ >= main.duration + main.startLifetime) playing_ = false;
}

}  // namespace engine
