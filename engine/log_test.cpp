/*
 * Checks that nested log captures hand each line to the innermost one, and that its destructor
 * gives the outer capture its sink back.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, CaptureSeesLevelsAndRestoresPreviousSink) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Warning("low water");
    Log::Error("hull breached");
    ASSERT_EQ(inner.Lines().size(), 2u);
    EXPECT_TRUE(inner.Contains(LogLevel::Error, "hull"));
    EXPECT_FALSE(inner.Contains(LogLevel::Warning, "hull"));
  }
  Log::Plain("after");
  ASSERT_EQ(outer.Lines().size(), 1u);
  EXPECT_EQ(outer.Lines()[0].text, "after");
}

}  // namespace engine
