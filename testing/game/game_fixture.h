#pragma once
// The game fixture: the real scene in a client world on a manual clock, an
// in-memory settings store, and a scripted server over an in-memory
// transport that spawns the local ship with chosen values and can add other
// players' ships. Frames, game time, real time and input move by hand.
#include <functional>
#include <memory>
#include <string_view>

#include "core/client_prefs.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "net/memory_transport.h"
#include "net/network_identity.h"
#include "net/network_manager.h"
#include "testing/scripted_server.h"
#include "testing/world.h"

namespace game {
class GameManager;
class Player;
}  // namespace game

namespace testkit {

class GameFixture {
 public:
  using Prepare = std::function<void(game::Player&)>;

  // Builds the scene and runs its first frame; `before` writes the settings
  // store as an earlier run left it.
  explicit GameFixture(const std::function<void(engine::SettingsStore&)>& before = {});
  ~GameFixture();

  World& world() { return world_; }
  engine::Scene& scene() { return world_.scene(); }
  engine::SettingsStore& prefs() { return prefs_; }
  ScriptedServer& server() { return server_; }
  engine::InputFeeder& input() { return feed_; }
  game::GameManager& gm();

  // Connects; the server spawns this client's ship with `prepare`'s values.
  // False when the ship has not started in time.
  bool ConnectWithShip(Prepare prepare = {});
  // Another player's ship, spawned by the server with `prepare`'s values;
  // null when it did not arrive.
  game::Player* SpawnOtherShip(engine::Vector3 position, Prepare prepare = {});
  // The server's copy of a client-side ship.
  game::Player* OnServer(const game::Player& ship);
  // A networked object the server makes from `templateName` at `at`, runs
  // `prepare` on and spawns: the client's copy once it has arrived (null
  // when it did not), and the server's in `serverCopy`.
  template <class T>
  T* SpawnFromServer(std::string_view templateName, engine::Vector3 at, const std::function<void(T&)>& prepare = {},
                     T** serverCopy = nullptr) {
    engine::GameObject* object = server_.scene().Instantiate(templateName, at);
    T* onServer = object ? object->GetComponent<T>() : nullptr;
    auto* identity = object ? object->GetComponent<net::NetworkIdentity>() : nullptr;
    if (!identity || !onServer) return nullptr;
    if (serverCopy) *serverCopy = onServer;
    if (prepare) prepare(*onServer);
    if (!server_.server().Spawn(*identity, templateName)) return nullptr;
    const uint32_t netId = identity->netId();
    T* copy = nullptr;
    RunUntil([&] {
      for (T* found : scene().template FindObjectsOfType<T>(true)) {
        if (found->netId() == netId) copy = found;
      }
      return copy != nullptr;
    });
    RunFrames(1);
    return copy;
  }

  // Server and client frames in turn, each of `dt` seconds.
  void RunFrames(int frames, double dt = World::kFrame);
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // Game and real time pass in frames of World::kFrame.
  void RunFor(double seconds);
  // The same in quarter-second frames, for long waits that need no finer
  // steps; they keep minute-long runs short.
  void PassQuickly(double seconds) { RunFrames(static_cast<int>(seconds * 4 + 0.5), 0.25); }

  // A left click at a screen point: pressed in one frame, released in the next.
  void Click(engine::Vector2 screen);
  engine::Vector2 ScreenPointOf(engine::Vector3 world);

 private:
  engine::SettingsStore prefs_ = engine::SettingsStore::InMemory();
  game::ScopedClientPrefs usePrefs_{prefs_};
  std::shared_ptr<net::MemoryHub> hub_ = net::MemoryHub::Create();
  ScriptedServer server_;
  World world_;
  engine::InputFeeder feed_{world_.scene().input()};
  net::NetworkManager* manager_ = nullptr;
  Prepare prepareLocal_;
};

}  // namespace testkit
