/*
 * Checks how a program that takes no operands answers its arguments. A lone help or version option
 * gives status 0 and a text in out; anything else gives kUsageStatus and the refusal in err. The
 * table cases share kInfo and one test body, while the empty argument list has its own test
 * because it must give no answer at all.
 */
#include "common/arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace bib {
namespace {

constexpr ProgramInfo kInfo{"demo", "3.1", "Usage: demo\n"};
const std::string kRefusal =
    "demo: takes no arguments; it asks for its files at the console (see demo --help)\n";

struct ArgumentsCase {
  const char* name;
  std::vector<std::string_view> args;
  int status;
  std::string out;
  std::string err;
};

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AnswersOrRefuses) {
  const ArgumentsCase& c = GetParam();
  const auto answer = answerArguments(c.args, kInfo);
  // The lines below dereference the optional, so a missing answer has to stop the case here.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->status, c.status);
  EXPECT_EQ(answer->out, c.out);
  EXPECT_EQ(answer->err, c.err);
}

// An option counts only as the sole argument and in its exact case: "--help" followed by "x", and
// "--HELP", are refused just like a file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    ::testing::Values(ArgumentsCase{"Help", {"--help"}, 0, "Usage: demo\n", ""},
                      ArgumentsCase{"ShortHelp", {"-h"}, 0, "Usage: demo\n", ""},
                      ArgumentsCase{"Version", {"--version"}, 0, "demo 3.1\n", ""},
                      ArgumentsCase{"ShortVersion", {"-V"}, 0, "demo 3.1\n", ""},
                      ArgumentsCase{"FileName", {"refs.bib"}, kUsageStatus, "", kRefusal},
                      ArgumentsCase{"UnknownOption", {"--verbose"}, kUsageStatus, "", kRefusal},
                      ArgumentsCase{"EmptyArgument", {""}, kUsageStatus, "", kRefusal},
                      ArgumentsCase{"HelpWithMore", {"--help", "x"}, kUsageStatus, "", kRefusal},
                      ArgumentsCase{"HelpInCapitals", {"--HELP"}, kUsageStatus, "", kRefusal}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Arguments, NoArgumentsLeaveTheRunAlone) {
  EXPECT_FALSE(answerArguments({}, kInfo).has_value());
}

}  // namespace
}  // namespace bib
