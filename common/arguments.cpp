/*
 * Decides from the command line whether the program ends before its real work. One function works
 * out the answer, two texts and a status, without writing anything; the other sends the texts to
 * their descriptors and returns the status. An empty result from either means that the run goes
 * on.
 */
#include "common/arguments.h"

#include <unistd.h>

#include <vector>

#include "common/dos_error.h"

namespace bib {
namespace {

bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool isVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

// write may take only part of the text, so the rest is offered again until none is left. An empty
// text succeeds without a call, which lets a refusal pass the check on standard output.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<ArgumentsAnswer> answerArguments(std::span<const std::string_view> args,
                                               const ProgramInfo& info) {
  if (args.empty()) return std::nullopt;
  const std::string name(info.name);
  // Help and version count only as the sole argument: "--help --version" is refused.
  if (args.size() == 1 && isHelp(args[0])) return ArgumentsAnswer{0, std::string(info.usage), {}};
  if (args.size() == 1 && isVersion(args[0])) {
    return ArgumentsAnswer{0, name + " " + std::string(info.version) + "\n", {}};
  }
  const std::string refusal = name +
                              ": takes no arguments; it asks for its files at the console (see " +
                              name + " --help)\n";
  return ArgumentsAnswer{kUsageStatus, {}, refusal};
}

std::optional<int> handleArguments(int argc, char** argv, const ProgramInfo& info) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<ArgumentsAnswer> answer = answerArguments(args, info);
  if (!answer) return std::nullopt;
  // Help that cannot be written (a full disk, a closed pipe) is a failed
  // write like any other.
  if (!writeAll(STDOUT_FILENO, answer->out)) return dos::kDiskWriteError;
  // The result is ignored because the status is already settled.
  writeAll(STDERR_FILENO, answer->err);
  return answer->status;
}

}  // namespace bib
