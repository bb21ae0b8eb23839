#pragma once
// Combat as the terminal shows it: the floating damage texts are printed
// once each, as they appear, rather than watched as a state.
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {
class Scene;
}

namespace game {
class DamageTextSayilarLocal;
}

namespace app {

class DamageTextLines {
 public:
  // "damage text: <text> on <ship>" for each text shown since the last call.
  std::vector<std::string> operator()(const engine::Scene& scene);

 private:
  std::vector<engine::Ref<game::DamageTextSayilarLocal>> seen_;
};

}  // namespace app
