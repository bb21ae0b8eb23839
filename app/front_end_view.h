#pragma once
// What the terminal shows of the client: a table of watches, each a label
// and how to read its value from the scene. After every frame the view
// prints a line for each value that changed; a value that goes away prints
// the label with "-".
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

struct Watch {
  std::string label;
  // Nothing while it is not on the screen.
  std::function<std::optional<std::string>(const engine::Scene&)> read;
};

// Rich-text tags dropped and line breaks shown as " | ", so that a value
// stays on one terminal line.
std::string PlainLine(std::string_view text);

class View {
 public:
  explicit View(std::vector<Watch> watches);

  // "label: value" for every change since the last call.
  std::vector<std::string> Changes(const engine::Scene& scene);
  // Every value on the screen now.
  std::vector<std::string> All(const engine::Scene& scene) const;

 private:
  std::vector<Watch> watches_;
  // What each watch last printed; nothing while it is off the screen.
  std::vector<std::optional<std::string>> shown_;
};

}  // namespace app
