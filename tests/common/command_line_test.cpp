/*
 * Checks how parseCommandLine sorts an argument list into one of two results: an answer that ends
 * the program with a status and its text, or the settings for a run. Two tables of cases drive it,
 * one for each result, and each row points to a made-up program whose ProgramInfo decides which
 * options exist. Both tests first assert which alternative the returned variant holds and then
 * compare it field by field. An option that not every program takes stands in both tables: read
 * where it is taken, refused as unrecognized or invalid where it is not.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace bib {
namespace {

// The order counts: the message for an unknown format lists the names as they stand here, "choose
// one of bibtex, ris".
constexpr std::array<std::string_view, 2> kFormats{"bibtex", "ris"};
// Takes --utf8 and --to, refuses --check, and has room for one or two operands. No operand at all
// still gives a run, as the row Nothing shows.
constexpr ProgramInfo kOneOrTwo{"demo", "3.1", "Usage: demo\n", 1, 2, kFormats, false, true};
// The empty format list is what makes --to an unrecognized option here. The flag after it turns on
// --check, which leaves no place for an output: "a b c" is a run, but "--check a b c" fails on the
// extra operand 'c'.
constexpr ProgramInfo kTwoOrThree{"join", "1.0", "Usage: join\n", 2, 3, {}, true};
// Has the operand bounds and the --check of kTwoOrThree, and its last two flags add --verbose and
// --unique, which kTwoOrThree refuses.
constexpr ProgramInfo kTelling{"tell", "1.0", "Usage: tell\n", 2, 3, {}, true, false, {}, true, true};

// The second line of a usage error. It brings its own line end, while the first line in a case has
// none and gets it in the test.
std::string tryHelp(const std::string& program) {
  return "Try '" + program + " --help' for more information.\n";
}

// One argument list and the answer it must give. The program is held by pointer, which is sound
// because the constants above live as long as the test program.
struct AnswerCase {
  const char* name;
  const ProgramInfo* info;
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;  // the first line; a usage error adds the "Try" line
  // GoogleTest finds this by the type of its argument and calls it to print a parameter, so a
  // failure shows the case name and not the bytes of the struct.
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLineAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CommandLineAnswers, EndTheProgramWithTheirText) {
  const AnswerCase& c = GetParam();
  const ParsedCommandLine parsed = parseCommandLine(c.args, *c.info);
  // An ASSERT, because std::get below would throw on the other alternative.
  ASSERT_TRUE(std::holds_alternative<CommandLineAnswer>(parsed));
  const auto& answer = std::get<CommandLineAnswer>(parsed);
  EXPECT_EQ(answer.status, c.status);
  EXPECT_EQ(answer.out, c.out);
  // An empty c.err stands for an empty error text, without even the "Try" line. For "-x" the text
  // is the invalid option line, a line end and the "Try" line naming demo.
  const std::string err =
      c.err.empty() ? "" : c.err + "\n" + tryHelp(std::string(c.info->name));
  EXPECT_EQ(answer.err, err);
}

// Several rows fix which rule wins when more than one applies. HelpAfterOperands has three
// operands where two are allowed, yet --help answers with status 0. In "-ux" the u is taken and
// only the x is named. "--check" without files gets a message of its own instead of the one for a
// missing operand.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAnswers,
    ::testing::Values(
        AnswerCase{"Help", &kOneOrTwo, {"--help"}, 0, "Usage: demo\n", ""},
        AnswerCase{"ShortHelp", &kOneOrTwo, {"-h"}, 0, "Usage: demo\n", ""},
        AnswerCase{"AbbreviatedHelp", &kOneOrTwo, {"--he"}, 0, "Usage: demo\n", ""},
        AnswerCase{"HelpAfterOperands", &kOneOrTwo, {"a", "b", "c", "--help"}, 0, "Usage: demo\n",
                   ""},
        AnswerCase{"Version", &kOneOrTwo, {"--version"}, 0, "demo 3.1\n", ""},
        AnswerCase{"ShortVersion", &kOneOrTwo, {"-V"}, 0, "demo 3.1\n", ""},
        AnswerCase{"UnknownLong", &kOneOrTwo, {"--verbose"}, kUsageStatus, "",
                   "demo: unrecognized option '--verbose'"},
        AnswerCase{"UnknownShort", &kOneOrTwo, {"-x"}, kUsageStatus, "",
                   "demo: invalid option -- 'x'"},
        AnswerCase{"UnknownInCluster", &kOneOrTwo, {"-ux"}, kUsageStatus, "",
                   "demo: invalid option -- 'x'"},
        AnswerCase{"CapitalsAreOtherOptions", &kOneOrTwo, {"--HELP"}, kUsageStatus, "",
                   "demo: unrecognized option '--HELP'"},
        AnswerCase{"ArgumentNotTaken", &kOneOrTwo, {"--help=yes"}, kUsageStatus, "",
                   "demo: option '--help' doesn't allow an argument"},
        AnswerCase{"MissingLongArgument", &kOneOrTwo, {"in", "--to"}, kUsageStatus, "",
                   "demo: option '--to' requires an argument"},
        AnswerCase{"MissingShortArgument", &kOneOrTwo, {"in", "-t"}, kUsageStatus, "",
                   "demo: option requires an argument -- 't'"},
        AnswerCase{"UnknownFormat", &kOneOrTwo, {"--to=json", "in"}, kUsageStatus, "",
                   "demo: invalid format 'json' (choose one of bibtex, ris)"},
        AnswerCase{"NoToWhereNotTaken", &kTwoOrThree, {"--to=ris"}, kUsageStatus, "",
                   "join: unrecognized option '--to=ris'"},
        AnswerCase{"NoUniqueWhereNotTaken", &kTwoOrThree, {"--unique", "a", "b"}, kUsageStatus,
                   "", "join: unrecognized option '--unique'"},
        AnswerCase{"NoShortVerboseWhereNotTaken", &kTwoOrThree, {"-v", "a", "b"}, kUsageStatus,
                   "", "join: invalid option -- 'v'"},
        AnswerCase{"NoCheckWhereNotTaken", &kOneOrTwo, {"--check"}, kUsageStatus, "",
                   "demo: unrecognized option '--check'"},
        AnswerCase{"ExtraOperand", &kOneOrTwo, {"a", "b", "c"}, kUsageStatus, "",
                   "demo: extra operand 'c'"},
        AnswerCase{"MissingOperand", &kTwoOrThree, {"main.bib"}, kUsageStatus, "",
                   "join: missing operand after 'main.bib'"},
        AnswerCase{"CheckTakesNoOutput", &kTwoOrThree, {"--check", "a", "b", "c"}, kUsageStatus,
                   "", "join: extra operand 'c'"},
        AnswerCase{"CheckNeedsFiles", &kTwoOrThree, {"--check"}, kUsageStatus, "",
                   "join: --check needs the files to check"},
        // An abbreviation is named by the option's whole name, as getopt does.
        AnswerCase{"AbbreviationGivenAnArgument", &kOneOrTwo, {"--he=yes"}, kUsageStatus, "",
                   "demo: option '--help' doesn't allow an argument"},
        AnswerCase{"AbbreviationMissingItsArgument", &kOneOrTwo, {"in", "--t"}, kUsageStatus, "",
                   "demo: option '--to' requires an argument"},
        // getopt stops inside "-xu" before passing the word: the word before it
        // is no part of the problem.
        AnswerCase{"UnknownShortAfterALongWithArgument", &kOneOrTwo, {"--to=ris", "-xu"},
                   kUsageStatus, "", "demo: invalid option -- 'x'"},
        AnswerCase{"NoUtf8WhereNotTaken", &kTwoOrThree, {"--utf8", "a", "b"}, kUsageStatus, "",
                   "join: unrecognized option '--utf8'"},
        AnswerCase{"NoShortUtf8WhereNotTaken", &kTwoOrThree, {"a", "b", "-u"}, kUsageStatus, "",
                   "join: invalid option -- 'u'"},
        AnswerCase{"StandardInputForBothInputs", &kTwoOrThree, {"-", "-", "out"}, kUsageStatus,
                   "", "join: the standard input can be only one of the inputs"}),
    [](const auto& info) { return std::string(info.param.name); });

// One argument list and the settings it must give. The operands keep their order, with the options
// taken out from among them.
struct RunCase {
  const char* name;
  const ProgramInfo* info;
  std::vector<std::string> args;
  bool utf8;
  std::string exportFormat;
  bool check;
  std::vector<std::string> operands;
  // These two have defaults, so a row about other options can leave them out and still check that
  // they stay false.
  bool verbose = false;
  bool unique = false;
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLineRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(CommandLineRuns, GiveTheRunItsSettings) {
  const RunCase& c = GetParam();
  const ParsedCommandLine parsed = parseCommandLine(c.args, *c.info);
  // Ends the test when the parser gave an answer instead, before the settings are taken from the
  // variant.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const auto& line = std::get<CommandLine>(parsed);
  EXPECT_EQ(line.utf8, c.utf8);
  EXPECT_EQ(line.exportFormat, c.exportFormat);
  EXPECT_EQ(line.check, c.check);
  EXPECT_EQ(line.operands, c.operands);
  EXPECT_EQ(line.verbose, c.verbose);
  EXPECT_EQ(line.unique, c.unique);
}

// The edges of a good command line. After "--" even "--help" is an operand, and an empty string
// counts as one too, as in NamesAsGiven. "a - -" is a run because the second dash is the output,
// while "- - out" above is refused for naming the standard input twice. Leaving out the operands
// is accepted with -u or --verbose as well as alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRuns,
    ::testing::Values(
        RunCase{"Nothing", &kOneOrTwo, {}, false, "", false, {}},
        RunCase{"OptionWithoutOperands", &kOneOrTwo, {"-u"}, true, "", false, {}},
        RunCase{"OneOperand", &kOneOrTwo, {"in.bib"}, false, "", false, {"in.bib"}},
        RunCase{"OptionsAfterOperands", &kOneOrTwo, {"in", "out", "--utf8", "-tris"}, true, "ris",
                false, {"in", "out"}},
        RunCase{"AbbreviatedWithArgument", &kOneOrTwo, {"--t", "bibtex", "in"}, false, "bibtex",
                false, {"in"}},
        RunCase{"DashIsAnOperand", &kOneOrTwo, {"-", "-"}, false, "", false, {"-", "-"}},
        RunCase{"DoubleDashEndsOptions", &kOneOrTwo, {"--", "--help", "-u"}, false, "", false,
                {"--help", "-u"}},
        RunCase{"NamesAsGiven", &kOneOrTwo, {"a very long name/with spaces.bib", ""}, false, "",
                false, {"a very long name/with spaces.bib", ""}},
        RunCase{"Check", &kTwoOrThree, {"--check", "a", "b"}, false, "", true, {"a", "b"}},
        RunCase{"ThreeOperands", &kTwoOrThree, {"a", "b", "c"}, false, "", false,
                {"a", "b", "c"}},
        RunCase{"StandardInputForOneInputAndTheOutput", &kTwoOrThree, {"a", "-", "-"}, false, "",
                false, {"a", "-", "-"}},
        RunCase{"Verbose", &kTelling, {"a", "b", "--verbose"}, false, "", false, {"a", "b"}, true},
        RunCase{"ShortVerbose", &kTelling, {"-v", "a", "b"}, false, "", false,
                {"a", "b"}, true},
        RunCase{"VerboseWithoutOperands", &kTelling, {"--verb"}, false, "", false, {}, true},
        RunCase{"Unique", &kTelling, {"--unique", "a", "b", "c"}, false, "", false,
                {"a", "b", "c"}, false, true},
        RunCase{"CheckAndUnique", &kTelling, {"--check", "--uni", "a", "b"}, false, "", true,
                {"a", "b"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib
