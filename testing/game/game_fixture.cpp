/*
 * Steps a scripted server and a client world in one process, joined by a shared memory hub. The
 * constructor starts the server and loads the client scene, and ConnectWithShip then starts the
 * client. A ship spawned on the server reaches the client as a separate copy only while frames
 * run, so connecting and spawning wait through RunUntil.
 */
#include "testing/game/game_fixture.h"

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "net/network_identity.h"
#include "scene/core.h"
#include "scene/game_scene.h"
#include "scene/settings.h"

namespace testkit {

GameFixture::GameFixture(const std::function<void(engine::SettingsStore&)>& before)
    : server_(std::make_unique<net::MemoryTransport>(hub_), [](engine::Scene& s) { game::RegisterCoreTemplates(s); }) {
  engine::Application::Reset();
  // Runs ahead of the scene load, so the scene's objects find the stored values already in place.
  if (before) before(prefs_);
  server_.Start();
  // The callback reads prepareLocal_ when a ship is spawned, not now, so ConnectWithShip can still
  // set it later.
  server_.SpawnShipsFrom(std::string(game::kPlayerTemplate), [this](engine::GameObject& ship) {
    if (prepareLocal_) prepareLocal_(*ship.GetComponent<game::Player>());
  });
  world_.Load([this](engine::Scene& s) {
    game::RegisterClientTemplates(s);
    game::SceneBuilder b(s);
    game::BuildCoreScene(b);
    game::BuildSettingsScene(b);
    game::BuildFeatureScenes(b);
    manager_ = &b.Add<net::NetworkManager>("NetworkManager", nullptr);
  });
  auto transport = std::make_unique<net::MemoryTransport>(hub_);
  transport->SetPort(server_.Port());
  manager_->SetTransport(std::move(transport));
  world_.Step();
}

GameFixture::~GameFixture() = default;

game::GameManager& GameFixture::gm() { return *game::GameManager::gm; }

bool GameFixture::ConnectWithShip(Prepare prepare) {
  // Must be stored before StartClient, since the server's spawn callback uses it while the
  // connection is made.
  prepareLocal_ = std::move(prepare);
  manager_->StartClient();
  return RunUntil([this] { return gm().MyShip != nullptr; });
}

game::Player* GameFixture::SpawnOtherShip(engine::Vector3 position, Prepare prepare) {
  engine::GameObject* ship = server_.scene().Instantiate(game::kPlayerTemplate, position);
  auto* identity = ship ? ship->GetComponent<net::NetworkIdentity>() : nullptr;
  if (!identity) return nullptr;
  // The values are set before Spawn, so the ship is already prepared when the server announces it.
  if (prepare) prepare(*ship->GetComponent<game::Player>());
  if (!server_.server().Spawn(*identity, game::kPlayerTemplate)) return nullptr;
  // The net id is what ties the server's object to the client's copy; the two share no pointer.
  const uint32_t netId = identity->netId();
  game::Player* arrived = nullptr;
  RunUntil([&] {
    net::NetworkIdentity* copy = manager_->client() ? manager_->client()->FindSpawned(netId) : nullptr;
    arrived = copy ? copy->GetComponent<game::Player>() : nullptr;
    return arrived && arrived->isActiveAndEnabled();
  });
  RunFrames(1);
  return arrived;
}

game::Player* GameFixture::OnServer(const game::Player& ship) {
  net::NetworkIdentity* copy = server_.server().FindSpawned(ship.netId());
  return copy ? copy->GetComponent<game::Player>() : nullptr;
}

void GameFixture::RunFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    // The server goes first, so the client's step in the same round can take in what it sent.
    server_.Frame(dt);
    world_.Step(dt);
  }
}

bool GameFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return server_.RunUntil(world_, done, maxFrames);
}

void GameFixture::RunFor(double seconds) {
  // Adding 0.5 rounds to the nearest frame: a quotient of 59.99 gives 60, where the bare cast
  // would cut it to 59.
  RunFrames(static_cast<int>(seconds / World::kFrame + 0.5));
}

void GameFixture::Click(engine::Vector2 screen) {
  feed_.MoveMouse(screen);
  feed_.PressMouseButton(0);
  RunFrames(1);
  feed_.ReleaseMouseButton(0);
  RunFrames(1);
}

engine::Vector2 GameFixture::ScreenPointOf(engine::Vector3 world) {
  const engine::Vector3 screen = gm().maincamera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

}  // namespace testkit
