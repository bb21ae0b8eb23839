#include "app/terminal.h"

#include <poll.h>
#include <stdio.h>
#include <unistd.h>
// libedit's readline interface wants stdio declared first.
#include <editline/readline.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace app {
namespace {

constexpr const char* kPrompt = "> ";
// Enough keystrokes a frame for pasted lines, few enough to keep the frame
// loop going.
constexpr int kCharsPerPoll = 4096;

class EditedTerminal : public Terminal {
 public:
  EditedTerminal() {
    current = this;
    // The program's own handlers turn Ctrl-C into a clean quit.
    rl_catch_signals = 0;
    rl_callback_handler_install(kPrompt, &EditedTerminal::OnLine);
  }
  ~EditedTerminal() override {
    rl_callback_handler_remove();
    current = nullptr;
    std::fputs("\n", stdout);
    std::fflush(stdout);
  }

  std::vector<LineReader::Line> Poll() override {
    for (int i = 0; i < kCharsPerPoll && !ended_; ++i) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) break;
      const std::size_t before = lines_.size();
      rl_callback_read_char();
      finished_ = false;
      // After a finished line libedit leaves the terminal to the kernel's
      // own line editing until the next line starts; starting it at once
      // keeps the keys of the next line coming one by one.
      if (lines_.size() != before && !ended_) {
        rl_callback_handler_remove();
        rl_callback_handler_install(kPrompt, &EditedTerminal::OnLine);
        finished_ = true;
      }
    }
    return std::move(lines_);
  }
  bool ended() const override { return ended_; }

  void Write(std::string_view text) override {
    if (text.empty()) return;
    // Clears the line being typed, writes above it, and draws the prompt
    // and the line again with the cursor where it was, as libedit left it.
    // Until the next key, libedit's buffer still holds the finished line.
    const std::string typed =
        finished_ || !rl_line_buffer ? "" : std::string(rl_line_buffer, static_cast<std::size_t>(std::max(rl_end, 0)));
    std::fputs("\r\x1b[K", stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputs(kPrompt, stdout);
    std::fwrite(typed.data(), 1, typed.size(), stdout);
    if (!finished_ && rl_end > rl_point) std::fprintf(stdout, "\x1b[%dD", rl_end - rl_point);
    std::fflush(stdout);
  }

 private:
  static void OnLine(char* line) {
    if (!current) {
      std::free(line);
      return;
    }
    if (!line) {
      current->ended_ = true;
      return;
    }
    LineReader::Line taken{line, false};
    std::free(line);
    if (taken.text.size() > LineReader::kMaxLine) taken = {"", true};
    if (!taken.text.empty()) add_history(taken.text.c_str());
    current->lines_.push_back(std::move(taken));
  }

  static inline EditedTerminal* current = nullptr;
  std::vector<LineReader::Line> lines_;
  bool ended_ = false;
  bool finished_ = false;
};

}  // namespace

void PlainTerminal::Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::unique_ptr<Terminal> Terminal::ForStandardStreams() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::make_unique<EditedTerminal>();
  return std::make_unique<PlainTerminal>(STDIN_FILENO);
}

}  // namespace app
