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
  enum class Shown {
    // Every change.
    Changes,
    // A value that changes every second (a frame rate): only a change beyond
    // the last digit of its numbers.
    Coarse,
    // A value that moves for a while (the camera's glide): once it has held
    // still for View::kSettledFrames frames.
    Settled,
  };

  using Read = std::function<std::optional<std::string>(const engine::Scene&)>;
  using SetCount = std::function<int(const engine::Scene&)>;

  Watch(std::string label, Read read, Shown shown = Shown::Changes, SetCount setCount = {})
      : label(std::move(label)), read(std::move(read)), shown(shown), setCount(std::move(setCount)) {}

  std::string label;
  // Nothing while it is not on the screen.
  Read read;
  Shown shown;
  // How often the game has set the value; a value set again prints again,
  // even unchanged. None: only changes count.
  SetCount setCount;
};

// Rich-text tags dropped and line breaks shown as " | ", so that a value
// stays on one terminal line.
std::string PlainLine(std::string_view text);

class View {
 public:
  // Half a second at the usual frame rate: a glide that eases out crawls a
  // unit every few frames before it stops.
  static constexpr int kSettledFrames = 30;

  explicit View(std::vector<Watch> watches);

  // "label: value" for every change since the last call.
  std::vector<std::string> Changes(const engine::Scene& scene);
  // Every value on the screen now.
  std::vector<std::string> All(const engine::Scene& scene) const;

 private:
  struct Seen {
    // What was last printed; nothing while it is off the screen.
    std::optional<std::string> printed;
    // What was read last frame, for how many frames before it the same,
    // and the count of sets then.
    std::optional<std::string> read;
    int still = 0;
    int setCount = 0;
  };
  bool Prints(const Watch& watch, Seen& seen, const std::optional<std::string>& value, int setCount) const;

  std::vector<Watch> watches_;
  std::vector<Seen> seen_;
};

}  // namespace app
