#pragma once
// Sound as data: what each source plays, at what volume, and for how long.
// Playback follows real time, since sound does not slow down with the game.
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  // Starts the clip whenever the object becomes active.
  bool playOnAwake = true;

  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Restarts the clip from its beginning. A disabled source or one on an
  // inactive object does not play (logged).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays a clip once over whatever plays; the clip is left as it was.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
  // The clip or a one-shot is still sounding.
  bool isPlaying() const { return clipLeft_ > 0 || !shots_.empty(); }

  struct OneShot {
    AudioClip clip;
    float volumeScale = 1;
  };
  // Every one-shot started since the source was made, oldest first.
  const std::vector<OneShot>& oneShotsPlayed() const { return played_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  bool CanPlay();

  float volume_ = 1;
  float clipLeft_ = 0;
  std::vector<float> shots_;
  std::vector<OneShot> played_;
};

// The listener's volume scales every source; one for the whole program, as
// the device has one output.
class AudioListener : public Component {
 public:
  static float volume();
  // 0 to 1.
  static void SetVolume(float volume);
};

}  // namespace engine
