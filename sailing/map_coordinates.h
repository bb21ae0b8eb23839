#pragma once
// GameManager's coordinate entry: its two fields (kordinatHarfInputText,
// the row letters, and kordinatSayiInputText, the column number) show the
// ship's grid coordinate, and the player types one there to sail to.
#include "engine/component.h"

namespace game {

class MapCoordinates : public engine::Component {
 public:
  // Sails the local ship to the typed coordinate of the current map; does
  // nothing in the bonus rooms.
  void KonumaYolla();
  // Writes the coordinate of a world point (x, y = z) into the two fields.
  void KonumunuYazdir(float x, float z);
};

}  // namespace game
