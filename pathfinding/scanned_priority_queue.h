#pragma once
// The open list in its plainest form: pairs kept in queue order and scanned
// on every removal and look-up. It is the reference that PriorityQueue must
// match call for call, and the baseline its speed is measured against.
#include <optional>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace game {

template <class T>
class ScannedPriorityQueue {
 public:
  int Count() const { return int(elements_.size()); }

  void Enqueue(const T& item, int priority) { elements_.emplace_back(item, priority); }

  std::optional<T> Dequeue() {
    if (elements_.empty()) {
      engine::Log::Error("PriorityQueue.Dequeue called on an empty queue.");
      return std::nullopt;
    }
    size_t best = 0;
    for (size_t i = 1; i < elements_.size(); ++i)
      if (elements_[i].second < elements_[best].second) best = i;
    T item = elements_[best].first;
    elements_.erase(elements_.begin() + std::ptrdiff_t(best));
    return item;
  }

  bool Contains(const T& item) const {
    for (const auto& e : elements_)
      if (e.first == item) return true;
    return false;
  }

 private:
  std::vector<std::pair<T, int>> elements_;
};

}  // namespace game
