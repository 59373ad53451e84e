#pragma once
// The only arguments a program answers: --help and --version. Everything the
// programs work on is asked at the console, so any other argument is refused
// with a word on where the names go.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bib {

struct ProgramInfo {
  std::string_view name;     // "quendral"
  std::string_view version;  // "2.0"
  std::string_view usage;    // the text of --help, ending in a line end
};

// Exit status for arguments the program does not take (EX_USAGE).
inline constexpr int kUsageStatus = 64;

struct ArgumentsAnswer {
  int status;
  std::string out;  // for the standard output
  std::string err;  // for the standard error
};

// What the program answers to its arguments (argv without the program's own
// name); nothing when there are none, and the run goes on as usual.
std::optional<ArgumentsAnswer> answerArguments(std::span<const std::string_view> args,
                                               const ProgramInfo& info);

// answerArguments on the real argv, written out. Returns the exit status when
// the program is to end here.
std::optional<int> handleArguments(int argc, char** argv, const ProgramInfo& info);

}  // namespace bib
