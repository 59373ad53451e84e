// Each folder under fixtures/warnings holds the inputs of one batch run, the
// command it is (the program and its options) and the exact standard error
// it writes (expected.err): a warning of each kind, the summary of -v, and a
// clean file of each program that gives none. The output is byte for byte
// what the dialogue writes for the same inputs, which warns of nothing, or,
// where the options change it, the folder's `expected`.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(BIB_FIXTURE_DIR) / "warnings";

// The folders whose names end in `suffix`.
std::vector<std::string> fixtureNames(const std::string& suffix = {}) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kFixtures)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name.ends_with(suffix)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class WarningFixture : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    fixture = kFixtures / GetParam();
    const std::vector<std::string> command = wordsOf(readFile(fixture / "command"));
    program = command.front();
    options.assign(command.begin() + 1, command.end());
    inputs = program == "quenjoin" ? std::vector<std::string>{"main", "new"}
                                   : std::vector<std::string>{"input"};
    for (const std::string& name : inputs) fs::copy_file(fixture / name, dir / name);
  }

  bool checks() const { return std::ranges::count(options, "--check") > 0; }

  // The options but -v, which ask the same of the run but its summary.
  std::string optionsWithoutVerbose() const {
    std::string words;
    for (const std::string& word : options) words += word == "-v" ? "" : word + " ";
    return words;
  }

  // What the dialogue writes for the inputs, read in the same form and not
  // asked for a summary, so that it tells nothing.
  std::string dialogueResult() {
    std::string typed;
    for (const std::string& name : inputs) typed += name + "\n";
    typed += program == "quenjoin" ? "dialogue\nY\n" : "dialogue\n";
    const ProcessResult run =
        runProgram(programPath(program), typed, dir, {}, optionsWithoutVerbose());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    return readFile(dir / "dialogue");
  }

  fs::path fixture;
  const TempFolder dir;
  std::string program;
  std::vector<std::string> options;
  std::vector<std::string> inputs;
};

TEST_P(WarningFixture, TellsWhatTheRunLostOrDoubtsAndWritesAsAlways) {
  std::string arguments;
  for (const std::string& word : options) arguments += word + " ";
  for (const std::string& name : inputs) arguments += name + " ";
  if (!checks()) arguments += "out";

  const ProcessResult run = runProgram(programPath(program), "", dir, {}, arguments);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, readFile(fixture / "expected.err"));
  if (checks()) {
    EXPECT_FALSE(fs::exists(dir / "out"));
  } else if (fs::exists(fixture / "expected")) {
    EXPECT_TRUE(readFile(dir / "out") == readFile(fixture / "expected"));
  } else {
    EXPECT_TRUE(readFile(dir / "out") == dialogueResult()) << "not the dialogue's bytes";
  }
}

// The fixtures of -v: in the dialogue it tells what the batch run tells,
// once the screen, the same bytes as without -v, is over.
class VerboseDialogue : public WarningFixture {};

TEST_P(VerboseDialogue, TellsWhatTheBatchRunTellsAfterItsScreen) {
  std::string typed;
  for (const std::string& name : inputs) typed += name + "\n";
  typed += program == "quenjoin" ? "out\nY\n" : "out\n";
  const ProcessResult quiet =
      runProgram(programPath(program), typed, dir, {}, optionsWithoutVerbose());
  const std::string written = readFile(dir / "out");
  const ProcessResult verbose =
      runProgram(programPath(program), typed, dir, {}, optionsWithoutVerbose() + "-v");
  EXPECT_EQ(verbose.status, 0);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(verbose.err, readFile(fixture / "expected.err"));
  EXPECT_TRUE(verbose.out == quiet.out) << "the screen changed";
  EXPECT_TRUE(readFile(dir / "out") == written);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WarningFixture, ::testing::ValuesIn(fixtureNames()), testName);
INSTANTIATE_TEST_SUITE_P(Fixtures, VerboseDialogue, ::testing::ValuesIn(fixtureNames("-verbose")),
                         testName);

}  // namespace
}  // namespace bib::testing
