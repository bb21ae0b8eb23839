#pragma once
// The fog drawn around the local ship: its material's centre follows the
// ship every frame.
#include <memory>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

class SisKontrol : public engine::Component {
 public:
  // Shared with the fog's renderer.
  std::shared_ptr<engine::Material> fogMat;
  engine::Ref<engine::Transform> myship;

  // Takes MyShip as the centre, when there is one; a ship that replaces it
  // needs a new call.
  void KonumuAyarla();

  void Start() override;
  void Update() override;
};

}  // namespace game
