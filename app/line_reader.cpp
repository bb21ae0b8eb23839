/*
 * Splits the bytes of a descriptor into lines without waiting for more. Poll checks readiness with
 * a zero timeout before each read, Take cuts at newlines, and Finish hands over the pending line
 * and resets it. An unfinished line stays in partial_ and overlong_ between calls.
 */
#include "app/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace app {

std::vector<LineReader::Line> LineReader::Poll() {
  std::vector<Line> lines;
  // A flood of input is taken a little per frame, so the frame loop goes on.
  for (int reads = 0; reads < kReadsPerPoll && !ended_; ++reads) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    // A closed pipe may report only POLLHUP; the read must still happen, as its 0 is what sets
    // ended_.
    if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) break;
    char buffer[1024];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) break;
    if (n <= 0) {
      ended_ = true;
      if (!partial_.empty() || overlong_) lines.push_back(Finish());
      break;
    }
    Take(buffer, static_cast<std::size_t>(n), lines);
  }
  return lines;
}

LineReader::Line LineReader::Finish() {
  Line line{overlong_ ? std::string() : std::move(partial_), overlong_};
  if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
  partial_.clear();
  overlong_ = false;
  return line;
}

void LineReader::Take(const char* bytes, std::size_t count, std::vector<Line>& lines) {
  for (std::size_t i = 0; i < count; ++i) {
    const char c = bytes[i];
    if (c != '\n') {
      // Byte 4097 sets the flag; later ones are discarded until the newline, so memory stays
      // bounded.
      if (partial_.size() < kMaxLine) {
        partial_ += c;
      } else {
        overlong_ = true;
      }
      continue;
    }
    lines.push_back(Finish());
  }
}

}  // namespace app
