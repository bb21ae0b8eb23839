#pragma once
// GameManager's coordinate entry: the two fields in which the player reads
// the ship's grid coordinate and types one to sail to.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class InputField;
}

namespace game {

class MapCoordinates : public engine::Component {
 public:
  // Row letters and column number.
  engine::Ref<engine::InputField> kordinatHarfInputText;
  engine::Ref<engine::InputField> kordinatSayiInputText;

  // Sails the local ship to the typed coordinate of the current map; does
  // nothing in the bonus rooms.
  void KonumaYolla();
  // Writes the coordinate of a world point (x, y = z) into the two fields.
  void KonumunuYazdir(float x, float z);
};

}  // namespace game
