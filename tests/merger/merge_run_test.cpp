/*
 * Runs the whole merge through its three entry points (the dialogue, the batch merge and the order
 * check) against files, console, speaker and diagnostics that live in memory. A Session feeds
 * typed answers to the dialogue, and the ScriptedFiles it owns supply the inputs and record what
 * became of the output. After a run the tests compare the returned status, the screen, the output
 * bytes and the warning lines. The cases also pin the order of steps: both inputs are opened
 * before the output is created, and the output is created before the question is asked.
 */
#include "merger/merge_run.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/diagnostics.h"
#include "common/dos_error.h"
#include "tests/support/fake_platform.h"

namespace bib::merger {
namespace {

using bib::testing::FakePlatform;

// Files in memory that fail to open with a chosen DOS number and show what
// the run asked of the output.
class ScriptedFiles final : public Files {
 public:
  // Keyed by the exact name the run passes to openInput, so a name cut or changed on the way is
  // not found.
  std::map<std::string, std::string> contents;
  // Looked up before `contents`, so a name listed in both fails with the number given here.
  std::map<std::string, int> openFailures;
  // Zero lets the creation succeed; another value is thrown as the DOS number.
  int createFailure = 0;

  // Lives here and not in the sink, so a test can still read it once the run has let go of its
  // OutputFile.
  std::string output;
  bool outputCreated = false;
  bool outputClosed = false;
  bool outputLeftUnwritten = false;

  std::unique_ptr<InputFile> openInput(const std::string& name) override {
    if (const auto failure = openFailures.find(name); failure != openFailures.end()) {
      throw DosError{failure->second, Operation::open};
    }
    const auto found = contents.find(name);
    if (found == contents.end()) throw DosError{dos::kFileNotFound, Operation::open};
    return std::make_unique<InputFile>(std::make_unique<MemorySource>(found->second));
  }

  // The name is ignored: every output made from one ScriptedFiles is appended to the same string.
  std::unique_ptr<OutputFile> createOutput(const std::string&) override {
    if (createFailure != 0) throw DosError{createFailure, Operation::create};
    outputCreated = true;
    return std::make_unique<OutputFile>(std::make_unique<Sink>(*this));
  }

 private:
  // Holds a reference to its owner, so the ScriptedFiles must outlive every OutputFile it hands
  // out.
  class Sink final : public ByteSink {
   public:
    explicit Sink(ScriptedFiles& files) : files_(files) {}
    void write(std::string_view data) override { files_.output.append(data); }
    void close() override { files_.outputClosed = true; }
    void leaveUnwritten() override { files_.outputLeftUnwritten = true; }

   private:
    ScriptedFiles& files_;
  };
};

// The prompts are compared byte for byte, trailing space included. The abort cases also use them
// to tell how far the dialogue got.
const std::string kMainPrompt = "Filename of your MAIN bibliography: ";
const std::string kNewPrompt = "File with NEW bibliographical references: ";
const std::string kMergedPrompt = "Filename of new (merged) bibliography: ";
const std::string kQuestion = "OK? Add new references now? Y/N ";

// The lines a run gave for the standard error.
class RecordedLines final : public Diagnostics {
 public:
  // Makes a string of its own from the view, whose bytes need not last beyond this call.
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Answers are given in the order of the prompts: main file, new file, merged file, confirmation.
// The two inputs set up here put Brown between Adams and Clark, so a right merge differs from
// simply joining the files. A test may replace them before it calls the session.
struct Session {
  explicit Session(std::vector<std::string> answers) : fake(std::move(answers)) {
    files.contents["main.txt"] = "Adams, A. (1990). Alpha.\r\n\r\nClark, C. (1992). Gamma.\r\n";
    files.contents["new.txt"] = "Brown, B. (1991). Beta.\r\n";
  }
  int operator()() { return runMerge(Platform{fake.console, fake.speaker, files}, diagnostics); }
  const std::string& screen() const { return fake.console.screen(); }

  FakePlatform fake;
  ScriptedFiles files;
  RecordedLines diagnostics;
};

// The dialogue's output opens with an empty line, and an empty line follows each entry, the last
// one too. The spacing is not copied: in the inputs only Adams has an empty line after it.
const std::string kMerged =
    "\r\nAdams, A. (1990). Alpha.\r\n\r\nBrown, B. (1991). Beta.\r\n\r\nClark, C. (1992). Gamma.\r\n\r\n";

TEST(MergeRun, ShowsTheDialogueMergesAndSoundsTheTone) {
  Session run({"main.txt", "new.txt", "out.txt", "Y"});
  EXPECT_EQ(run(), 0);
  // The two text lines of the frame are 63 bytes wide between their borders, so a change to their
  // wording has to keep that width.
  const std::string rule(63, '\xCD');
  // Each answer is followed by a bare LF and then two CR LF pairs, which is why "\n\r\n\r\n" comes
  // after all four.
  const std::string expected =
      "<clear>\r\n"
      "\xC9" + rule + "\xBB\r\n"
      "\xBA QUENJOIN. Adds file of new references to Main Bibliography.   \xBA\r\n"
      "\xBA Rebuilt for Linux. Version 1.0. August 1990. NotaBene Format. \xBA\r\n"
      "\xC8" + rule + "\xBC\r\n"
      "\r\n\r\n" +
      kMainPrompt + "main.txt\n\r\n\r\n" + kNewPrompt + "new.txt\n\r\n\r\n" + kMergedPrompt +
      "out.txt\n\r\n\r\n" + kQuestion + "Y\n\r\n\r\n"
      "<clear>\r\nREADY ADDING REFERENCES!\r\n";
  EXPECT_EQ(run.screen(), expected);
  EXPECT_EQ(run.files.output, kMerged);
  EXPECT_TRUE(run.files.outputClosed);
  EXPECT_EQ(run.fake.speaker.events(), (std::vector<std::pair<int, int>>{{1000, 300}, {0, 0}}));
  EXPECT_TRUE(run.diagnostics.lines.empty());
}

const std::string kMainOutOfOrder =
    "Clark, C. (1992). Gamma.\r\n\r\nAdams, A. (1990). Alpha, with a title that goes on.\r\n";
// The quoted start stops after 40 bytes, at "title th", and the dots mark the cut. The line number
// counts empty lines as well.
const std::string kMainWarning =
    "warning: main.txt: line 3 (\"Adams, A. (1990). Alpha, with a title th...\") is out of "
    "order; the merged file is out of order from there";

// The ordered session supplies the screen to compare with, so a warning that leaked onto the
// screen would show up as a difference. In the output Brown goes before Clark, which uses up the
// new file, and Adams is then copied after Clark as it was read.
TEST(MergeRun, AMainOutOfOrderIsMergedAsAlwaysAndWarnedOfAfterTheMessage) {
  Session inOrder({"main.txt", "new.txt", "out.txt", "Y"});
  inOrder.files.contents["main.txt"] =
      "Adams, A. (1990). Alpha, with a title that goes on.\r\n\r\nClark, C. (1992). Gamma.\r\n";
  inOrder();
  Session run({"main.txt", "new.txt", "out.txt", "Y"});
  run.files.contents["main.txt"] = kMainOutOfOrder;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(run.screen(), inOrder.screen());
  EXPECT_EQ(run.files.output,
            "\r\nBrown, B. (1991). Beta.\r\n\r\nClark, C. (1992). Gamma.\r\n\r\n"
            "Adams, A. (1990). Alpha, with a title that goes on.\r\n\r\n");
  EXPECT_EQ(run.diagnostics.lines, std::vector<std::string>{kMainWarning});
  EXPECT_EQ(run.fake.speaker.events().size(), 2u);
}

// The main file is the one that draws a warning when merged, so the silence here comes from the
// answer N.
TEST(MergeRun, DecliningWarnsOfNothing) {
  Session run({"main.txt", "new.txt", "out.txt", "N"});
  run.files.contents["main.txt"] = kMainOutOfOrder;
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(run.diagnostics.lines.empty());
}

// The batch merge and the order check on the same inputs: the operands as
// given name the files, and the check writes nothing.
struct BatchOrderCase {
  const char* name;
  std::string mainData;
  std::string newData;
  std::vector<std::string> found;  // what both tell, without "warning: " and the tail
  // GoogleTest finds this through the argument's type and prints the case by its name instead of
  // dumping its bytes.
  friend void PrintTo(const BatchOrderCase& c, std::ostream* os) { *os << c.name; }
};

class BatchOrder : public ::testing::TestWithParam<BatchOrderCase> {};

TEST_P(BatchOrder, TheMergeWarnsAndTheCheckTellsTheSame) {
  const BatchOrderCase& c = GetParam();
  ScriptedFiles files;
  files.contents["main.txt"] = c.mainData;
  files.contents["new.txt"] = c.newData;
  RecordedLines merged;
  // Disorder does not change the status of the merge: it returns 0 in every case, while the check
  // below returns kOutOfOrderStatus when it finds something.
  EXPECT_EQ(runMergeBatch(files, merged, "main.txt", "new.txt", "out.txt"), 0);
  EXPECT_TRUE(files.outputClosed);
  std::vector<std::string> warnings;
  for (const std::string& f : c.found) {
    warnings.push_back("warning: " + f + "; the merged file is out of order from there");
  }
  EXPECT_EQ(merged.lines, warnings);

  // The check gets a fresh object because the merge has already set outputCreated in the first
  // one.
  ScriptedFiles checked;
  checked.contents = files.contents;
  RecordedLines check;
  EXPECT_EQ(runOrderCheck(checked, check, "main.txt", "new.txt"),
            c.found.empty() ? 0 : kOutOfOrderStatus);
  EXPECT_EQ(check.lines, c.found);
  EXPECT_FALSE(checked.outputCreated);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BatchOrder,
    ::testing::Values(
        BatchOrderCase{"BothInOrder", "Adams, A. (1990).\r\nClark, C. (1992).\r\n",
                       "Brown, B. (1991).\r\n", {}},
        BatchOrderCase{"MainOutOfOrder", "Clark, C. (1992).\r\nAdams, A. (1990).\r\n",
                       "Brown, B. (1991).\r\n",
                       {"main.txt: line 2 (\"Adams, A. (1990).\") is out of order"}},
        BatchOrderCase{"NewOutOfOrder", "Adams, A. (1990).\r\n",
                       "Clark, C. (1992).\r\n\r\nBrown, B. (1991).\r\n",
                       {"new.txt: line 3 (\"Brown, B. (1991).\") is out of order"}},
        BatchOrderCase{"BothOutOfOrderMainFirst", "Clark, C. (1992).\r\nAdams, A. (1990).\r\n",
                       "Davis, D. (1993).\r\nBrown, B. (1991).\r\n",
                       {"main.txt: line 2 (\"Adams, A. (1990).\") is out of order",
                        "new.txt: line 2 (\"Brown, B. (1991).\") is out of order"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeRun, TheCheckEndsOnTheFatalPathWhenAnInputCannotBeOpened) {
  ScriptedFiles files;
  files.contents["main.txt"] = "Adams, A. (1990).\r\n";
  RecordedLines check;
  try {
    runOrderCheck(files, check, "main.txt", "gone.txt");
    // FAIL records the failure and returns from the test, so a call that throws nothing cannot
    // pass.
    FAIL() << "no failure";
  } catch (const DosError& failure) {
    EXPECT_EQ(failure.code, dos::kFileNotFound);
  }
  EXPECT_TRUE(check.lines.empty());
}

struct AnswerCase {
  const char* name;
  std::string answer;
  bool merges;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, OnlyNEndsWithoutMerging) {
  Session run({"main.txt", "new.txt", "out.txt", GetParam().answer});
  EXPECT_EQ(run(), 0);
  // Holds for N too: the output is created before the question is asked.
  EXPECT_TRUE(run.files.outputCreated);
  if (GetParam().merges) {
    EXPECT_EQ(run.files.output, kMerged);
    EXPECT_TRUE(run.files.outputClosed);
    EXPECT_FALSE(run.files.outputLeftUnwritten);
    EXPECT_TRUE(run.screen().ends_with("READY ADDING REFERENCES!\r\n"));
  } else {
    // The first empty line never left the buffer, and the file is left as
    // it was made: a new name empty, an existing file as it was.
    EXPECT_EQ(run.files.output, "");
    EXPECT_FALSE(run.files.outputClosed);
    EXPECT_TRUE(run.files.outputLeftUnwritten);
    EXPECT_TRUE(run.screen().ends_with(kQuestion + GetParam().answer + "\n"));
    EXPECT_TRUE(run.fake.speaker.events().empty());
  }
}

// The first character decides: "no" declines like "n", while " n" starts with a space and merges.
// An empty answer merges as well.
INSTANTIATE_TEST_SUITE_P(Confirmation, Answer,
                         ::testing::Values(AnswerCase{"UpperY", "Y", true},
                                           AnswerCase{"LowerY", "y", true},
                                           AnswerCase{"Empty", "", true},
                                           AnswerCase{"OtherCharacter", "x", true},
                                           AnswerCase{"Yes", "yes", true},
                                           AnswerCase{"UpperN", "N", false},
                                           AnswerCase{"LowerN", "n", false},
                                           AnswerCase{"WordNo", "no", false},
                                           AnswerCase{"SpaceBeforeN", " n", true}),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string kTyped35 = "a-bibliography-with-a-long-name.txt";
// Must stay below kTyped35, since constants in one source file are initialized in the order they
// are defined. The kept part ends in "long-nam".
const std::string kKept30 = kTyped35.substr(0, 30);

struct AbortCase {
  const char* name;
  // May hold more answers than the run takes; those after the failing name must not be asked for.
  std::vector<std::string> answers;
  std::string failing;  // the name as kept, and the DOS number its open fails with
  int error;
  std::string notShown;  // the prompt that must not come
  friend void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }
};

class Abort : public ::testing::TestWithParam<AbortCase> {};

TEST_P(Abort, EndsWithTheMessageAndTheNumberOfTheFailedOpen) {
  const AbortCase& c = GetParam();
  Session run(c.answers);
  run.files.openFailures[c.failing] = c.error;
  EXPECT_EQ(run(), c.error);
  // The wording is "File not found" whatever the number, for a denied access as well; only the
  // returned status tells the causes apart.
  EXPECT_TRUE(run.screen().ends_with("\n<clear>\r\n\r\nPROGRAM ABORTED. File not found. " +
                                     c.failing + ". Check files or retype.\r\n\r\n"))
      << run.screen();
  EXPECT_EQ(run.screen().find(c.notShown), std::string::npos);
  EXPECT_FALSE(run.files.outputCreated);
}

// In the long-name case the full name would fail with the same number, as it is not in `contents`
// either. It is the name in the message that shows the cut was made.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Abort,
    ::testing::Values(
        AbortCase{"MainMissing", {"gone.txt", "new.txt", "out.txt", "Y"}, "gone.txt",
                  dos::kFileNotFound, kNewPrompt},
        AbortCase{"MainPathMissing", {"no/gone.txt", "new.txt"}, "no/gone.txt",
                  dos::kPathNotFound, kNewPrompt},
        AbortCase{"NewNoAccess", {"main.txt", "locked.txt", "out.txt"}, "locked.txt",
                  dos::kAccessDenied, kMergedPrompt},
        AbortCase{"NewMissing", {"main.txt", "gone.txt", "out.txt"}, "gone.txt",
                  dos::kFileNotFound, kMergedPrompt},
        AbortCase{"LongNameShownAsKept", {kTyped35}, kKept30, dos::kFileNotFound, kNewPrompt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeRun, OpensTheFirstThirtyCharactersOfALongerName) {
  Session run({kTyped35, "new.txt", "out.txt", "Y"});
  // Only the cut name is added, so opening the name as typed would end in kFileNotFound.
  run.files.contents[kKept30] = run.files.contents["main.txt"];
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(run.files.output, kMerged);
}

// A failed creation leaves runMerge as an exception, unlike a failed open of an input, which
// becomes a message and a status.
TEST(MergeRun, AnOutputThatCannotBeCreatedTakesTheFatalPath) {
  Session run({"main.txt", "new.txt", "no/out.txt", "Y"});
  run.files.createFailure = dos::kPathNotFound;
  try {
    run();
    FAIL() << "no failure";
  } catch (const DosError& failure) {
    EXPECT_EQ(failure.code, dos::kPathNotFound);
  }
  EXPECT_EQ(run.screen().find(kQuestion), std::string::npos);
}

}  // namespace
}  // namespace bib::merger
