#pragma once
// Floating texts over ships, and the one-shot sound of a shot. A text shows
// its string in the label of its first child and goes after 3 s; a sound
// object goes once its sound has played.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "net/network_behaviour.h"
#include "net/sync_var.h"

namespace game {

inline constexpr float kFloatingTextLife = 3;

// The local floating text: damage, "BLOCK", healing and stolen health.
class DamageTextSayilarLocal : public engine::Component {
 public:
  void Start() override;

  // Set by its creator before the start step.
  std::string hasartext;
};

// The same text as a networked object with one synchronised string; the
// chat bubble over a ship uses it.
class DamageTextSayilar : public net::NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "DamageTextSayilar"; }
  void Start() override;

  net::SyncVar<std::string> hasartext{this, 0, ""};
};

class gullesesolusturveyoket : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
