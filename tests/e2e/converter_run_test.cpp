// QUENDRAL as a user runs it: answers piped in, the screen and the files checked.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Drives the converter through its dialogue and checks exit status, screen output and resulting
// files. The tests share a fixture whose temporary folder is the working folder of the run, so
// inputs are laid out there beforehand and named without a path. Answers go in as one string, the
// input name on the first line and the output name on the second. Failures are provoked with
// missing names, folders, permissions, a full device and a closed pipe, and are told by the DOS
// number in the exit status and, where checked, in the error line.
const std::string kBibliography =
    "My bibliography\r\n"
    "Smith, J. (1985). Text and context. London: Longman.\r\n";

class ConverterRun : public ::testing::Test {
 protected:
  ProcessResult run(const std::string& answers, const std::string& prelude = {}) {
    return runProgram(programPath("quendral"), answers, dir, prelude);
  }
  TempFolder dir;
};

TEST_F(ConverterRun, NormalRunEndsWithItsMessage) {
  writeFile(dir / "refs.bib", kBibliography);
  const ProcessResult result = run("refs.bib\nrefs.ibd\n");
  EXPECT_EQ(result.status, 0);
  // Through a pipe nothing is cleared and the bytes are code page 850.
  EXPECT_EQ(result.out.substr(0, 3), "\xC9\xCD\xCD");
  EXPECT_NE(result.out.find("\r\n\r\n\r\nName of file you want to translate into IBID-file: "
                            "\r\n\r\nName of new IBID-file you want to create: "
                            "\r\n\r\nWorking...\r\n\r\n\r\n"
                            "READY! Results are written in file: refs.ibd\r\n\r\n\r\n"),
            std::string::npos);
  EXPECT_TRUE(result.out.ends_with("refs.ibd\r\n\r\n\r\n"));
  EXPECT_TRUE(fs::exists(dir / "refs.ibd"));
}

TEST_F(ConverterRun, NameOfTwentyFiveCharactersKeepsTwenty) {
  writeFile(dir / "refs.bib", kBibliography);
  // The answer has 25 letters, a to y; the first twenty end at t, and both the file created and
  // the name on the screen must be the short one.
  const ProcessResult result = run("refs.bib\nabcdefghijklmnopqrstuvwxy\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(fs::exists(dir / "abcdefghijklmnopqrst"));
  EXPECT_TRUE(result.out.ends_with("file: abcdefghijklmnopqrst\r\n\r\n\r\n"));
}

TEST_F(ConverterRun, StandardInputCarriesAnswersAndBibliography) {
  // An empty first answer makes the converter read the bibliography from standard input, starting
  // right after the line with the second answer.
  const ProcessResult result = run("\nout.ibd\n" + kBibliography);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(fs::exists(dir / "out.ibd"));
}

struct FaultCase {
  const char* name;
  const char* answers;
  int status;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

// ConverterRun already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ConverterFault : public ConverterRun, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ConverterFault, EndsOnTheFatalPathWithTheDosNumber) {
  writeFile(dir / "refs.bib", kBibliography);
  fs::create_directory(dir / "folder");
  const FaultCase& c = GetParam();
  const ProcessResult result = run(c.answers);
  EXPECT_EQ(result.status, c.status);
  char number[8];
  std::snprintf(number, sizeof number, "%03d", c.status);
  const std::string message = std::string("Runtime error ") + number + " at ";
  const std::size_t at = result.out.find(message);
  ASSERT_NE(at, std::string::npos) << result.out;
  // The address after the message takes nine characters, as in 0000:0001; the full stop and CR LF
  // must then be the last thing printed.
  EXPECT_EQ(result.out.substr(at + message.size() + 9), ".\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConverterFault,
    ::testing::Values(FaultCase{"MissingInput", "missing.bib\nout.ibd\n", 2},
                      FaultCase{"MissingDirectory", "nodir/refs.bib\nout.ibd\n", 3},
                      FaultCase{"InputIsADirectory", "folder\nout.ibd\n", 5},
                      FaultCase{"OutputIsADirectory", "refs.bib\nfolder\n", 5},
                      FaultCase{"OutputInMissingDirectory", "refs.bib\nnodir/out.ibd\n", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConverterRun, MissingInputCreatesNothingAndNeverWorks) {
  const ProcessResult result = run("missing.bib\nout.ibd\n");
  EXPECT_EQ(result.status, 2);
  // The second prompt still appears before the error: a missing input is reported only once both
  // names have been asked for.
  EXPECT_TRUE(result.out.ends_with(
      "Name of new IBID-file you want to create: Runtime error 002 at 0000:0001.\r\n"));
  EXPECT_EQ(result.out.find("Working..."), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "out.ibd"));
}

TEST_F(ConverterRun, UnreadableInputIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  writeFile(dir / "secret.bib", kBibliography);
  fs::permissions(dir / "secret.bib", fs::perms::none);
  const ProcessResult result = run("secret.bib\nout.ibd\n");
  EXPECT_EQ(result.status, 5);
}

TEST_F(ConverterRun, FullDeviceIsAFailedWrite) {
  std::string bibliography = "heading\r\n";
  // Builds over 300 KB: 5000 entries of 63 to 66 bytes. /dev/full can be opened but refuses
  // writes, so the failure comes from writing, not from creating the output.
  for (int k = 0; k < 5000; ++k) {
    bibliography += "Smith, J. (1985). Text and context number " + std::to_string(k) +
                    ". London: Longman.\r\n";
  }
  writeFile(dir / "refs.bib", bibliography);
  const ProcessResult result = run("refs.bib\n/dev/full\n");
  EXPECT_EQ(result.status, 101);
  EXPECT_NE(result.out.find("Runtime error 101 at "), std::string::npos);
}

TEST_F(ConverterRun, ClosedPipeOnStandardOutputIsAFailedWrite) {
  writeFile(dir / "refs.bib", kBibliography);
  const ProcessResult result =
      runWithClosedOutput(programPath("quendral"), "refs.bib\nrefs.ibd\n", dir);
  EXPECT_EQ(result.status, 101);
  // Standard output has no reader here, so the message is looked for on standard error.
  EXPECT_NE(result.err.find("Runtime error 101 at "), std::string::npos) << result.err;
}

}  // namespace
}  // namespace bib::testing
