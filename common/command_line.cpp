#include "common/command_line.h"

#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "common/dos_error.h"

namespace bib {
namespace {

enum OptionCode : int {
  kHelp = 'h',
  kVersion = 'V',
  kUtf8 = 'u',
  kTo = 't',
  kModern = 'm',
  kVerbose = 'v',
  kCheck = 0x100,
  kRules,
  kUnique,
};

std::vector<option> longOptions(const ProgramInfo& info) {
  std::vector<option> options{{"help", no_argument, nullptr, kHelp},
                              {"version", no_argument, nullptr, kVersion}};
  if (info.takesUtf8) options.push_back({"utf8", no_argument, nullptr, kUtf8});
  if (!info.exportFormats.empty()) options.push_back({"to", required_argument, nullptr, kTo});
  if (info.takesCheck) options.push_back({"check", no_argument, nullptr, kCheck});
  if (!info.readingRules.empty()) options.push_back({"rules", required_argument, nullptr, kRules});
  if (info.takesVerbose) options.push_back({"verbose", no_argument, nullptr, kVerbose});
  if (info.takesUnique) options.push_back({"unique", no_argument, nullptr, kUnique});
  options.push_back({nullptr, 0, nullptr, 0});
  return options;
}

// A leading ':' makes getopt tell a missing argument from an unknown option
// and stay silent: the messages are made here, in the GNU wording.
std::string shortOptions(const ProgramInfo& info) {
  std::string text = ":hV";
  if (info.takesUtf8) text += "u";
  if (!info.exportFormats.empty()) text += "t:";
  if (!info.readingRules.empty()) text += "m";
  if (info.takesVerbose) text += "v";
  return text;
}

CommandLineAnswer usageError(const ProgramInfo& info, const std::string& problem) {
  const std::string name(info.name);
  return {kUsageStatus, {},
          name + ": " + problem + "\nTry '" + name + " --help' for more information.\n"};
}

// How many long options the word after "--" (up to any '=') abbreviates.
int longOptionMatches(std::string_view word, const std::vector<option>& options) {
  word = word.substr(0, word.find('='));
  int matches = 0;
  for (const option& o : options) {
    if (o.name != nullptr && std::string_view(o.name).starts_with(word)) ++matches;
  }
  return matches;
}

// The long option a word "--name" or "--name=value" names, by its whole
// name or as the one option it abbreviates; none otherwise.
const option* namedLongOption(std::string_view word, const std::vector<option>& options) {
  if (!word.starts_with("--")) return nullptr;
  word.remove_prefix(2);
  word = word.substr(0, word.find('='));
  const option* named = nullptr;
  int abbreviated = 0;
  for (const option& o : options) {
    if (o.name == nullptr || !std::string_view(o.name).starts_with(word)) continue;
    if (word == o.name) return &o;
    named = &o;
    ++abbreviated;
  }
  return abbreviated == 1 ? named : nullptr;
}

// A word in single quotes. Appended rather than joined with '+', which GCC 12
// warns of wrongly (-Wrestrict) once inlined.
std::string quoted(std::string_view prefix, std::string_view word) {
  std::string text = "'";
  text.append(prefix).append(word) += '\'';
  return text;
}

// getopt's '?' and ':' put into words, as getopt itself would say them.
// `word` is the argument it stopped at; for an unknown short option inside
// a cluster ("-xu") getopt has not passed that argument yet and `word` is
// the one before it, so a long option counts only when it is the option
// getopt names.
std::string optionProblem(int result, int optionChar, std::string_view word,
                          const std::vector<option>& options) {
  if (optionChar == 0) {
    const std::string whole = quoted({}, word);
    return longOptionMatches(word.substr(2), options) > 1 ? "option " + whole + " is ambiguous"
                                                          : "unrecognized option " + whole;
  }
  const option* named = namedLongOption(word, options);
  if (named != nullptr && named->val == optionChar) {
    const std::string name = quoted("--", named->name);
    return result == ':' ? "option " + name + " requires an argument"
                         : "option " + name + " doesn't allow an argument";
  }
  const char shortName = static_cast<char>(optionChar);
  const std::string name = quoted({}, std::string_view(&shortName, 1));
  return result == ':' ? "option requires an argument -- " + name : "invalid option -- " + name;
}

std::string listOf(std::span<const std::string_view> names) {
  std::string text;
  for (const std::string_view n : names) text += (text.empty() ? "" : ", ") + std::string(n);
  return text;
}

std::optional<CommandLineAnswer> operandProblem(const CommandLine& line, const ProgramInfo& info) {
  const int count = static_cast<int>(line.operands.size());
  const int most = line.check ? info.minOperands : info.maxOperands;
  if (count > most) {
    return usageError(info, "extra operand '" + line.operands[static_cast<std::size_t>(most)] + "'");
  }
  if (line.check && count == 0) return usageError(info, "--check needs the files to check");
  if (count > 0 && count < info.minOperands) {
    return usageError(info, "missing operand after '" + line.operands.back() + "'");
  }
  // Two inputs read from one stream would share its entries between them.
  const auto inputs = std::span(line.operands).first(std::min(count, info.minOperands));
  if (std::ranges::count(inputs, std::string("-")) > 1) {
    return usageError(info, "the standard input can be only one of the inputs");
  }
  return std::nullopt;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

ParsedCommandLine parseCommandLine(std::span<const std::string> args, const ProgramInfo& info) {
  // getopt_long permutes the vector it is given, and it wants a program name
  // in front: both are copies here.
  std::vector<std::string> words{std::string(info.name)};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::vector<option> options = longOptions(info);
  const std::string shorts = shortOptions(info);

  CommandLine line;
  optind = 0;  // glibc: start afresh, whatever was parsed before
  opterr = 0;
  for (;;) {
    const int result = getopt_long(static_cast<int>(words.size()), argv.data(), shorts.c_str(),
                                   options.data(), nullptr);
    if (result == -1) break;
    switch (result) {
      case kHelp:
        return CommandLineAnswer{0, std::string(info.usage), {}};
      case kVersion:
        return CommandLineAnswer{0, std::string(info.name) + " " + std::string(info.version) + "\n",
                                 {}};
      case kUtf8:
        line.utf8 = true;
        break;
      case kCheck:
        line.check = true;
        break;
      case kVerbose:
        line.verbose = true;
        break;
      case kUnique:
        line.unique = true;
        break;
      case kTo:
        if (std::ranges::find(info.exportFormats, std::string_view(optarg)) ==
            info.exportFormats.end()) {
          return usageError(info, "invalid format '" + std::string(optarg) + "' (choose one of " +
                                      listOf(info.exportFormats) + ")");
        }
        line.exportFormat = optarg;
        break;
      case kRules:
        if (std::ranges::find(info.readingRules, std::string_view(optarg)) ==
            info.readingRules.end()) {
          return usageError(info, "invalid rules '" + std::string(optarg) + "' (choose one of " +
                                      listOf(info.readingRules) + ")");
        }
        line.rules = optarg;
        break;
      case kModern:
        line.rules = "modern";
        break;
      default:
        return usageError(info, optionProblem(result, optopt, argv[optind - 1], options));
    }
  }
  for (int k = optind; k < static_cast<int>(words.size()); ++k) line.operands.push_back(argv[k]);
  if (auto problem = operandProblem(line, info)) return *problem;
  return line;
}

std::variant<CommandLine, int> readCommandLine(int argc, char** argv, const ProgramInfo& info) {
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  ParsedCommandLine parsed = parseCommandLine(args, info);
  if (auto* line = std::get_if<CommandLine>(&parsed)) return std::move(*line);
  const CommandLineAnswer& answer = std::get<CommandLineAnswer>(parsed);
  // Help that cannot be written (a full disk, a closed pipe) is a failed
  // write like any other, not an end by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  if (!writeAll(STDOUT_FILENO, answer.out)) return dos::kDiskWriteError;
  writeAll(STDERR_FILENO, answer.err);
  return answer.status;
}

}  // namespace bib
