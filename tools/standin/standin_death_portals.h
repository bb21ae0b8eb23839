#pragma once
// The server halves of death, repair, portals and the countdown teleport:
// the repair routine and the teleport countdown run on the ship's own
// object, so that they end with the ship.
#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/routine.h"

namespace game {
class Player;
}

namespace testkit {
class ScriptedServer;
}

namespace standin {

class RepairRoutine : public engine::Component {
 public:
  explicit RepairRoutine(testkit::ScriptedServer& server) : server_(server) {}

  // The repair request is a switch.
  void Toggle();
  void Stop();
  bool running() const { return static_cast<bool>(routine_); }

  // Told the health each step restores.
  std::function<void(game::Player&, int32_t)> healed;

 private:
  void TamirBasladiyaDegerAta(bool gelenDeger);
  engine::Routine TamirDevam();
  bool Sailing() const;

  testkit::ScriptedServer& server_;
  engine::Coroutine routine_;
  // The destination when the repair began: a new one means the ship sails.
  engine::Vector3 heading_;
};

class TeleportCountdown : public engine::Component {
 public:
  explicit TeleportCountdown(testkit::ScriptedServer& server) : server_(server) {}

  void Begin(int32_t map);
  void Cancel();

 private:
  engine::Routine Countdown();
  void Close();

  testkit::ScriptedServer& server_;
  engine::Coroutine routine_;
};

}  // namespace standin
