#pragma once
// Templates: named builders that make a fresh object tree each time they run.
// The scene's content registers them; game code keeps a Template and hands it
// to Scene::Instantiate.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

class Template {
 public:
  // Builds the tree at the scene root and returns its root object.
  using Builder = std::function<GameObject*(Scene&)>;

  Template() = default;
  Template(std::string name, Builder build);

  const std::string& name() const { return name_; }
  // An empty template builds nothing.
  explicit operator bool() const { return build_ != nullptr; }
  GameObject* Build(Scene& scene) const;

 private:
  std::string name_;
  std::shared_ptr<const Builder> build_;
};

class Templates {
 public:
  // Replaces any template of the same name.
  const Template& Register(std::string name, Template::Builder build);
  // An empty template (and a log line) when the name is unknown.
  Template Get(std::string_view name) const;
  bool Has(std::string_view name) const;

 private:
  std::map<std::string, Template, std::less<>> byName_;
};

}  // namespace engine
