/*
 * Tracks sound as seconds left to play. Play and PlayOneShot start a countdown, Update takes
 * unscaled time off each one, and Stop or disabling the source clears them all.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/maths.h"
#include "engine/time.h"

namespace engine {

namespace {

// NaN has no place in the range and is turned into silence.
float Unit(float v) { return std::isnan(v) ? 0 : Mathf::Clamp01(v); }

// A clip of no length sounds until the next frame.
float Audible(const AudioClip& clip) { return std::max(clip.length, 1e-6f); }

float& ListenerVolume() {
  static float volume = 1;
  return volume;
}

}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = Unit(volume); }

bool AudioSource::CanPlay() {
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource " + name() + ": cannot play while disabled or inactive");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay() || !clip) return;
  clipLeft_ = Audible(clip);
}

void AudioSource::Stop() {
  clipLeft_ = 0;
  shots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (!CanPlay() || !shot) return;
  shots_.push_back(Audible(shot));
  played_.push_back({shot, volumeScale});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  const float dt = time().unscaledDeltaTime();
  if (clipLeft_ > 0) {
    clipLeft_ -= dt;
    if (clipLeft_ <= 0 && loop) {
      const float length = Audible(clip);
      // The overshoot carries into the next round: a 2 second loop that ends 0.5 seconds late has
      // 1.5 left. fmod covers a frame longer than the whole clip.
      clipLeft_ = length - std::fmod(-clipLeft_, length);
    } else if (clipLeft_ < 0) {
      clipLeft_ = 0;
    }
  }
  for (float& left : shots_) left -= dt;
  // Erased only after all have been counted down, since isPlaying counts any remaining entry as
  // sound.
  std::erase_if(shots_, [](float left) { return left <= 0; });
}

float AudioListener::volume() { return ListenerVolume(); }
void AudioListener::SetVolume(float volume) { ListenerVolume() = Unit(volume); }

}  // namespace engine
