#pragma once
// A built program running in the background while the test sends it
// signals: its operands, its answers through a pipe, and signals it starts
// with ignored, as a shell's `trap '' HUP` or nohup would leave them.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bib::testing {

class BackgroundRun {
 public:
  // Starts `program` in `directory` with `arguments`; `answers` go to its
  // standard input through a pipe, closed after them. The screen files are
  // /dev/null: what is tested is what the run leaves on the disk.
  BackgroundRun(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& directory, const std::string& answers,
                const std::vector<int>& ignoredSignals = {}) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      ::dup2(fds[0], STDIN_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      if (::chdir(directory.c_str()) != 0) ::_exit(126);
      // Whatever the test runner has set, the program starts as from a shell:
      // no signal held back, the three interrupts at their defaults but the
      // ones asked ignored.
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      for (const int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
      for (const int s : ignoredSignals) ::signal(s, SIG_IGN);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[0]);
    // The answers are a few lines, far less than a pipe holds.
    if (::write(fds[1], answers.data(), answers.size()) != static_cast<ssize_t>(answers.size())) {
      throw std::runtime_error("write answers");
    }
    ::close(fds[1]);
  }

  ~BackgroundRun() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  pid_t pid() const { return pid_; }

  // Whether the program has not ended yet.
  bool running() {
    if (status_) return false;
    int raw = 0;
    if (::waitpid(pid_, &raw, WNOHANG) == pid_) status_ = raw;
    return !status_;
  }

  // Stops the program where it is, so that nothing it does can overtake a
  // signal sent next; false when it had already ended.
  bool stop() {
    if (!running() || ::kill(pid_, SIGSTOP) != 0) return false;
    int raw = 0;
    if (::waitpid(pid_, &raw, WUNTRACED) != pid_) return false;
    if (WIFSTOPPED(raw)) return true;
    status_ = raw;
    return false;
  }

  // Sends `signal`, then lets a stopped program go on to receive it.
  void send(int signal) {
    ::kill(pid_, signal);
    ::kill(pid_, SIGCONT);
  }

  // The wait status once the program has ended; none within `limit`.
  std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (running()) {
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace bib::testing
