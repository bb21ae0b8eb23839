#pragma once
// The server half of the safe quit: the countdown that a quit request
// starts on the ship and a cancel stops. At its end a recent hit cancels the
// quit and a quiet, signed-in ship is let go.
#include "engine/component.h"
#include "engine/routine.h"

namespace testkit {
class ScriptedServer;
}

namespace standin {

class QuitCountdown : public engine::Component {
 public:
  explicit QuitCountdown(testkit::ScriptedServer& server) : server_(server) {}

  // A new request starts the countdown again.
  void Begin();
  void Cancel();
  bool running() const { return static_cast<bool>(routine_); }

 private:
  engine::Routine OyundanCikmaSayac();

  testkit::ScriptedServer& server_;
  engine::Coroutine routine_;
};

}  // namespace standin
