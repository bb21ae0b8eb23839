/*
 * Keeps builders by name and runs them to make object trees in a scene. Instantiate wraps the work
 * in BeginCreation and EndCreation, so components wake only once the tree is complete, named and
 * parented.
 */
#include "engine/templates.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

// A missing builder stays a null pointer, which makes the template test false. Copies of a
// template share one builder.
Template::Template(std::string name, Builder build)
    : name_(std::move(name)), build_(build ? std::make_shared<const Builder>(std::move(build)) : nullptr) {}

GameObject* Template::Build(Scene& scene) const { return build_ ? (*build_)(scene) : nullptr; }

const Template& Templates::Register(std::string name, Template::Builder build) {
  Template t(name, std::move(build));
  return byName_.insert_or_assign(std::move(name), std::move(t)).first->second;
}

Template Templates::Get(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    Log::Error("No template named " + std::string(name));
    return {};
  }
  return it->second;
}

bool Templates::Has(std::string_view name) const { return byName_.find(name) != byName_.end(); }

GameObject* Scene::Instantiate(const Template& original, Transform* parent) {
  BeginCreation();
  GameObject* root = original.Build(*this);
  if (root) {
    root->SetName(original.name() + "(Clone)");
    // Passing false keeps local values: a root at local 0 under a parent at (5, 5, 0) appears at
    // (5, 5, 0).
    root->transform().SetParent(parent, false);
  } else {
    Log::Error("Template " + original.name() + " built nothing");
  }
  EndCreation();
  // Components that wake in EndCreation may destroy the object.
  return root && root->IsAlive() ? root : nullptr;
}

GameObject* Scene::Instantiate(const Template& original, Vector3 position, Transform* parent) {
  // This outer pair holds back waking until the position is set too.
  BeginCreation();
  GameObject* root = Instantiate(original, parent);
  if (root) root->transform().SetPosition(position);
  EndCreation();
  return root && root->IsAlive() ? root : nullptr;
}

GameObject* Scene::Instantiate(std::string_view templateName, Vector3 position, Transform* parent) {
  const Template t = templates_.Get(templateName);
  return t ? Instantiate(t, position, parent) : nullptr;
}

}  // namespace engine
