#pragma once
// Tab moves the focus through an input form's fields; Enter on the login
// menu is held back for half a second after it was pressed.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class InputField;
}

namespace game {

class TabController : public engine::Component {
 public:
  void Update() override;

  std::vector<engine::Ref<engine::InputField>> inputlar;
  // Rich-text fields, used when the form has no plain ones.
  std::vector<engine::Ref<engine::InputField>> TMPinputlar;
  int gecisSayisi = 0;
  bool zamanKisitlamasi = false;
  bool anaMenudemi = false;

 private:
  void NextField();
  engine::Routine ReleaseEnter();
};

}  // namespace game
