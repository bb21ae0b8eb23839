#pragma once
// Where the player types commands and reads what the client prints. On a
// terminal, lines are edited and recalled with libedit, and output never
// lands inside the line being typed: the line is cleared, the output
// written, and the line drawn again. Otherwise (a pipe, a file, a test)
// lines are read plainly and output written as it comes.
#include <memory>
#include <string_view>
#include <vector>

#include "app/line_reader.h"

namespace app {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // The lines completed since the last poll; never blocks.
  virtual std::vector<LineReader::Line> Poll() = 0;
  // The input has ended (end of file, or Ctrl-D on an empty line).
  virtual bool ended() const = 0;
  virtual void Write(std::string_view text) = 0;

  // Line editing when standard input and output are both a terminal.
  static std::unique_ptr<Terminal> ForStandardStreams();
};

// Plain lines from a file descriptor, output to standard output.
class PlainTerminal : public Terminal {
 public:
  explicit PlainTerminal(int fd) : reader_(fd) {}

  std::vector<LineReader::Line> Poll() override { return reader_.Poll(); }
  bool ended() const override { return reader_.ended(); }
  void Write(std::string_view text) override;

 private:
  LineReader reader_;
};

}  // namespace app
