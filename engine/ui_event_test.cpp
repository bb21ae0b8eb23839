/*
 * Pins down UIEvent's listener order, what RemoveAllListeners leaves, and the effect of changing
 * the list during a call. Each test lets its listeners leave a trace in local variables and
 * compares it after Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_event.h"

namespace engine {
namespace {

TEST(UIEvent, ListenersRunInOrderWithSceneBoundOnesFirst) {
  std::vector<std::string> calls;
  UIEvent<int> event;
  event.AddListener([&](int v) { calls.push_back("code1:" + std::to_string(v)); });
  // Added second but expected first, as persistent listeners run ahead of the others.
  event.AddPersistentListener([&](int v) { calls.push_back("scene:" + std::to_string(v)); });
  event.AddListener([&](int v) { calls.push_back("code2:" + std::to_string(v)); });
  event.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene:7", "code1:7", "code2:7"}));
}

TEST(UIEvent, RemoveAllListenersKeepsTheSceneBoundOnes) {
  int scene = 0, code = 0;
  UIEvent<> event;
  event.AddPersistentListener([&] { ++scene; });
  event.AddListener([&] { ++code; });
  event.RemoveAllListeners();
  event.AddListener([&] { code += 10; });
  event.Invoke();
  EXPECT_EQ(scene, 1);
  // 10 and not 11: the first code listener was removed before the call.
  EXPECT_EQ(code, 10);
  EXPECT_EQ(event.listenerCount(), 2u);
}

// A listener that rewires the event (as a list row that rebinds its button)
// changes the next call, not the one running.
TEST(UIEvent, ChangesDuringACallTakeEffectOnTheNextCall) {
  std::vector<std::string> calls;
  UIEvent<> event;
  event.AddListener([&] {
    calls.push_back("first");
    // Clears the list that holds this very listener and the second one; Invoke works on a copy, so
    // both still run.
    event.RemoveAllListeners();
    event.AddListener([&] { calls.push_back("added"); });
  });
  event.AddListener([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

}  // namespace
}  // namespace engine
