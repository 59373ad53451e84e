// DRALQUEN as a user runs it: the two names typed, an IBID record file in,
// the bibliography file out, compared byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(BIB_FIXTURE_DIR) / "formatter";

// Directory iteration has no fixed order, so the names are sorted to keep the tests in the same
// order on every machine. Plain files beside the case folders are skipped.
std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FormatterFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(FormatterFixture, WritesTheExpectedBibliography) {
  const fs::path source = kCases / GetParam();
  const TempFolder dir;
  // The program runs inside the temporary folder on a copy, so the short names typed at its
  // prompts resolve there and the fixtures stay untouched.
  fs::copy_file(source / "input.ibd", dir / "input.ibd");

  const ProcessResult result = runProgram(programPath("dralquen"), "input.ibd\nout.bib\n", dir);
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(readFile(dir / "out.bib"), readFile(source / "expected.bib"));
  EXPECT_NE(result.out.find("Ready! Results are written in file: out.bib"), std::string::npos);
}

// A new folder holding input.ibd and expected.bib becomes a test by itself. Its name is the test's
// suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FormatterFixture, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return info.param; });

TEST(Formatter, MissingInputIsFatalAndCreatesNothing) {
  const TempFolder dir;
  const ProcessResult result = runProgram(programPath("dralquen"), "missing.ibd\nout.bib\n", dir);
  // The exit status repeats the number in the runtime error message, here 002.
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.out.ends_with("Working...Runtime error 002 at 0000:0001.\r\n")) << result.out;
  EXPECT_EQ(result.out.find("Ready!"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "out.bib"));
}

TEST(Formatter, OutputNamedLikeTheInputReplacesItOnlyWhenDone) {
  const TempFolder dir;
  // Large enough that the output buffer is written out while the input is
  // still being read.
  std::string records;
  for (int k = 0; k < 5000; ++k) records += "ST:A title of some length\xFA\r\n\xAEPG\xAF\r\n";
  writeFile(dir / "refs.ibd", records);

  const ProcessResult result = runProgram(programPath("dralquen"), "refs.ibd\nrefs.ibd\n", dir);
  EXPECT_EQ(result.status, 0) << result.out;
  std::string expected;
  // A record of 34 bytes gives an entry of 28, so 170000 bytes go in and 140000 come out. Had the
  // output truncated refs.ibd early, entries would be missing here.
  for (int k = 0; k < 5000; ++k) expected += "A title of some length. \r\n\r\n";
  EXPECT_EQ(readFile(dir / "refs.ibd"), expected);
}

}  // namespace
}  // namespace bib::testing
