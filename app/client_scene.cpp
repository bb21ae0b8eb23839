#include "app/client_scene.h"

#include "engine/scene.h"

namespace app {

void LoadClientScene(engine::Scene& scene, const Config&) {
  scene.Load([](engine::Scene&) {});
}

}  // namespace app
