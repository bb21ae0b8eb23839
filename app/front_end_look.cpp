/*
 * Turns what is on the screen into lines of text, for a player who works the game by commands. One
 * command lists the open canvases and panels; another reads out a named object and what is shown
 * beneath it. Both go down the transform tree depth first, parents before children, so the output
 * follows the order of the hierarchy. The list of panels rests on seenHidden_, a record kept
 * between calls of the objects found switched off. A look gathers its lines first and prints them
 * afterwards, so that an empty result can be explained.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/front_end.h"
#include "app/scene_lookup.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_scroll.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"

namespace app {
namespace {

using engine::GameObject;

// %g drops trailing zeros and keeps six significant digits: 80.0f gives "80" and 0.25f gives
// "0.25". The longest result for a float is far shorter than the buffer.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Changes A to Z only, so the bytes of a multi-byte letter pass through as they are and the locale
// plays no part.
std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The game names its password fields so ("Sifre" is the game's word for it).
bool IsPasswordField(const GameObject& object) {
  // The word may stand anywhere in the name and in either case, so "SifreText" counts as a
  // password field.
  const std::string name = LowerCase(object.name());
  return name.find("sifre") != std::string::npos || name.find("password") != std::string::npos;
}

// Builds the path from the object up to its root by putting each parent in front, as in
// "Canvas/options".
std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (engine::Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

// The shortest path that finds the object again: its own name when that is
// enough, else with as many of its parents before it as it takes.
std::string NameFor(const engine::Scene& scene, GameObject& object) {
  // Each round asks the lookup itself whether the path so far leads back to this very object. If
  // "plain" finds another object, "form/plain" is tried next. At the root there is nothing left to
  // add, so the full path is returned even if it finds something else.
  std::string path = object.name();
  for (engine::Transform* t = object.transform().parent();; t = t->parent()) {
    if (FindNamed(scene, path) == &object || !t) return path;
    path = t->gameObject().name() + "/" + path;
  }
}

// A drop-down's caption is read with the drop-down.
bool IsCaption(const engine::Label& label) {
  // Only a label directly under the drop-down, and the one it uses as its caption, is left out;
  // other labels inside it get lines of their own.
  engine::Transform* parent = label.transform().parent();
  auto* dropdown = parent ? parent->gameObject().GetComponent<engine::Dropdown>() : nullptr;
  return dropdown && dropdown->captionText.get() == &label;
}

std::string Unusable(const engine::Selectable& control) {
  return control.IsInteractable() ? "" : " (cannot be used now)";
}

std::string DropdownState(const engine::Dropdown& dropdown) {
  const auto& options = dropdown.options;
  const int value = dropdown.value();
  // The value is checked against the options before it is used as an index. Out of range, the text
  // is empty but the number is still printed.
  std::string state = value >= 0 && value < static_cast<int>(options.size()) ? PlainLine(options[value].text) : "";
  state += " (option " + std::to_string(value) + " of";
  for (std::size_t i = 0; i < options.size(); ++i) {
    state += (i == 0 ? " " : ", ") + std::to_string(i) + " " + PlainLine(options[i].text);
  }
  return state + ")";
}

// One line per thing a player can read or work on the object.
std::vector<std::string> Describe(const engine::Scene& scene, GameObject& object) {
  std::vector<std::string> lines;
  const std::string name = NameFor(scene, object);
  // The tests form one chain, so a component gives at most one line, while an object with several
  // components may give several.
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    engine::Component* c = object.componentAt(i);
    if (!c || !c->IsAlive()) continue;
    if (auto* field = dynamic_cast<engine::InputField*>(c)) {
      // Not even a password's length shows; only whether one is typed.
      const std::string shown = !IsPasswordField(object) ? PlainLine(field->text())
                                : field->text().empty()  ? ""
                                                         : "(hidden)";
      lines.push_back("field " + name + ": " + shown + Unusable(*field));
    } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(c)) {
      lines.push_back("drop-down " + name + ": " + DropdownState(*dropdown) + Unusable(*dropdown));
    } else if (auto* slider = dynamic_cast<engine::Slider*>(c)) {
      lines.push_back("slider " + name + ": " + Number(slider->value()) + " (" + Number(slider->minValue()) + " to " +
                      Number(slider->maxValue()) + ")" + Unusable(*slider));
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(c)) {
      lines.push_back("toggle " + name + ": " + (toggle->isOn() ? "on" : "off") + Unusable(*toggle));
    } else if (auto* button = dynamic_cast<engine::Button*>(c)) {
      lines.push_back("button " + name + Unusable(*button));
    } else if (auto* view = dynamic_cast<engine::ScrollRect*>(c)) {
      const engine::Vector2 at = view->normalizedPosition();
      lines.push_back("scroll view " + name + ": " + Number(at.x) + ", " + Number(at.y));
    } else if (auto* label = dynamic_cast<engine::Label*>(c); label && label->enabled() && !IsCaption(*label)) {
      lines.push_back("text " + name + ": " + PlainLine(label->text));
    } else if (auto* image = dynamic_cast<engine::Image*>(c); image && image->enabled()) {
      // An image is worth a line only if its sprite has a name or it is a filled one, such as a
      // gauge: "gold ring, fill 0.5". Plain backgrounds stay out of the answer.
      std::string state = image->sprite.name();
      if (image->type == engine::Image::Type::Filled) state += (state.empty() ? "" : ", ") + ("fill " + Number(image->fillAmount()));
      if (!state.empty()) lines.push_back("image " + name + ": " + state);
    }
  }
  return lines;
}

void DescribeShown(const engine::Scene& scene, GameObject& object, std::vector<std::string>& lines) {
  // A hidden object ends the descent here, since nothing beneath it can be on the screen either.
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  for (std::string& line : Describe(scene, object)) lines.push_back(std::move(line));
  for (engine::Transform* child : object.transform().children()) DescribeShown(scene, child->gameObject(), lines);
}

// Visits hidden objects too, which NoteHidden needs. The visitor cannot stop the descent, so it
// has to test each object for itself.
void Walk(engine::Transform& t, const std::function<void(GameObject&)>& visit) {
  visit(t.gameObject());
  for (engine::Transform* child : t.children()) Walk(*child, visit);
}

// Counts only outermost canvases that are not placed in the world; one whose parent already
// belongs to a canvas is taken as part of that canvas.
bool IsScreenCanvas(const GameObject& object) {
  auto* canvas = object.GetComponent<engine::Canvas>();
  if (!canvas || canvas->renderMode == engine::RenderMode::WorldSpace) return false;
  engine::Transform* parent = object.transform().parent();
  return !parent || !engine::CanvasOf(parent->gameObject());
}

}  // namespace

void FrontEnd::NoteHidden() {
  // References to destroyed objects go first, so the record does not grow with objects that no
  // longer exist.
  std::erase_if(seenHidden_, [](const engine::Ref<GameObject>& o) { return !o; });
  for (GameObject* root : scene_.RootObjects()) {
    Walk(root->transform(), [this](GameObject& o) {
      // Tests the object's own switch, not its parents': the children of a hidden panel are not
      // recorded merely because the panel is off.
      if (o.activeSelf() || !o.IsAlive()) return;
      if (std::find(seenHidden_.begin(), seenHidden_.end(), &o) == seenHidden_.end()) seenHidden_.emplace_back(&o);
    });
  }
}

// A canvas's panels are its own children and whatever the game has shown
// and hidden since launch, with something inside.
void FrontEnd::ListScreens() {
  // What is hidden at this moment is left out of this listing, but the record lets a later call
  // list it once it is shown.
  NoteHidden();
  for (GameObject* root : scene_.RootObjects()) {
    Walk(root->transform(), [this](GameObject& canvas) {
      if (!canvas.activeInHierarchy() || !IsScreenCanvas(canvas)) return;
      Print("canvas: " + PathOf(canvas));
      for (engine::Transform* child : canvas.transform().children()) {
        Walk(*child, [this, &canvas](GameObject& o) {
          if (!o.activeInHierarchy() || o.transform().childCount() == 0) return;
          // A direct child always qualifies. A deeper object qualifies only if it was once
          // recorded as hidden, which tells a menu that opens from a mere layout group.
          const bool own = o.transform().parent() == &canvas.transform();
          const bool opened = std::find(seenHidden_.begin(), seenHidden_.end(), &o) != seenHidden_.end();
          if (own || opened) Print("panel: " + PathOf(o));
        });
      }
    });
  }
}

bool FrontEnd::Look(const std::string& name) {
  GameObject* object = FindNamed(scene_, name);
  // The three refusals tell apart a wrong name, an object that is hidden, and one that is shown
  // but has nothing to read.
  if (!object) return Explain("nothing is named '" + name + "'");
  if (!object->activeInHierarchy()) return Explain("'" + name + "' is not on the screen");
  std::vector<std::string> lines;
  DescribeShown(scene_, *object, lines);
  if (lines.empty()) return Explain("'" + name + "' shows nothing to read or use");
  for (const std::string& line : lines) Print(line);
  return true;
}

}  // namespace app
