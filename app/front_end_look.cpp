#include <string>

#include "app/front_end.h"
#include "app/scene_lookup.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"

namespace app {
namespace {

// What fields hold is left out: a field may hold a password.
void Describe(engine::GameObject& object, const std::string& path, std::vector<std::string>& lines) {
  if (!object.activeInHierarchy()) return;
  for (auto* label : object.GetComponents<engine::Label>()) {
    if (label->isActiveAndEnabled() && !label->text.empty()) lines.push_back(path + ": " + PlainLine(label->text));
  }
  if (auto* slider = object.GetComponent<engine::Slider>(); slider && slider->isActiveAndEnabled()) {
    lines.push_back(path + ": " + engine::ToText(slider->value()) + " of " + engine::ToText(slider->minValue()) +
                    " to " + engine::ToText(slider->maxValue()));
  }
  for (engine::Transform* child : object.transform().children()) {
    Describe(child->gameObject(), path + "/" + child->gameObject().name(), lines);
  }
}

}  // namespace

bool FrontEnd::Look(const std::string& name) {
  engine::GameObject* object = FindNamed(scene_, name);
  if (!object) return Explain("nothing is named '" + name + "'");
  if (!object->activeInHierarchy()) return Explain("'" + name + "' is not on the screen");
  std::vector<std::string> lines;
  Describe(*object, object->name(), lines);
  if (lines.empty()) Print(object->name() + ": nothing written");
  for (const std::string& line : lines) Print(line);
  return true;
}

}  // namespace app
