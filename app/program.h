#pragma once
// The client program around the game: the settings database and device
// facts, the scene, the real-time frame loop and the terminal front end.
#include "app/config.h"

namespace app {

struct RunOptions {
  // Commands come from a program: no banner.
  bool script = false;
};

// Runs until the game quits, input ends or the program is interrupted;
// returns the exit status.
int RunClient(const Config& config, RunOptions options);

}  // namespace app
