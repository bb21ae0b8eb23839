#pragma once
// Lines typed on a file descriptor (the terminal, or a pipe from a test),
// read without ever blocking: each frame takes what has arrived so far.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

class LineReader {
 public:
  // A line longer than this is dropped whole, with a note in its place.
  static constexpr std::size_t kMaxLine = 4096;
  static constexpr int kReadsPerPoll = 16;

  explicit LineReader(int fd) : fd_(fd) {}

  struct Line {
    std::string text;
    // Longer than kMaxLine; its text is dropped.
    bool overlong = false;
  };

  // The complete lines that have arrived, without their line ends. At the
  // end of input a last unterminated line counts as complete.
  std::vector<Line> Poll();
  bool ended() const { return ended_; }

 private:
  Line Finish();
  void Take(const char* bytes, std::size_t count, std::vector<Line>& lines);

  int fd_;
  std::string partial_;
  bool overlong_ = false;
  bool ended_ = false;
};

}  // namespace app
