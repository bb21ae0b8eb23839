/*
 * Carries out the steps that act on named controls and on points of the screen. Targets are found
 * and checked when the step runs, and a failed check prints its reason and makes the step fail,
 * which ends the command. Past the checks there are two ways to act. Presses normally go through
 * the pointer: PressAt feeds a mouse move and a button press and sets pointerDown_, which the
 * command's later release step reads. Values are set on the control directly, and toggles, like
 * buttons with nothing drawn, have their click handler called by Submit.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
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
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "engine/ui_scroll.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"

namespace app {
namespace {

// %g drops trailing zeros, so a limit of 1 reads "1" and a quarter reads "0.25".
std::string NumberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Sets no limit on size, as DragPoint passes the result to OnScreen. An empty word, as after the
// comma in "5,", is refused.
std::optional<float> PixelNumber(const std::string& word) {
  float value = 0;
  const char* end = word.data() + word.size();
  auto [at, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string PointText(engine::Vector2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
  return text;
}

// Whether the UI ray test can find the control at all: a scene may leave a
// control without anything drawn for the pointer to hit.
bool Drawn(engine::GameObject& object) {
  // One enabled graphic that takes raycasts is enough, on the object itself or on an active
  // descendant.
  for (auto* graphic : object.GetComponents<engine::Graphic>()) {
    if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
  }
  for (engine::Transform* child : object.transform().children()) {
    // An inactive child is skipped together with everything below it.
    if (child->gameObject().activeInHierarchy() && Drawn(child->gameObject())) return true;
  }
  return false;
}

// A control the pointer's click acts on: a button or a toggle.
engine::Selectable* Clickable(engine::GameObject& object) {
  for (auto* selectable : object.GetComponents<engine::Selectable>()) {
    // The cast goes sideways, from Selectable to an interface the same object may also implement;
    // a Selectable that handles no click is passed over.
    if (dynamic_cast<engine::IPointerClickHandler*>(selectable)) return selectable;
  }
  return nullptr;
}

}  // namespace

// The left and bottom edges count as on the screen, the right and top do not: at a width of 800, x
// = 0 passes and x = 800 fails.
bool FrontEnd::OnScreen(engine::Vector2 p) {
  const engine::Input& input = scene_.input();
  if (p.x >= 0 && p.y >= 0 && p.x < input.screenWidth() && p.y < input.screenHeight()) return true;
  return Explain(PointText(p) + " is off the screen of " + std::to_string(input.screenWidth()) + " x " +
                 std::to_string(input.screenHeight()));
}

// The move comes before the press, so that the button goes down at the new point. For a point off
// the screen neither is fed.
bool FrontEnd::PressAt(engine::Vector2 screen) {
  if (!OnScreen(screen)) return false;
  feed_.MoveMouse(screen);
  feed_.PressMouseButton(0);
  pointerDown_ = true;
  return true;
}

bool FrontEnd::PressAtWorld(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::Main(scene_);
  // Without a main camera there is no way to turn the world point into pixels, so the command ends
  // here.
  if (!camera) return Explain("there is no main camera to see the world through");
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // A player's click there lands on whatever the screen shows on top, the
  // joystick or the hotbar included; say so, as the world never sees it.
  const engine::Vector2 at{screen.x, screen.y};
  const auto hits = scene_.eventSystem().RaycastAll(at);
  // Being covered is only reported here and the click still goes ahead, whereas PressButton
  // refuses a covered button.
  if (!hits.empty() && hits.front().gameObject) {
    Print("click at " + PointText(at) + " falls on '" + hits.front().gameObject->name() + "'");
  }
  return PressAt(at);
}

// The checks run from the name not existing to the button being covered, so the explanation names
// the first thing that stands in the way.
bool FrontEnd::PressButton(const std::string& name) {
  engine::GameObject* object = FindNamed(scene_, name);
  if (!object) return Explain("nothing is named '" + name + "'");
  engine::Selectable* control = Clickable(*object);
  if (!control) return Explain("'" + name + "' is not a button");
  if (!object->activeInHierarchy()) return Explain("'" + name + "' is not on the screen");
  if (!control->IsInteractable()) return Explain("'" + name + "' cannot be pressed now");
  // This has to come before the cover test: the ray cannot hit a control with nothing drawn, so
  // that test would refuse it.
  if (!Drawn(*object)) return Submit(*object);
  const auto centre = ScreenCentre(*object);
  if (!centre) return Explain("'" + name + "' has no place on the screen");
  if (!OnScreen(*centre)) return false;
  // The click goes where the button is drawn; whatever lies on top there
  // is what a player would hit.
  const auto hits = scene_.eventSystem().RaycastAll(*centre);
  engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
  // Compares the object that handles the click, not the one that was hit, since the topmost hit
  // may be a child of the button such as its label.
  if (engine::ui_dispatch::HandlerOf<engine::IPointerClickHandler>(top) != object) {
    return Explain("'" + name + "' is covered at " + PointText(*centre) + (top ? " by '" + top->name() + "'" : ""));
  }
  return PressAt(*centre);
}

// Unlike the public Submit, this queues nothing and acts at once. It returns true whatever the
// handler does, so callers first make sure that the control can be clicked: PressButton through
// Clickable, ToggleNamed through Control.
bool FrontEnd::Submit(engine::GameObject& control) {
  // As keyboard navigation presses a control: it is selected, then clicked.
  scene_.eventSystem().SetSelectedGameObject(&control);
  engine::PointerEventData data;
  // Pressed and clicked object are both the control, as after a real click that began and ended on
  // it.
  data.pointerPress = &control;
  data.pointerClick = &control;
  engine::ui_dispatch::Execute<engine::IPointerClickHandler>(
      &control, [&data](engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
  return true;
}

// The body is visible in this source file only, so a call from another one would not link without
// an explicit instantiation. T must be a component type with IsInteractable().
template <class T>
T* FrontEnd::Control(const std::string& name, std::string_view kind) {
  engine::GameObject* object = FindNamed(scene_, name);
  if (!object) {
    Explain("nothing is named '" + name + "'");
    return nullptr;
  }
  auto* control = object->GetComponent<T>();
  if (!control) {
    Explain("'" + name + "' is not " + std::string(kind));
    return nullptr;
  }
  if (!object->activeInHierarchy()) {
    Explain("'" + name + "' is not on the screen");
    return nullptr;
  }
  if (!control->IsInteractable()) {
    Explain("'" + name + "' cannot be used now");
    return nullptr;
  }
  return control;
}

bool FrontEnd::TypeInto(const std::string& name, const std::string& text) {
  auto* field = Control<engine::InputField>(name, "an input field");
  if (!field) return false;
  scene_.eventSystem().SetSelectedGameObject(&field->gameObject());
  // Selecting the field is meant to focus it. If it did not, the text is not written and the
  // command fails.
  if (!field->isFocused()) return Explain("'" + name + "' did not take the focus");
  // Written whole now rather than typed key by key, so that whatever the
  // field holds at this moment is what the text replaces.
  field->SetText(text);
  return true;
}

bool FrontEnd::ToggleNamed(const std::string& name) {
  auto* toggle = Control<engine::Toggle>(name, "a toggle");
  // When Control returns null it has already explained why, and the && keeps Submit from being
  // reached.
  return toggle && Submit(toggle->gameObject());
}

bool FrontEnd::SelectOption(const std::string& name, int option) {
  auto* dropdown = Control<engine::Dropdown>(name, "a drop-down");
  if (!dropdown) return false;
  // Kept as a signed int so that a negative option compares properly. With three options, 0 to 2
  // are valid.
  const int count = static_cast<int>(dropdown->options.size());
  if (option < 0 || option >= count) {
    // An empty list has its own wording, as the range would otherwise read "0 to -1".
    return Explain("'" + name + "' has " + (count == 0 ? "no options" : "options 0 to " + std::to_string(count - 1)));
  }
  scene_.eventSystem().SetSelectedGameObject(&dropdown->gameObject());
  dropdown->SetValue(option);
  return true;
}

bool FrontEnd::SlideTo(const std::string& name, float value) {
  auto* slider = Control<engine::Slider>(name, "a slider");
  if (!slider) return false;
  // A value outside the range is refused with the limits named, not moved to the nearest one.
  if (value < slider->minValue() || value > slider->maxValue()) {
    return Explain("'" + name + "' goes from " + NumberText(slider->minValue()) + " to " +
                   NumberText(slider->maxValue()));
  }
  scene_.eventSystem().SetSelectedGameObject(&slider->gameObject());
  slider->SetValue(value);
  return true;
}

bool FrontEnd::ScrollBy(const std::string& name, float amount) {
  engine::GameObject* object = FindNamed(scene_, name);
  if (!object) return Explain("nothing is named '" + name + "'");
  auto* view = object->GetComponent<engine::ScrollRect>();
  if (!view) return Explain("'" + name + "' is not a scroll view");
  if (!object->activeInHierarchy()) return Explain("'" + name + "' is not on the screen");
  // The end of a list is its bottom, where the vertical position is 0.
  engine::Vector2 at = view->normalizedPosition();
  // A view that scrolls both ways is moved vertically only.
  if (view->vertical) {
    // Going toward the end lowers y: from 1 at the top, an amount of 0.25 gives 0.75. An amount of
    // -1 from 0.4 gives 1.4, which is clamped to 1.
    at.y = std::clamp(at.y - amount, 0.0f, 1.0f);
  } else if (view->horizontal) {
    // Horizontally the end is at 1, so the amount is added.
    at.x = std::clamp(at.x + amount, 0.0f, 1.0f);
  } else {
    return Explain("'" + name + "' does not scroll");
  }
  view->SetNormalizedPosition(at);
  return true;
}

// A comma makes the word a point, so an object whose name holds one cannot be a drag's end. Blanks
// are not skipped, so "10, 20" in quotes is refused while 10,20 is accepted.
std::optional<engine::Vector2> FrontEnd::DragPoint(const std::string& end) {
  const std::size_t comma = end.find(',');
  if (comma != std::string::npos) {
    auto x = PixelNumber(end.substr(0, comma));
    auto y = PixelNumber(end.substr(comma + 1));
    if (!x || !y) {
      Explain("'" + end + "' is not a point x,y");
      return std::nullopt;
    }
    if (!OnScreen({*x, *y})) return std::nullopt;
    return engine::Vector2{*x, *y};
  }
  // Unlike a press, this does not ask for an interactable control: any shown object with a place
  // on the screen can be an end.
  engine::GameObject* object = FindNamed(scene_, end);
  if (!object) {
    Explain("nothing is named '" + end + "'");
    return std::nullopt;
  }
  if (!object->activeInHierarchy()) {
    Explain("'" + end + "' is not on the screen");
    return std::nullopt;
  }
  const auto centre = ScreenCentre(*object);
  if (!centre) {
    Explain("'" + end + "' has no place on the screen");
    return std::nullopt;
  }
  if (!OnScreen(*centre)) return std::nullopt;
  return centre;
}

void FrontEnd::ListControls() {
  for (auto* control : scene_.FindObjectsOfType<engine::Selectable>()) {
    if (!control->IsInteractable()) continue;
    // Input fields are tested first, so one that also handles clicks is listed once, as a field.
    // Toggles come out as buttons, and a control that is neither a field nor clickable is left
    // out.
    if (dynamic_cast<engine::InputField*>(control)) {
      Print("field: " + control->name());
    } else if (dynamic_cast<engine::IPointerClickHandler*>(control)) {
      Print("button: " + control->name());
    }
  }
}

}  // namespace app
