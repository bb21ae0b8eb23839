#include "app/client_scene.h"

#include "engine/scene.h"
#include "scene/connection.h"
#include "scene/core.h"
#include "scene/economy.h"
#include "scene/sailing.h"
#include "scene/ship.h"
#include "scene/settings.h"
#include "scene/timed_events.h"

namespace app {

void LoadClientScene(engine::Scene& scene, const Config& config) {
  // The scene builds the connection on the default server entry.
  game::ConnectionSettings::Set(config.connection);
  scene.Load([](engine::Scene& s) {
    game::RegisterCoreTemplates(s);
    game::RegisterSettingsTemplates(s);
    game::RegisterSailingTemplates(s);
    game::SceneBuilder b(s);
    game::BuildCoreScene(b);
    game::BuildSettingsScene(b);
    game::BuildConnectionScene(b);
    game::BuildSailingScene(b);
    game::BuildShipScene(b);
    game::BuildEconomyScene(b);
    game::BuildTimedEventScene(b);
  });
}

}  // namespace app
