/*
 * Forwards to the features' own functions: three template registrations that need just the scene,
 * and twelve builders that share one SceneBuilder and run in a fixed order.
 */
#include "scene/game_scene.h"

#include "scene/chests.h"
#include "scene/core.h"
#include "scene/economy.h"
#include "scene/event_boards.h"
#include "scene/events.h"
#include "scene/fleet_tower_objects.h"
#include "scene/event_pages.h"
#include "scene/fleets.h"
#include "scene/sailing.h"
#include "scene/settings.h"
#include "scene/ship.h"
#include "scene/timed_events.h"
#include "scene/quests.h"
#include "scene/season.h"

namespace game {

void RegisterClientTemplates(engine::Scene& scene) {
  RegisterCoreTemplates(scene);
  RegisterSettingsTemplates(scene);
  RegisterSailingTemplates(scene);
}

void BuildFeatureScenes(SceneBuilder& b) {
  BuildSailingScene(b);
  BuildShipScene(b);
  BuildEconomyScene(b);
  BuildEventScene(b);
  // Fills the menu and the minimap, so it has to stay after BuildSailingScene.
  BuildFleetScene(b);
  BuildFleetTowerObjects(b);
  BuildTimedEventScene(b);
  BuildEventPagesScene(b);
  BuildQuestScene(b);
  BuildSeasonScene(b);
  BuildChestScene(b);
  BuildEventBoardScene(b);
}

}  // namespace game
