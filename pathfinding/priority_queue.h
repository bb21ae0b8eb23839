#pragma once
// The open list of the grid search: a min-priority queue in which, among
// equal priorities, the entry queued first leaves first. Every client must
// expand cells in the same order, so that tie-break is part of the contract.
// Entries leave in ascending (priority, order of enqueueing), the same
// sequence as scanning a list in queue order. Here each priority has a
// first-in first-out bucket and the buckets are ordered by priority, so
// Dequeue is O(log n) at worst and constant while a search has only a few
// priorities open; a count of queued entries per item answers Contains
// without a scan.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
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
  explicit PriorityQueue(Counts counts = Counts()) : counts_(std::move(counts)) {}

  int Count() const { return count_; }

  // The same item may be queued any number of times.
  void Enqueue(const T& item, int priority) {
    if (!last_.bucket || last_.bucket->first != priority) {
      auto [it, added] = buckets_.try_emplace(priority);
      if (added && !spare_.empty()) {
        it->second.items = std::move(spare_.back());
        spare_.pop_back();
      }
      last_.bucket = &*it;
    }
    last_.bucket->second.items.push_back(item);
    ++count_;
    counts_.Add(item);
  }

  // Empty queue: a caller error, logged and returned as no item.
  std::optional<T> Dequeue() {
    if (count_ == 0) {
      engine::Log::Error("PriorityQueue.Dequeue called on an empty queue.");
      return std::nullopt;
    }
    auto it = buckets_.begin();
    Bucket& bucket = it->second;
    T item = std::move(bucket.items[bucket.head++]);
    if (bucket.head == bucket.items.size()) {
      bucket.items.clear();
      spare_.push_back(std::move(bucket.items));
      if (last_.bucket == &*it) last_.bucket = nullptr;
      buckets_.erase(it);
    } else if (bucket.head >= 1024 && bucket.head * 2 >= bucket.items.size()) {
      // A bucket that is fed while it drains gives back its spent front.
      bucket.items.erase(bucket.items.begin(), bucket.items.begin() + std::ptrdiff_t(bucket.head));
      bucket.head = 0;
    }
    --count_;
    counts_.Remove(item);
    PrefetchAhead();
    return item;
  }

  bool Contains(const T& item) const { return counts_.Has(item); }

 private:
  static constexpr size_t kPrefetchDistance = 4;

  // A counts store that keeps per-item records elsewhere in memory may ask
  // for the record of an item that leaves a few calls from now.
  void PrefetchAhead() const {
    if constexpr (requires(const Counts& c, const T& t) { c.Prefetch(t); }) {
      if (buckets_.empty()) return;
      const Bucket& next = buckets_.begin()->second;
      if (next.head + kPrefetchDistance < next.items.size()) counts_.Prefetch(next.items[next.head + kPrefetchDistance]);
    }
  }

  // The entries of one priority, in the order they were queued.
  struct Bucket {
    std::vector<T> items;
    size_t head = 0;
  };

  // The bucket last queued into; a copy of the queue starts without it, as
  // it would point into the other queue's buckets.
  struct BucketCache {
    std::pair<const int, Bucket>* bucket = nullptr;
    BucketCache() = default;
    BucketCache(const BucketCache&) {}
    BucketCache& operator=(const BucketCache&) {
      bucket = nullptr;
      return *this;
    }
  };

  // Signed ascending order of priority: the first bucket holds the least.
  std::map<int, Bucket> buckets_;
  BucketCache last_;
  std::vector<std::vector<T>> spare_;
  int count_ = 0;
  Counts counts_;
};

}  // namespace game
