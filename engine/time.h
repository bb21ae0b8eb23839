#pragma once
// Frame time of one scene. Game time advances by the frame time times the
// time scale; real time comes from the injected clock. Game time is kept in
// double so that long sessions do not lose precision; the float readers are
// what game code compares against.
#include "engine/clock.h"

namespace engine {

// Deadlines in game or real time are met this much early, to forgive the
// rounding of summed frame times (60 frames of 1/60 s must reach 1 s).
inline constexpr double kTimeSlack = 1e-6;

class Time {
 public:
  explicit Time(const Clock& clock);

  // Game time: the scaled sum of frame times. Inside a fixed step it is the
  // time of that step.
  float time() const { return static_cast<float>(timeAsDouble()); }
  double timeAsDouble() const;
  // Scaled length of this frame; inside a fixed step, the fixed step length.
  float deltaTime() const;
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  // Real seconds since the scene was made, read from the clock at the call.
  float realtimeSinceStartup() const { return static_cast<float>(realtimeAsDouble()); }
  double realtimeAsDouble() const;
  int frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  double fixedDeltaTime() const { return fixedDelta_; }
  // Taken as double: a rate such as 1/120 s must give exactly 120 steps a
  // second of game time.
  void SetFixedDeltaTime(double seconds);
  double fixedTime() const { return fixedBase_ + fixedCount_ * fixedDelta_; }

 private:
  friend class Scene;
  void BeginFrame(double unscaledDt);
  // True when another fixed step is due; then enters it.
  bool EnterNextFixedStep();
  void LeaveFixedStep() { inFixedStep_ = false; }

  const Clock& clock_;
  double start_;
  double time_ = 0;
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double unscaledTime_ = 0;
  int frameCount_ = 0;
  float timeScale_ = 1;
  double fixedDelta_ = 0.02;
  double fixedBase_ = 0;
  long long fixedCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
