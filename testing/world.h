#pragma once
// A scene on a manual clock for tests: frames are stepped and real time is
// advanced by hand, so no test ever sleeps.
#include <functional>

#include "engine/clock.h"
#include "engine/scene.h"

namespace testkit {

class World {
 public:
  static constexpr double kFrame = 1.0 / 60;

  World() = default;

  engine::Scene& scene() { return scene_; }
  engine::Time& time() { return scene_.time(); }
  engine::ManualClock& clock() { return clock_; }

  // Replaces the scene's content; creation steps run once `build` is done.
  void Load(const std::function<void(engine::Scene&)>& build) { scene_.Load(build); }

  // One frame of `dt` real seconds; game time moves by dt times the scale.
  void Step(double dt = kFrame);
  void StepFrames(int frames, double dt = kFrame);
  // Frames of `dt` until `seconds` of real time have passed.
  void RunFor(double seconds, double dt = kFrame);
  // Real time passes without a frame, as when a frame takes long.
  void AdvanceReal(double seconds) { clock_.Advance(seconds); }

 private:
  engine::ManualClock clock_;
  engine::Scene scene_{clock_};
};

}  // namespace testkit
