#pragma once
// The scene the client runs on, with the connection set up from the config.
#include "app/config.h"

namespace engine {
class Scene;
}

namespace app {

void LoadClientScene(engine::Scene& scene, const Config& config);

}  // namespace app
