// An output named like the input, by whatever spelling or link, must not
// cost the user the input: the input stays whole until the complete result
// replaces it, and a run that fails on the way leaves the input as it was
// and nothing beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "tests/e2e/program_runs.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Long enough that the output buffer goes to the disk many times while the
// input is still being read.
constexpr int kLongInput = 1000;
constexpr std::size_t kOutputBuffer = 64 * 1024;

class InputKept : public ::testing::Test {
 protected:
  // What a run of `program` on `input` into another file gives.
  std::string resultInAnotherFile(const ProgramRun& program, int copies) {
    const fs::path other = dir / "other";
    fs::create_directory(other);
    writeInputs(program, other, "refs", copies);
    const ProcessResult run =
        runProgram(programPath(program.name), program.answers("refs", "out"), other);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string result = readFile(other / "out");
    fs::remove_all(other);
    return result;
  }

  TempFolder dir;
};

struct SpellingCase {
  const char* name;
  const ProgramRun* program;
  const char* typed;   // the output name as typed
  const char* holder;  // the name that holds the result afterwards
  const char* kept;    // a name that still holds the input
  friend void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }
};

class OutputNamesTheInput : public InputKept, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(OutputNamesTheInput, GivesTheCompleteResultAndKeepsTheOtherName) {
  const SpellingCase& c = GetParam();
  const std::string expected = resultInAnotherFile(*c.program, kLongInput);
  const std::string input = c.program->input(kLongInput);
  ASSERT_GT(expected.size(), 2 * kOutputBuffer);
  writeInputs(*c.program, dir, "refs", kLongInput);
  fs::create_directory(dir / "sub");
  fs::create_symlink("refs", dir / "link");
  fs::create_hard_link(dir / "refs", dir / "hard");

  const ProcessResult run =
      runProgram(programPath(c.program->name), c.program->answers("refs", c.typed), dir);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(readFile(dir / c.holder) == expected);
  // The old file lives on under its other name, whole.
  EXPECT_TRUE(readFile(dir / c.kept) == input);
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"refs", "sub", "link", "hard"}));
}

// The merger's own tests run the same spellings.
INSTANTIATE_TEST_SUITE_P(
    Spellings, OutputNamesTheInput,
    ::testing::Values(
        SpellingCase{"ConverterSameName", &kConverter, "refs", "refs", "hard"},
        SpellingCase{"ConverterDotSlash", &kConverter, "./refs", "refs", "hard"},
        SpellingCase{"ConverterThroughAFolder", &kConverter, "sub/../refs", "refs", "hard"},
        SpellingCase{"ConverterSymbolicLink", &kConverter, "link", "refs", "hard"},
        SpellingCase{"ConverterHardLink", &kConverter, "hard", "hard", "refs"},
        SpellingCase{"FormatterSameName", &kFormatter, "refs", "refs", "hard"},
        SpellingCase{"FormatterDotSlash", &kFormatter, "./refs", "refs", "hard"},
        SpellingCase{"FormatterThroughAFolder", &kFormatter, "sub/../refs", "refs", "hard"},
        SpellingCase{"FormatterSymbolicLink", &kFormatter, "link", "refs", "hard"},
        SpellingCase{"FormatterHardLink", &kFormatter, "hard", "hard", "refs"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MidwayCase {
  const char* name;
  const ProgramRun* program;
  const char* typed;
  std::string screenEnd;  // how the screen ends: the fatal message after the last text
  friend void PrintTo(const MidwayCase& c, std::ostream* os) { *os << c.name; }
};

class FailureMidway : public InputKept, public ::testing::WithParamInterface<MidwayCase> {};

// The result is far larger than the file size limit, so a write fails with
// the input half read and part of the result already on the disk.
TEST_P(FailureMidway, LeavesTheInputWholeAndNothingBesideIt) {
  const MidwayCase& c = GetParam();
  writeInputs(*c.program, dir, "refs", 3 * kLongInput);
  fs::create_symlink("refs", dir / "link");
  const std::string input = readFile(dir / "refs");
  const std::set<std::string> before = namesIn(dir);

  const ProcessResult run = runProgram(programPath(c.program->name),
                                       c.program->answers("refs", c.typed), dir, fileSizeLimit(64));
  EXPECT_EQ(run.status, 101);
  EXPECT_TRUE(run.out.ends_with(c.screenEnd)) << run.out;
  EXPECT_TRUE(readFile(dir / "refs") == input);
  EXPECT_EQ(namesIn(dir), before);
}

const std::string kWriteFailedAfterWorking = "Working...Runtime error 101 at 0000:0004.\r\n";
const std::string kWriteFailedInMerge = "Y/N \r\n\r\nRuntime error 101 at 0000:0004.\r\n";

INSTANTIATE_TEST_SUITE_P(
    OutputNamesTheInput, FailureMidway,
    ::testing::Values(MidwayCase{"Converter", &kConverter, "refs", kWriteFailedAfterWorking},
                      MidwayCase{"ConverterThroughALink", &kConverter, "link",
                                 kWriteFailedAfterWorking},
                      MidwayCase{"Formatter", &kFormatter, "refs", kWriteFailedAfterWorking},
                      MidwayCase{"Merger", &kMerger, "refs", kWriteFailedInMerge},
                      MidwayCase{"MergerOverTheNewFile", &kMerger, "new.txt", kWriteFailedInMerge}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::testing
