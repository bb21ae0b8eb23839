#pragma once
// Assets are named handles: the program has no image, sound or animation
// files, so a sprite is only its name. An empty name is "none".
#include <string>
#include <utility>

namespace engine {

template <class Tag>
class NamedHandle {
 public:
  NamedHandle() = default;
  explicit NamedHandle(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  friend bool operator==(const NamedHandle&, const NamedHandle&) = default;

 private:
  std::string name_;
};

using Sprite = NamedHandle<struct SpriteTag>;
using Texture = NamedHandle<struct TextureTag>;
using RuntimeAnimatorController = NamedHandle<struct AnimatorControllerTag>;

// A sound: its name and its length in seconds, so that a source knows when a
// clip has played out.
struct AudioClip {
  std::string name;
  float length = 0;
  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
