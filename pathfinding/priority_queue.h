#pragma once
// The open list of the grid search: a min-priority queue in which, among
// equal priorities, the entry queued first leaves first. Every client must
// expand cells in the same order, so that tie-break is part of the contract.
// Entries leave in ascending (priority, order of enqueueing); a binary heap
// on that key gives the same sequence as scanning a list in queue order, and
// a count of queued entries per item answers Contains without a scan.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/log.h"

namespace game {

// Queued-entry counts kept in a hash map; a grid-shaped item type can bring
// a denser store with the same three operations.
template <class T, class Hash = std::hash<T>>
class HashCounts {
 public:
  void Add(const T& item) { ++counts_[item]; }
  void Remove(const T& item) {
    auto it = counts_.find(item);
    if (it != counts_.end() && --it->second == 0) counts_.erase(it);
  }
  bool Has(const T& item) const { return counts_.contains(item); }

 private:
  std::unordered_map<T, int, Hash> counts_;
};

template <class T, class Counts = HashCounts<T>>
class PriorityQueue {
 public:
  int Count() const { return int(heap_.size()); }

  // The same item may be queued any number of times.
  void Enqueue(const T& item, int priority) {
    heap_.push_back({priority, nextOrder_++, item});
    std::push_heap(heap_.begin(), heap_.end(), LeavesLater);
    counts_.Add(item);
  }

  // Empty queue: a caller error, logged and returned as no item.
  std::optional<T> Dequeue() {
    if (heap_.empty()) {
      engine::Log::Error("PriorityQueue.Dequeue called on an empty queue.");
      return std::nullopt;
    }
    std::pop_heap(heap_.begin(), heap_.end(), LeavesLater);
    T item = std::move(heap_.back().item);
    heap_.pop_back();
    counts_.Remove(item);
    return item;
  }

  bool Contains(const T& item) const { return counts_.Has(item); }

 private:
  struct Entry {
    int priority;
    uint64_t order;
    T item;
  };

  // Heap order: the top is the least (priority, order). Signed comparison.
  static bool LeavesLater(const Entry& a, const Entry& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.order > b.order;
  }

  std::vector<Entry> heap_;
  uint64_t nextOrder_ = 0;
  Counts counts_;
};

}  // namespace game
