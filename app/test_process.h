#pragma once
// For the end-to-end test: a program run as a child process, its standard
// input and output on pipes. Every wait has a deadline, and waits by polling
// the pipe until then, so a stuck program fails the test instead of hanging it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace app {

class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ChildProcess(const std::vector<std::string>& argv) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
    fcntl(input_, F_SETFD, FD_CLOEXEC);
    fcntl(output_, F_SETFD, FD_CLOEXEC);
  }
  ~ChildProcess() {
    CloseInput();
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  const std::vector<std::string>& lines() const { return lines_; }

  void WriteLine(const std::string& line) {
    const std::string bytes = line + "\n";
    if (input_ >= 0) (void)!write(input_, bytes.data(), bytes.size());
  }
  void CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }
  void Signal(int signal) {
    if (pid_ > 0 && !status_) kill(pid_, signal);
  }

  // The first line from now on that `wanted` accepts, or nothing at the
  // deadline or the end of output.
  std::optional<std::string> WaitForLine(const std::function<bool(const std::string&)>& wanted,
                                         Clock::duration within) {
    const Clock::time_point deadline = Clock::now() + within;
    for (std::size_t next = seen_;; next = seen_) {
      for (; next < lines_.size(); ++next) {
        if (wanted(lines_[next])) {
          seen_ = next + 1;
          return lines_[next];
        }
      }
      seen_ = lines_.size();
      if (!ReadMore(deadline)) return std::nullopt;
    }
  }
  std::optional<std::string> WaitForLine(const std::string& prefix, Clock::duration within) {
    return WaitForLine([&prefix](const std::string& line) { return line.starts_with(prefix); }, within);
  }

  // The exit status once the output has ended, or nothing at the deadline.
  std::optional<int> WaitForExit(Clock::duration within) {
    const Clock::time_point deadline = Clock::now() + within;
    while (ReadMore(deadline)) {
    }
    if (!ended_) return std::nullopt;
    int status = 0;
    while (Clock::now() < deadline) {
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
      }
      // The output is closed, so the program is on its way out.
      poll(nullptr, 0, 5);
    }
    return std::nullopt;
  }

 private:
  // More output, or false at the deadline or at its end.
  bool ReadMore(Clock::time_point deadline) {
    if (ended_) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{output_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        lines_.push_back(partial_);
        partial_.clear();
      } else {
        partial_ += buffer[i];
      }
    }
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool ended_ = false;
  std::optional<int> status_;
  std::string partial_;
  std::vector<std::string> lines_;
  std::size_t seen_ = 0;
};

}  // namespace app
