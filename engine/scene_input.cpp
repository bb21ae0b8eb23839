#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"

namespace engine {

void Scene::DeleteInput::operator()(Input* input) const { delete input; }
void Scene::DeleteInput::operator()(EventSystem* events) const { delete events; }

std::unique_ptr<Input, Scene::DeleteInput> Scene::NewInput() {
  return std::unique_ptr<Input, DeleteInput>(new Input());
}

std::unique_ptr<EventSystem, Scene::DeleteInput> Scene::NewEventSystem() {
  return std::unique_ptr<EventSystem, DeleteInput>(new EventSystem());
}

// What was fed since the last frame becomes this frame's input, and the UI
// gets its pointer events before any frame step runs.
void Scene::ProcessInput() {
  input_->NextFrame();
  eventSystem_->Process(*input_);
}

}  // namespace engine
