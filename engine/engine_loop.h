#pragma once
// The program's frame loop: measures each frame on the clock, steps the scene
// and waits out the rest of the frame to hold the target frame rate. Tests do
// not use it to move time; they step the scene by hand.
#include <functional>

#include "engine/clock.h"

namespace engine {

class Scene;

// Waits; the program's sleeper blocks the thread, a test's moves its clock.
class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void SleepFor(double seconds) = 0;
};

class ThreadSleeper final : public Sleeper {
 public:
  void SleepFor(double seconds) override;
};

class Engine {
 public:
  // `targetFrameRate` is read every frame (the application setting may
  // change); zero or below means no limit.
  Engine(Scene& scene, const Clock& clock, Sleeper& sleeper, std::function<int()> targetFrameRate);

  void RunFrame();
  // Runs frames until `keepRunning` answers false.
  void Run(const std::function<bool()>& keepRunning);

  // A stall (a debugger, a suspended machine) counts as at most this much
  // frame time, so that the fixed step does not run thousands of times.
  static constexpr double kMaxFrameTime = 1.0 / 3;

 private:
  Scene& scene_;
  const Clock& clock_;
  Sleeper& sleeper_;
  std::function<int()> targetFrameRate_;
  double lastFrameStart_;
};

}  // namespace engine
