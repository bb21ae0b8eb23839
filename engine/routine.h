#pragma once
// Resumable routines: C++20 coroutines owned by a component and advanced by
// its scene once a frame, after the frame steps. A routine is a member
// function returning Routine that co_awaits one of the waits below; it may
// await nothing else. Every wait lasts at least until the next frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Time;

struct WaitForSeconds {
  float seconds;  // game time: a time scale of 0 holds it, 2 halves it
};
struct WaitForSecondsRealtime {
  float seconds;  // real time, whatever the time scale
};
struct WaitWhile {
  std::function<bool()> predicate;  // resumes once it answers false
};
struct WaitUntil {
  std::function<bool()> predicate;  // resumes once it answers true
};
struct NextFrame {};

class Routine {
 public:
  struct Wait {
    enum class Kind { Frame, GameTime, RealTime, While, Until } kind = Kind::Frame;
    int sinceFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
  };

  struct promise_type {
    const Time* time = nullptr;
    Wait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // A routine step never throws past the scene: the fault is logged and the
    // routine ends.
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(NextFrame);

   private:
    void Suspend(Wait::Kind kind, double until = 0, std::function<bool()> predicate = nullptr);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names one started routine; an empty handle names none.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Coroutine, Coroutine) = default;
};

// The scene's list of running routines, in the order they were started.
class Routines {
 public:
  Routines() = default;
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines();

  // Runs the first step at once; an empty handle if it finished in that step.
  Coroutine Start(Component& owner, Routine routine, const Time& time);
  void Stop(const Component& owner, Coroutine routine);
  void StopAll(const Component& owner);
  bool IsRunning(Coroutine routine) const;
  // Resumes every routine whose wait is over.
  void Resume(const Time& time);

 private:
  struct Entry {
    std::uint64_t id;
    const Component* owner;
    Routine::Handle handle;
    bool running = false;
  };
  void Step(Entry& e);
  void StopEntry(Entry& e);
  static bool Ready(const Routine::Wait& wait, const Time& time);

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace engine
