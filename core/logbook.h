#pragma once
// The logbook: a popup with the latest event and a panel of the last 40
// events, kept in the settings store across runs. Sits on the game-wide
// controller's object.
#include <array>
#include <string_view>

#include "core/logbook_store.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Logbook : public engine::Component {
 public:
  static constexpr float kPopupSeconds = 5;

  // Shows the event in the popup and writes it as the newest logbook line.
  void SonOLayYazdir(std::string_view yazilacakolay);
  // Copies the stored lines into the panel, newest first.
  void SeyirDefteriDoldur();

  std::array<engine::Ref<engine::Text>, kLogbookLines> SeyirDefteriText;
  // Its parent object is the popup.
  engine::Ref<engine::Text> SonOlaylarText;
  int sonOlaySayac = 0;

 private:
  // Only the newest event's wait closes the popup.
  engine::Routine PopupKapat(float wait, engine::Ref<engine::GameObject> popup, int sayac);
};

}  // namespace game
