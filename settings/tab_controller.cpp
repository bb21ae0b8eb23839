/*
 * Moves the focus on Tab and, on the login menu, raises a flag for half a second after Enter. The
 * class only keeps that flag and does not block the key itself.
 */
#include "settings/tab_controller.h"

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui_input_field.h"

namespace game {
namespace {

constexpr float kEnterHold = 0.5f;

}  // namespace

void TabController::Update() {
  const engine::Input& input = scene().input();
  if (input.GetKeyDown(engine::KeyCode::Tab)) {
    NextField();
  } else if ((input.GetKeyDown(engine::KeyCode::Return) || input.GetKeyDown(engine::KeyCode::KeypadEnter)) &&
             !zamanKisitlamasi && anaMenudemi) {
    zamanKisitlamasi = true;
    StartCoroutine(ReleaseEnter());
  }
}

void TabController::NextField() {
  ++gecisSayisi;
  const auto& fields = inputlar.empty() ? TMPinputlar : inputlar;
  if (fields.empty()) return;
  // The counter is raised before use, so the first Tab selects index 1; with three fields, 3 wraps
  // to 0.
  if (gecisSayisi < 0 || gecisSayisi >= static_cast<int>(fields.size())) gecisSayisi = 0;
  if (engine::InputField* field = fields[static_cast<size_t>(gecisSayisi)].get()) field->Select();
}

engine::Routine TabController::ReleaseEnter() {
  co_await engine::WaitForSeconds{kEnterHold};
  zamanKisitlamasi = false;
}

}  // namespace game
