/*
 * Disables a button at once and has a coroutine on the owner enable it again, provided the button
 * still exists then.
 */
#include "core/button_cooldown.h"

namespace game {
namespace {

engine::Routine EnableAfter(engine::Ref<engine::Button> button, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (button) button->interactable = true;
}

}  // namespace

void BlockButtonFor(engine::Component& owner, engine::Button& button, float seconds) {
  button.interactable = false;
  owner.StartCoroutine(EnableAfter(&button, seconds));
}

}  // namespace game
