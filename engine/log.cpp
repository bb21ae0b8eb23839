/*
 * Sends each log line to one replaceable sink, which prints to stderr until SetSink installs
 * another. LogCapture swaps in a sink that stores lines and puts the old one back when it ends.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

void DefaultSink(LogLevel level, std::string_view text) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
  // Built on first use, so logging works even while other globals are still being initialised.
  static Log::Sink sink = DefaultSink;
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) { CurrentSink()(level, text); }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // An empty sink brings the default back, so Write still has a target to call.
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return previous;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

// Captures that overlap must end in reverse order, or the sink of one already gone, which points
// at it, is put back.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
