#include "app/client_scene.h"

#include "engine/scene.h"
#include "scene/connection.h"
#include "scene/core.h"
#include "scene/game_scene.h"
#include "scene/settings.h"

namespace app {

void LoadClientScene(engine::Scene& scene, const Config& config) {
  // The scene builds the connection on the default server entry.
  game::ConnectionSettings::Set(config.connection);
  scene.Load([](engine::Scene& s) {
    game::RegisterClientTemplates(s);
    game::SceneBuilder b(s);
    game::BuildCoreScene(b);
    game::BuildSettingsScene(b);
    game::BuildConnectionScene(b);
    game::BuildFeatureScenes(b);
  });
}

}  // namespace app
