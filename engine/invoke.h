#pragma once
// One-shot delayed calls by method name, in game time. Each component keeps
// its own table of named methods; the scene keeps the pending calls.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Component;
class Time;

class Invokes {
 public:
  void Schedule(Component& owner, std::string name, double due, int frame);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool Pending(const Component& owner, std::string_view name) const;
  bool PendingAny(const Component& owner) const;
  // Calls every pending call that is due, earliest first; no call fires in
  // the frame it was made.
  void Run(const Time& time);

 private:
  struct Entry {
    Ref<Component> owner;
    std::string name;
    double due;
    int frame;
    std::uint64_t order;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
