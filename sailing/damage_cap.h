#pragma once
// The server's cap on a shot's damage: never more than the target has left.
// The target's health is read from the controller that its ObjectKindTag
// names.
#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// What an NPC, creature or tower controller tells of its current health
// `Can`. The controllers implement it beside their networked component.
class ControllerHealth {
 public:
  virtual ~ControllerHealth() = default;
  virtual int32_t CurrentCan() const = 0;
};

// The class whose `Can` a kind's damage is capped by; empty for a tag that
// is not among the 21 kinds.
std::string_view HealthControllerOf(std::string_view tag);

// `hasar`, or the target's health when that is smaller; `hasar` for a
// missing target or one whose kind or controller is unknown.
int32_t CapAtRemainingHealth(const engine::GameObject* target, int32_t hasar);

}  // namespace game
