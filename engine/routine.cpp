/*
 * Runs coroutines for components, one step at a time. Start takes over the routine's handle and
 * runs its first step at once; later calls to Resume step those whose wait is over. Each co_await
 * records its condition in the promise through Suspend, and Ready reads it back. Stopping clears
 * an entry's owner immediately, while the frame and the entry itself may be released later,
 * because a step can start or stop routines, its own included.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing gives access to the exception's type. Since it is swallowed here, the routine
    // ends as if it had finished, and the caller of resume sees no exception.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine stopped by an error: ") + e.what());
  } catch (...) {
    Log::Error("Routine stopped by an error");
  }
}

void Routine::promise_type::Suspend(Wait::Kind kind, double until, std::function<bool()> predicate) {
  wait.kind = kind;
  wait.sinceFrame = time->frameCount();
  wait.until = until;
  wait.predicate = std::move(predicate);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is an absolute time, fixed at the moment the routine suspends.
  Suspend(Wait::Kind::GameTime, time->timeAsDouble() + w.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  Suspend(Wait::Kind::RealTime, time->realtimeAsDouble() + w.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  Suspend(Wait::Kind::While, 0, std::move(w.predicate));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  Suspend(Wait::Kind::Until, 0, std::move(w.predicate));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  Suspend(Wait::Kind::Frame);
  return {};
}

Routines::~Routines() {
  for (auto& e : entries_) {
    // Stopped entries may still be listed with a null handle, their frame already destroyed.
    if (e->handle) e->handle.destroy();
  }
}

Coroutine Routines::Start(Component& owner, Routine routine, const Time& time) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // Must be set before the first step, since the await_transform overloads read the clock through
  // it. The Time object has to outlive the routine.
  h.promise().time = &time;
  entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, &owner, h}));
  // The entry is held by pointer, so this reference stays valid when the step starts another
  // routine and the vector grows.
  Entry& e = *entries_.back();
  const Coroutine started{e.id};
  ++resumeDepth_;
  Step(e);
  --resumeDepth_;
  // A routine that finished or was stopped in its first step yields an empty Coroutine.
  return IsRunning(started) ? started : Coroutine{};
}

void Routines::Step(Entry& e) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  // A null owner here means the routine was stopped during the step, when StopEntry had to leave
  // the frame alone.
  if (e.owner == nullptr || e.handle.done()) StopEntry(e);
}

// A routine stopped from inside its own step is released once that step has
// suspended; destroying a running frame would pull it out from under itself.
void Routines::StopEntry(Entry& e) {
  e.owner = nullptr;
  if (e.running || !e.handle) return;
  e.handle.destroy();
  e.handle = nullptr;
}

void Routines::Stop(const Component& owner, Coroutine routine) {
  for (auto& e : entries_) {
    // The owner must match as well as the id, so a component cannot stop another's routine.
    if (e->id == routine.id && e->owner == &owner) StopEntry(*e);
  }
}

void Routines::StopAll(const Component& owner) {
  for (auto& e : entries_) {
    if (e->owner == &owner) StopEntry(*e);
  }
}

bool Routines::IsRunning(Coroutine routine) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == routine.id && e->owner && e->handle; });
}

bool Routines::Ready(const Routine::Wait& wait, const Time& time) {
  // Holds for all kinds of wait: even a wait of zero seconds lasts until a later frame, and a
  // predicate is not called in the frame that set it.
  if (time.frameCount() <= wait.sinceFrame) return false;
  switch (wait.kind) {
    case Routine::Wait::Kind::Frame:
      return true;
    case Routine::Wait::Kind::GameTime:
      return time.timeAsDouble() + kTimeSlack >= wait.until;
    case Routine::Wait::Kind::RealTime:
      return time.realtimeAsDouble() + kTimeSlack >= wait.until;
    case Routine::Wait::Kind::While:
      // Calling an empty std::function would throw, so a missing predicate ends the wait.
      return !wait.predicate || !wait.predicate();
    case Routine::Wait::Kind::Until:
      return !wait.predicate || wait.predicate();
  }
  return true;
}

void Routines::Resume(const Time& time) {
  ++resumeDepth_;
  // Routines started during this pass lie beyond n and have already had their first step. Indexing
  // is needed because a push_back may invalidate iterators.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.owner && e.handle && !e.running && Ready(e.handle.promise().wait, time)) Step(e);
  }
  --resumeDepth_;
  // Erasing waits for the outermost pass; in a nested one it would free entries still in use and
  // shift the outer loop's indexes.
  if (resumeDepth_ == 0) std::erase_if(entries_, [](const auto& e) { return !e->handle; });
}

}  // namespace engine
