#include <cstdio>
#include <string>

#include "app/front_end.h"
#include "app/scene_lookup.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_dispatch.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"

namespace app {
namespace {

std::string PointText(engine::Vector2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
  return text;
}

// Whether the UI ray test can find the control at all: a scene may leave a
// control without anything drawn for the pointer to hit.
bool Drawn(engine::GameObject& object) {
  for (auto* graphic : object.GetComponents<engine::Graphic>()) {
    if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
  }
  for (engine::Transform* child : object.transform().children()) {
    if (child->gameObject().activeInHierarchy() && Drawn(child->gameObject())) return true;
  }
  return false;
}

// A control the pointer's click acts on: a button or a toggle.
engine::Selectable* Clickable(engine::GameObject& object) {
  for (auto* selectable : object.GetComponents<engine::Selectable>()) {
    if (dynamic_cast<engine::IPointerClickHandler*>(selectable)) return selectable;
  }
  return nullptr;
}

}  // namespace

bool FrontEnd::OnScreen(engine::Vector2 p) {
  const engine::Input& input = scene_.input();
  if (p.x >= 0 && p.y >= 0 && p.x <= input.screenWidth() && p.y <= input.screenHeight()) return true;
  return Explain(PointText(p) + " is off the screen of " + std::to_string(input.screenWidth()) + " x " +
                 std::to_string(input.screenHeight()));
}

bool FrontEnd::PressAt(engine::Vector2 screen) {
  if (!OnScreen(screen)) return false;
  feed_.MoveMouse(screen);
  feed_.PressMouseButton(0);
  pointerDown_ = true;
  return true;
}

bool FrontEnd::PressAtWorld(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::Main(scene_);
  if (!camera) return Explain("there is no main camera to see the world through");
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return PressAt({screen.x, screen.y});
}

bool FrontEnd::PressButton(const std::string& name) {
  engine::GameObject* object = FindNamed(scene_, name);
  if (!object) return Explain("nothing is named '" + name + "'");
  engine::Selectable* control = Clickable(*object);
  if (!control) return Explain("'" + name + "' is not a button");
  if (!object->activeInHierarchy()) return Explain("'" + name + "' is not on the screen");
  if (!control->IsInteractable()) return Explain("'" + name + "' cannot be pressed now");
  if (!Drawn(*object)) return Submit(*object);
  const auto centre = ScreenCentre(*object);
  if (!centre) return Explain("'" + name + "' has no place on the screen");
  if (!OnScreen(*centre)) return false;
  // The click goes where the button is drawn; whatever lies on top there
  // is what a player would hit.
  const auto hits = scene_.eventSystem().RaycastAll(*centre);
  engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
  if (engine::ui_dispatch::HandlerOf<engine::IPointerClickHandler>(top) != object) {
    return Explain("'" + name + "' is covered at " + PointText(*centre) + (top ? " by '" + top->name() + "'" : ""));
  }
  return PressAt(*centre);
}

bool FrontEnd::Submit(engine::GameObject& control) {
  // As keyboard navigation presses a control: it is selected, then clicked.
  scene_.eventSystem().SetSelectedGameObject(&control);
  engine::PointerEventData data;
  data.pointerPress = &control;
  data.pointerClick = &control;
  engine::ui_dispatch::Execute<engine::IPointerClickHandler>(
      &control, [&data](engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
  return true;
}

bool FrontEnd::TypeInto(const std::string& name, const std::string& text) {
  engine::GameObject* object = FindNamed(scene_, name);
  if (!object) return Explain("nothing is named '" + name + "'");
  auto* field = object->GetComponent<engine::InputField>();
  if (!field) return Explain("'" + name + "' is not an input field");
  if (!object->activeInHierarchy()) return Explain("'" + name + "' is not on the screen");
  if (!field->IsInteractable()) return Explain("'" + name + "' does not take typing now");
  scene_.eventSystem().SetSelectedGameObject(object);
  if (!field->isFocused()) return Explain("'" + name + "' did not take the focus");
  // One backspace per byte is at least one per character; the spare ones
  // fall on an empty field and change nothing.
  feed_.Type(std::string(field->text().size(), '\b') + text);
  return true;
}

void FrontEnd::ListControls() {
  for (auto* control : scene_.FindObjectsOfType<engine::Selectable>()) {
    if (!control->IsInteractable()) continue;
    if (dynamic_cast<engine::InputField*>(control)) {
      Print("field: " + control->name());
    } else if (dynamic_cast<engine::IPointerClickHandler*>(control)) {
      Print("button: " + control->name());
    }
  }
}

}  // namespace app
