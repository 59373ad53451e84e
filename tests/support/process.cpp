/*
 * Runs a program with its streams tied to dot files in the given directory, then reads those files
 * back and removes them. One way goes through a shell command; the other forks by hand, because
 * its standard output must be a pipe without a reader.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bib::testing {
namespace fs = std::filesystem;

ProcessResult runProgram(const std::string& program, const std::string& input,
                         const fs::path& directory, const std::string& prelude,
                         const std::string& arguments) {
  const fs::path in = directory / ".stdin";
  const fs::path out = directory / ".stdout";
  const fs::path err = directory / ".stderr";
  writeFile(in, input);
  std::string command = "cd '" + directory.string() + "' && ";
  if (!prelude.empty()) command += prelude + " && ";
  // The redirections belong to the program alone and are relative to the directory entered by cd.
  // If cd or the prelude fails, the program does not run and .stdout is not made, which reads back
  // as empty.
  command += shellQuoted(program) + " " + arguments + " < .stdin > .stdout 2> .stderr";
  const int raw = std::system(command.c_str());
  ProcessResult result;
  // Otherwise status keeps its -1.
  if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  result.out = readFile(out);
  result.err = readFile(err);
  fs::remove(in);
  fs::remove(out);
  fs::remove(err);
  return result;
}

ProcessResult runWithClosedOutput(const std::string& program, const std::string& input,
                                  const fs::path& directory, const std::string& arguments) {
  const fs::path in = directory / ".stdin";
  const fs::path err = directory / ".stderr";
  writeFile(in, input);
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  ::close(fds[0]);
  // The reading end is closed before the fork, so neither process holds it, and a write by the
  // child raises SIGPIPE, or fails with EPIPE where that signal is ignored.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // _exit leaves alone the stdio buffers copied from the parent, which exit would write a second
    // time.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    const int inFd = ::open(in.c_str(), O_RDONLY);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(inFd, 0);
    ::dup2(fds[1], 1);
    ::dup2(errFd, 2);
    if (arguments.empty()) {
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    } else {
      // With exec the program takes the shell's place, so waitpid sees the program's own end,
      // signal included.
      const std::string command = "exec " + shellQuoted(program) + " " + arguments;
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  ::close(fds[1]);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  ProcessResult result;
  // A death by SIGPIPE, signal 13, gives 141, as a shell would report it.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  result.err = readFile(err);
  fs::remove(in);
  fs::remove(err);
  return result;
}

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added and
  // a new one opened: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string programPath(const std::string& name) { return std::string(BIB_BUILD_DIR) + "/" + name; }

// A file that cannot be opened reads as an empty string, without an error.
std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace bib::testing
