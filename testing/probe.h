#pragma once
// A component that writes every life-cycle call it gets into a journal, as
// "<object>.<step>", so that tests can check what ran and in which order.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/game_object.h"

namespace testkit {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
 public:
  explicit Probe(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { ++fixedUpdates; Note("FixedUpdate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTriggerEnter(engine::BoxCollider& other) override { Note("Enter:" + other.name()); }
  void OnTriggerExit(engine::BoxCollider& other) override { Note("Exit:" + other.name()); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  int updates = 0;
  int fixedUpdates = 0;

 private:
  void Note(const std::string& step) { journal_->push_back(name() + "." + step); }
  std::shared_ptr<Journal> journal_;
};

// Position of the first entry equal to `entry`, or -1.
inline int IndexOf(const Journal& journal, const std::string& entry) {
  auto it = std::find(journal.begin(), journal.end(), entry);
  return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
}

inline int CountOf(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace testkit
