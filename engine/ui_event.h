#pragma once
// The listener list of a UI control (a button's click, a slider's change).
// Listeners bound by the scene are persistent: they survive
// RemoveAllListeners, which removes only those added by code, and they run
// first. Invoke calls the listeners present when it starts, in the order they
// were added, even if a listener changes the list.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { added_.push_back(std::move(listener)); }
  void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
  void RemoveAllListeners() { added_.clear(); }
  std::size_t listenerCount() const { return persistent_.size() + added_.size(); }

  void Invoke(Args... args) const {
    std::vector<Listener> calls = persistent_;
    calls.insert(calls.end(), added_.begin(), added_.end());
    for (const Listener& call : calls) {
      if (call) call(args...);
    }
  }

 private:
  std::vector<Listener> persistent_;
  std::vector<Listener> added_;
};

}  // namespace engine
