#include "testing/world.h"

namespace testkit {

void World::Step(double dt) {
  clock_.Advance(dt);
  scene_.Step(dt);
}

void World::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void World::RunFor(double seconds, double dt) {
  // The slack absorbs the rounding of summed frame times.
  const double end = clock_.Now() + seconds - 1e-9;
  while (clock_.Now() < end) Step(dt);
}

}  // namespace testkit
