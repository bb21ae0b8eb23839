#pragma once
// Visual effects as data: particle systems with their emission settings,
// and the post-processing volume whose profile holds overrides such as the
// vignette, the colour tint at the screen's edges.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct MainModule {
    // Seconds of one emission cycle.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    // Radians.
    float startRotation = 0;
    Color startColor;
    float simulationSpeed = 1;
  };
  struct EmissionModule {
    bool enabled = true;
    // Particles per second.
    float rateOverTime = 10;
  };

  MainModule main;
  EmissionModule emission;

  void Play();
  void Stop();
  // From Play until Stop; a system that does not loop stops by itself once
  // its cycle and the life of its last particles are over (game time).
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

// One override of a profile; inactive overrides change nothing.
class VolumeComponent {
 public:
  virtual ~VolumeComponent() = default;
  bool active = true;
};

class Vignette : public VolumeComponent {
 public:
  Color color{0, 0, 0, 1};
  float intensity = 0;
  float smoothness = 0.2f;
};

class VolumeProfile {
 public:
  std::vector<std::unique_ptr<VolumeComponent>> components;

  template <class T>
  T* Add() {
    components.push_back(std::make_unique<T>());
    return static_cast<T*>(components.back().get());
  }
  // The first override of type T; null if the profile has none.
  template <class T>
  T* TryGet() const {
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
};

class Volume : public Component {
 public:
  bool isGlobal = true;
  float weight = 1;
  float priority = 0;
  // Shared, as the profile is an asset.
  std::shared_ptr<VolumeProfile> profile;
};

}  // namespace engine
