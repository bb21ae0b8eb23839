#pragma once
// Test support for the NPCs: the real scene against the scripted server,
// which spawns NPCs from their templates with chosen values and sends their
// calls; the client's copy is found by its network id.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "core/logbook.h"
#include "engine/ui_graphics.h"
#include "net/network_identity.h"
#include "npc/npc_classes.h"
#include "sailing/sailing_test_world.h"
#include "scene/npc.h"

namespace game {

class NpcTest : public SailingTest {
 protected:
  static constexpr engine::Vector3 kShipAt{1245, 1245, 0};
  static constexpr engine::Vector3 kNpcAt{1300, 1245, 0};

  // The server's NPC of class T from `templateName`, with `prepare`'s values,
  // and the client's copy once it has arrived (null when it did not).
  template <class T>
  T* Spawn(std::string_view templateName, engine::Vector3 at, const std::function<void(T&)>& prepare = {}) {
    T* server = nullptr;
    T* copy = game_.SpawnFromServer<T>(templateName, at, prepare, &server);
    onServer_ = server;
    return copy;
  }
  NpcController& server() { return *onServer_; }

  // The event the logbook's popup shows, as it was written.
  std::string LastLine() {
    const auto* logbook = gm().GetComponent<Logbook>();
    return logbook && logbook->SonOlaylarText ? logbook->SonOlaylarText->text : std::string();
  }

  NpcController* onServer_ = nullptr;
};

}  // namespace game
