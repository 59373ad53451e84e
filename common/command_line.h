#pragma once
// The command line of the three programs, read with getopt_long in the GNU
// way: options may stand anywhere, a long option may be abbreviated, "--"
// ends the options. Without operands a program holds its dialogue at the
// console; with them it works as a batch run on the names given.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bib {

struct ProgramInfo {
  std::string_view name;     // "quendral"
  std::string_view version;  // "2.0"
  std::string_view usage;    // the text of --help, ending in a line end
  // The operands of a batch run: the fewest and the most. The fewest are
  // the inputs, which come first.
  int minOperands;
  int maxOperands;
  // The names --to accepts; none means the program has no --to.
  std::span<const std::string_view> exportFormats = {};
  // Whether the program takes --check, and -u/--utf8: an option is offered
  // only by a program that does what it says.
  bool takesCheck = false;
  bool takesUtf8 = false;
  // The names --rules accepts, the first being the one used without it;
  // none means the program has one way of reading. -m asks for "modern".
  std::span<const std::string_view> readingRules = {};
  // -v/--verbose, a summary of the run; --unique, the merger's choice to
  // keep an entry the main file already holds once.
  bool takesVerbose = false;
  bool takesUnique = false;
};

// Exit status for a command line the program does not take (EX_USAGE).
inline constexpr int kUsageStatus = 64;

// What the command line asks of a run.
struct CommandLine {
  bool utf8 = false;
  // One of ProgramInfo::exportFormats, or empty.
  std::string exportFormat;
  bool check = false;
  // One of ProgramInfo::readingRules, or empty for the first of them.
  std::string rules;
  bool verbose = false;
  bool unique = false;
  // The names as given; "-" stays "-".
  std::vector<std::string> operands;

  bool batch() const { return !operands.empty(); }
  // Operand `index`, or `fallback` when fewer were given.
  std::string operandOr(std::size_t index, std::string_view fallback) const {
    return index < operands.size() ? operands[index] : std::string(fallback);
  }
};

// The program ends at once with this: help, the version, or a usage error.
struct CommandLineAnswer {
  int status;
  std::string out;  // for the standard output
  std::string err;  // for the standard error
};

using ParsedCommandLine = std::variant<CommandLine, CommandLineAnswer>;

// args without the program's own name.
ParsedCommandLine parseCommandLine(std::span<const std::string> args, const ProgramInfo& info);

// The real argv, parsed; an answer is written out and its status returned.
std::variant<CommandLine, int> readCommandLine(int argc, char** argv, const ProgramInfo& info);

}  // namespace bib
