// The NPCs on a client: one frame of the real scene with 100 bots sailing
// planned routes beside 500 other players' ships, and the planning of 100
// bot routes on a 600 x 600 open sea.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/client_scene.h"
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/tilemap.h"
#include "npc/npc_classes.h"
#include "npc/npc_route.h"
#include "pathfinding/find_path.h"
#include "pathfinding/test_seas.h"
#include "scene/core.h"
#include "scene/npc.h"

namespace {

constexpr int kBots = 100, kShips = 500;
constexpr double kStep = 1.0 / 120;
constexpr int kSide = 600;

const engine::Tilemap& OpenSea() {
  static const engine::Tilemap map = game::testing_seas::MakeSea({1, 1, 0}, {0, 0, 0}, 0, kSide - 1, 0, kSide - 1);
  return map;
}

// The bots sail between random points of map 1's open sea, each route
// planned as a client plans it; the other ships stand about.
void BM_ClientFrameWithNpcs(benchmark::State& state) {
  engine::SettingsStore store = engine::SettingsStore::InMemory();
  game::ScopedClientPrefs prefs(store);
  const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::ManualClock clock;
  engine::Scene scene(clock);
  app::Config config;
  config.connection.servers[0].address = "127.0.0.1";
  config.connection.servers[1].address = "127.0.0.1";
  app::LoadClientScene(scene, config);
  scene.Step(kStep);
  engine::Random::InitState(22);
  std::vector<game::BotKontrol*> bots;
  for (int i = 0; i < kBots; ++i) {
    const engine::Vector3 at{1200.0f + engine::Random::Range(0.0f, 600.0f), 1200.0f + engine::Random::Range(0.0f, 600.0f), 0};
    engine::GameObject* object = scene.Instantiate(game::kBotTemplate, at);
    auto* bot = object->GetComponent<game::BotKontrol>();
    bot->maxCan.Set(1000);
    bot->Can.Set(1000);
    bots.push_back(bot);
  }
  for (int i = 0; i < kShips; ++i) {
    scene.Instantiate(game::kPlayerTemplate,
                      {1000.0f + engine::Random::Range(0.0f, 1000.0f), 1000.0f + engine::Random::Range(0.0f, 1000.0f), 0});
  }
  scene.Step(kStep);
  const auto& tilemap = *game::GameManager::gm->tilemap;
  auto sendAway = [&] {
    for (game::BotKontrol* bot : bots) {
      const engine::Vector3 to{1200.0f + engine::Random::Range(0.0f, 600.0f), 1200.0f + engine::Random::Range(0.0f, 600.0f), 0};
      bot->MoveToTarget(tilemap.WorldToCell(to));
    }
  };
  sendAway();
  int frames = 0;
  for (auto _ : state) {
    clock.Advance(kStep);
    scene.Step(kStep);
    // A new destination for every bot every 20 s of game time, as a server sends them.
    if (++frames % 2400 == 0) sendAway();
  }
  engine::Log::SetSink(quiet);
}
BENCHMARK(BM_ClientFrameWithNpcs)->Unit(benchmark::kMicrosecond);

// Every leg of 100 routes between random points up to 500 cells apart.
void BM_PlanBotRoutes(benchmark::State& state) {
  const engine::Tilemap& sea = OpenSea();
  const game::NpcRouteVariant& bot = game::NpcRouteVariantOf("BotKontrol");
  engine::Random::InitState(22);
  struct Trip {
    engine::Vector3 from;
    game::TileCell to;
  };
  std::vector<Trip> trips;
  for (int i = 0; i < kBots; ++i) {
    trips.push_back({{engine::Random::Range(50.0f, 550.0f), engine::Random::Range(50.0f, 550.0f), 0},
                     {engine::Random::Range(50, 550), engine::Random::Range(50, 550), 0}});
  }
  for (auto _ : state) {
    size_t points = 0;
    for (const Trip& t : trips) {
      const auto waypoints = game::PlanNpcWaypoints(sea, t.from, t.to, bot);
      for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        points += game::FindPathGoalFirst(sea, waypoints[i + 1], waypoints[i]).size();
      }
    }
    benchmark::DoNotOptimize(points);
  }
  state.SetItemsProcessed(state.iterations() * kBots);
}
BENCHMARK(BM_PlanBotRoutes)->Unit(benchmark::kMillisecond);

}  // namespace
