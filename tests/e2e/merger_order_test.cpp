// QUENJOIN on inputs in and out of order: the dialogue, the batch run and
// --check, in a UTF-8 locale, each in a folder of the test's own.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Runs quenjoin on two small bibliographies and compares the merged file, the screen, the standard
// error and the exit status with texts built here. Each OrderCase goes through a batch merge, a
// dialogue and --check, whose expected messages come from the same two lists, so the three ways of
// running must agree. The runner removes its scratch files after each run, which lets a test
// compare the folder's names exactly. Two further tests cover an input that is missing and a
// standard error that takes no data.
const std::string kAdams = "Adams, A. (1990). Alpha.";
const std::string kAdler = "Adler, A. (1990). Memory and the telling of stories. London: Narr.";
const std::string kBrown = "Brown, B. (1991). Beta.";
const std::string kClark = "Clark, C. (1992). Gamma.";
const std::string kDavis = "Davis, D. (1993). Delta.";
const std::string kZimmer = "Zimmer, K. (1999). Omega.";
const std::string kMuller = "Muller, K. (1990). Same.";
// The input holds the accented letter as the single byte 0x81; messages are expected to show it as
// C3 BC, while the merged file keeps the byte.
const std::string kMueller = "M\x81ller, K. (1990). Same.";

std::string lines(const std::vector<std::string>& texts) {
  std::string file;
  for (const std::string& text : texts) file += text + "\r\n";
  return file;
}

// The expected output has an empty line first and one after each entry, however the inputs were
// spaced.
std::string merged(const std::vector<std::string>& texts) {
  std::string file = "\r\n";
  for (const std::string& text : texts) file += text + "\r\n\r\n";
  return file;
}

struct OrderCase {
  const char* name;
  std::string mainData;
  std::string newData;
  std::string merged;
  // What the check tells of each input out of order, main first; the merge
  // warns of the same.
  std::vector<std::string> found;
  // What the check tells of the new entries that main already holds; the
  // merge warns of the same.
  std::vector<std::string> repeats = {};
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

// The message shows the first 40 characters, up to "telling", then an ellipsis in UTF-8; the 23
// characters of kBrown are shown whole.
const std::string kAdlerShown = "(\"Adler, A. (1990). Memory and the telling\xE2\x80\xA6\")";

class QuenjoinOrder : public ::testing::TestWithParam<OrderCase> {
 protected:
  void SetUp() override {
    writeFile(dir_ / "main.bib", GetParam().mainData);
    writeFile(dir_ / "new.bib", GetParam().newData);
  }

  // quenjoin with `arguments` (quoted for the shell) and `typed` on its
  // standard input, in a UTF-8 locale.
  ProcessResult quenjoin(const std::string& arguments, const std::string& typed = {}) {
    writeFile(dir_ / ".stdin", typed);
    const std::string command = "cd '" + dir_.path().string() + "' && LC_ALL=C.UTF-8 '" +
                                programPath("quenjoin") + "' " + arguments +
                                " < .stdin > .stdout 2> .stderr";
    const int raw = std::system(command.c_str());
    ProcessResult result;
    // The raw value is a wait status: only a normal end holds an exit code, and anything else
    // becomes -1, which no test expects.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(dir_ / ".stdout");
    result.err = readFile(dir_ / ".stderr");
    // The scratch files go only after they are read, leaving the inputs and what the program
    // wrote.
    for (const char* scratch : {".stdin", ".stdout", ".stderr"}) fs::remove(dir_ / scratch);
    return result;
  }

  // With nothing found the text is empty, so the tests then demand a silent standard error.
  std::string warnings() const {
    std::string text;
    for (const std::string& f : GetParam().found) {
      text += "quenjoin: warning: " + f + "; the merged file is out of order from there\n";
    }
    return text;
  }
  // The dialogue tells of repeats only when asked.
  std::string batchWarnings() const {
    std::string text = warnings();
    for (const std::string& r : GetParam().repeats) {
      text += "quenjoin: warning: " + r + "; the merged file has both\n";
    }
    return text;
  }

  TempFolder dir_;
};

// Warnings do not make the merge fail: the status stays 0 and the merged file is complete.
TEST_P(QuenjoinOrder, TheBatchMergeWritesAsAlwaysAndWarns) {
  const ProcessResult result = quenjoin("main.bib new.bib merged.bib");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, batchWarnings());
  EXPECT_EQ(readFile(dir_ / "merged.bib"), GetParam().merged);
}

// Both runs are typed the same names and only the entries differ, so equal screens show that the
// warnings go to the standard error alone.
TEST_P(QuenjoinOrder, TheDialogueShowsWhatItShowsInOrderAndWarns) {
  // The screen of a merge of inputs in order, written as it is today.
  const TempFolder reference("reference");
  writeFile(reference / "main.bib", lines({kAdams}));
  writeFile(reference / "new.bib", "");
  const std::string typed = "main.bib\nnew.bib\nmerged.bib\nY\n";
  const ProcessResult inOrder = runProgram(programPath("quenjoin"), typed, reference);

  const ProcessResult result = quenjoin("", typed);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, inOrder.out);
  EXPECT_EQ(result.err, warnings());
  EXPECT_EQ(readFile(dir_ / "merged.bib"), GetParam().merged);
}

// Only entries out of order set the status to 1. The accented case has two repeats and nothing out
// of order, so it expects two lines and status 0.
TEST_P(QuenjoinOrder, TheCheckTellsTheSameAndWritesNothing) {
  const ProcessResult result = quenjoin("--check main.bib new.bib");
  EXPECT_EQ(result.status, GetParam().found.empty() ? 0 : 1);
  EXPECT_EQ(result.out, "");
  std::string told;
  for (const std::string& f : GetParam().found) told += "quenjoin: " + f + "\n";
  for (const std::string& r : GetParam().repeats) told += "quenjoin: " + r + "\n";
  EXPECT_EQ(result.err, told);
  EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"main.bib", "new.bib"}));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuenjoinOrder,
    ::testing::Values(
        OrderCase{"BothInOrder", lines({kAdams, "", kClark}), lines({kBrown, kDavis}),
                  merged({kAdams, kBrown, kClark, kDavis}), {}},
        OrderCase{"MainAtItsSecondEntry", lines({kZimmer, "", kAdler}), lines({kBrown}),
                  merged({kBrown, kZimmer, kAdler}),
                  {"main.bib: line 3 " + kAdlerShown + " is out of order"}},
        // An entry added at the end by hand, after the last new one is placed.
        OrderCase{"MainAtItsLastEntry", lines({kAdams, kClark, kZimmer, kAdler}),
                  lines({kBrown}), merged({kAdams, kBrown, kClark, kZimmer, kAdler}),
                  {"main.bib: line 4 " + kAdlerShown + " is out of order"}},
        OrderCase{"NewOutOfOrder", lines({kAdams, kDavis}), lines({kClark, "", kBrown}),
                  merged({kAdams, kClark, kBrown, kDavis}),
                  {"new.bib: line 3 (\"" + kBrown + "\") is out of order"}},
        OrderCase{"BothOutOfOrder", lines({kZimmer, kAdler}), lines({kDavis, kBrown}),
                  merged({kDavis, kBrown, kZimmer, kAdler}),
                  {"main.bib: line 2 " + kAdlerShown + " is out of order",
                   "new.bib: line 2 (\"" + kBrown + "\") is out of order"}},
        OrderCase{"EqualKeys", lines({kAdams, kAdams, kClark}), lines({kBrown, kBrown}),
                  merged({kAdams, kAdams, kBrown, kBrown, kClark}), {}},
        OrderCase{"AccentedFirstWordsFoldToTheSameLetter", lines({kMuller, kMueller, kZimmer}),
                  lines({kMueller, kMuller}),
                  merged({kMuller, kMueller, kMueller, kMuller, kZimmer}), {},
                  {"new.bib: line 1 (\"M\xC3\xBCller, K. (1990). Same.\") is already in main.bib, "
                   "line 2",
                   "new.bib: line 2 (\"" + kMuller + "\") is already in main.bib, line 1"}},
        OrderCase{"SeparatorsBetweenGroups",
                  lines({"", "A", kAdams, "", "-----", "C", kClark, "", "Z", kZimmer}),
                  lines({"B", kBrown, "D", kDavis}), merged({kAdams, kBrown, kClark, kDavis, kZimmer}),
                  {}},
        OrderCase{"ShownInUtf8", lines({kZimmer, kMueller}), lines({kBrown}),
                  merged({kBrown, kZimmer, kMueller}),
                  {"main.bib: line 2 (\"M\xC3\xBCller, K. (1990). Same.\") is out of order"}}),
    [](const auto& info) { return std::string(info.param.name); });

class QuenjoinOrderFailure : public ::testing::Test {
 protected:
  TempFolder dir_;
};

// Main opens and the new file does not, so the status comes from the second input: 2, the DOS code
// for a file not found, apart from the 1 for bad order.
TEST_F(QuenjoinOrderFailure, AnInputThatCannotBeOpenedEndsWithItsDosError) {
  writeFile(dir_ / "main.bib", lines({kAdams}));
  const std::string command = "cd '" + dir_.path().string() + "' && '" + programPath("quenjoin") +
                              "' --check main.bib gone.bib > .stdout 2> .stderr";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
  EXPECT_EQ(readFile(dir_ / ".stderr"), "quenjoin: gone.bib: No such file or directory\n");
  EXPECT_EQ(readFile(dir_ / ".stdout"), "");
}

// Each write to /dev/full fails as on a full disk. Adams stands after Zimmer so that there is a
// warning to write; in order, the standard error would stay unused. The merge itself must still be
// complete, and only the status tells of the lost warning.
TEST_F(QuenjoinOrderFailure, AWarningThatCannotBeWrittenIsAFailedWrite) {
  writeFile(dir_ / "main.bib", lines({kZimmer, kAdams}));
  writeFile(dir_ / "new.bib", lines({kBrown}));
  const std::string command = "cd '" + dir_.path().string() + "' && '" + programPath("quenjoin") +
                              "' main.bib new.bib merged.bib 2> /dev/full";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 101);
  EXPECT_EQ(readFile(dir_ / "merged.bib"), merged({kBrown, kZimmer, kAdams}));
}

}  // namespace
}  // namespace bib::testing
