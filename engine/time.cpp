/*
 * Sums scaled frame lengths into game time and cuts that time into fixed steps. BeginFrame must
 * add the frame before EnterNextFixedStep is called repeatedly to catch up; while a step is
 * entered, the game time readers answer with the step's values.
 */
#include "engine/time.h"

#include "engine/log.h"

namespace engine {
Time::Time(const Clock& clock) : clock_(clock), start_(clock.Now()) {}

double Time::timeAsDouble() const { return inFixedStep_ ? fixedTime() : time_; }

float Time::deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDelta_ : delta_); }

double Time::realtimeAsDouble() const { return clock_.Now() - start_; }

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0)) {
    Log::Warning("Time scale must be zero or more; kept the previous one");
    return;
  }
  timeScale_ = scale;
}

void Time::SetFixedDeltaTime(double seconds) {
  if (!(seconds > 0)) {
    Log::Warning("Fixed step length must be above zero; kept the previous one");
    return;
  }
  // Bank the steps already taken at the old length, or fixed time would jump.
  fixedBase_ = fixedTime();
  fixedCount_ = 0;
  fixedDelta_ = seconds;
}

void Time::BeginFrame(double unscaledDt) {
  // The negated test turns NaN into 0 as well as negative lengths.
  if (!(unscaledDt >= 0)) unscaledDt = 0;
  ++frameCount_;
  unscaledDelta_ = unscaledDt;
  unscaledTime_ += unscaledDt;
  delta_ = unscaledDt * timeScale_;
  time_ += delta_;
}

bool Time::EnterNextFixedStep() {
  // Multiplying the count avoids the drift of repeated addition.
  if (fixedBase_ + (fixedCount_ + 1) * fixedDelta_ > time_ + kTimeSlack) return false;
  ++fixedCount_;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
