/*
 * Paces the program: each frame measures the time since the previous start, steps the scene by it,
 * then sleeps for what remains of the frame.
 */
#include "engine/engine_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene.h"

namespace engine {

void ThreadSleeper::SleepFor(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

Engine::Engine(Scene& scene, const Clock& clock, Sleeper& sleeper, std::function<int()> targetFrameRate)
    : scene_(scene),
      clock_(clock),
      sleeper_(sleeper),
      targetFrameRate_(std::move(targetFrameRate)),
      lastFrameStart_(clock.Now()) {}

void Engine::RunFrame() {
  const double start = clock_.Now();
  // The clamp turns a backward clock into 0 and a 30 s stall into a third of a second.
  const double frameTime = std::clamp(start - lastFrameStart_, 0.0, kMaxFrameTime);
  lastFrameStart_ = start;
  scene_.Step(frameTime);
  const int rate = targetFrameRate_ ? targetFrameRate_() : 0;
  if (rate <= 0) return;
  // At 50 frames a second, a step costing 0.004 s leaves 0.016 s to sleep.
  const double left = start + 1.0 / rate - clock_.Now();
  if (left > 0) sleeper_.SleepFor(left);
}

void Engine::Run(const std::function<bool()>& keepRunning) {
  while (keepRunning()) RunFrame();
}

}  // namespace engine
