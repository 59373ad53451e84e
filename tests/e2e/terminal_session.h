#pragma once
// A built program at a pseudo-terminal, as a person meets it: a UTF-8 locale,
// keys typed at the prompts, the screen read back as the terminal got it.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bib::testing {

class TerminalSession {
 public:
  // Starts `program` in `directory` with LANG=C.UTF-8. With `pipedInput` the
  // standard input is a pipe carrying those bytes instead of the terminal.
  TerminalSession(const std::string& program, const std::filesystem::path& directory,
                  std::optional<std::string> pipedInput = std::nullopt) {
    int pipeFds[2] = {-1, -1};
    if (pipedInput && ::pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty");
    if (pid_ == 0) {
      if (pipedInput) {
        ::dup2(pipeFds[0], STDIN_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
      }
      if (::chdir(directory.c_str()) != 0) ::_exit(126);
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_CTYPE");
      ::unsetenv("LANGUAGE");
      ::setenv("LANG", "C.UTF-8", 1);
      ::setenv("TERM", "xterm", 1);
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pipedInput) {
      ::close(pipeFds[0]);
      writeAll(pipeFds[1], *pipedInput);
      ::close(pipeFds[1]);
    }
  }

  ~TerminalSession() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads the screen until `text` shows after what earlier waits consumed;
  // false when it has not come within the time or the program has ended.
  bool waitFor(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const std::size_t at = screen_.find(text, consumed_);
      if (at != std::string::npos) {
        consumed_ = at + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return false;
    }
  }

  // Keys as the person presses them; "\r" is the Enter key.
  void type(std::string_view keys) { writeAll(master_, keys); }

  // Reads the rest of the screen and the exit status (-1 on a time-out).
  int finish(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return -1;
      if (!readSome(static_cast<int>(left.count()))) break;
    }
    int raw = 0;
    if (::waitpid(pid_, &raw, 0) != pid_) return -1;
    exited_ = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }

  // Everything the terminal received so far.
  const std::string& screen() const { return screen_; }

 private:
  // False at the end of the program's output or when nothing came in time.
  bool readSome(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    const int ready = ::poll(&fd, 1, timeoutMs);
    if (ready <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return n < 0 && errno == EINTR;  // EIO: the terminal's other side is closed
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  static void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw std::runtime_error("write to terminal");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  bool exited_ = false;
  std::string screen_;
  std::size_t consumed_ = 0;
};

}  // namespace bib::testing
