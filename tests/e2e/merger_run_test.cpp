// QUENJOIN as a user runs it: answers typed on the standard input, files in
// a folder of the test's own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Types answers into quenjoin and checks the merged file, the inputs, the screen, the exit status
// and the names left in the folder. The base fixture copies two inputs into a temporary folder,
// and results are compared with the originals, so a run that overwrites its input cannot change
// what is expected. The answers have a fixed order: main file, new references, output,
// confirmation. Derived fixtures vary the confirmation, inputs that do not open, and outputs that
// are an input under the same or another name.
const fs::path kFixtures = fs::path(BIB_FIXTURE_DIR) / "merger";

class QuenjoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(dir_ / "main.txt", fixture("main.txt"));
    writeFile(dir_ / "new.txt", fixture("new.txt"));
  }

  static std::string fixture(const std::string& name) { return readFile(kFixtures / name); }

  ProcessResult quenjoin(const std::vector<std::string>& answers) {
    std::string typed;
    for (const std::string& answer : answers) typed += answer + "\n";
    return runProgram(programPath("quenjoin"), typed, dir_);
  }

  // Folders and links are listed by name and not entered, so comparing the whole set also catches
  // a temporary file left beside the output.
  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename());
    return names;
  }

  TempFolder dir_;
};

TEST_F(QuenjoinTest, MergesTheNewReferencesIntoTheMainBibliography) {
  const ProcessResult result = quenjoin({"main.txt", "new.txt", "merged.txt", "Y"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(dir_ / "merged.txt"), fixture("merged.txt"));
  EXPECT_EQ(readFile(dir_ / "main.txt"), fixture("main.txt"));
  EXPECT_EQ(readFile(dir_ / "new.txt"), fixture("new.txt"));
  // The screen is compared as raw bytes, since these are not valid UTF-8. The typed answers are
  // not part of it: line ends follow the question directly.
  EXPECT_TRUE(result.out.starts_with("\r\n\xC9\xCD")) << result.out;
  EXPECT_TRUE(result.out.ends_with("Y/N \r\n\r\n\r\nREADY ADDING REFERENCES!\r\n")) << result.out;
  EXPECT_EQ(filesInFolder(), (std::set<std::string>{"main.txt", "new.txt", "merged.txt"}));
}

struct AnswerCase {
  const char* name;
  std::string answer;
  bool merges;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

// QuenjoinTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class QuenjoinAnswer : public QuenjoinTest, public ::testing::WithParamInterface<AnswerCase> {};

// Declining is a normal end with status 0. Enter alone merges, as does "j", while "no" declines by
// its first letter.
TEST_P(QuenjoinAnswer, MergesUnlessTheAnswerBeginsWithN) {
  const ProcessResult result = quenjoin({"main.txt", "new.txt", "merged.txt", GetParam().answer});
  EXPECT_EQ(result.status, 0);
  if (GetParam().merges) {
    EXPECT_EQ(readFile(dir_ / "merged.txt"), fixture("merged.txt"));
  } else {
    // A name that did not exist is left as an empty file.
    ASSERT_TRUE(fs::exists(dir_ / "merged.txt"));
    // file_size() throws for a missing file, so the existence is asserted first.
    EXPECT_EQ(fs::file_size(dir_ / "merged.txt"), 0u);
    EXPECT_TRUE(result.out.ends_with("Y/N ")) << result.out;
  }
  EXPECT_EQ(filesInFolder(), (std::set<std::string>{"main.txt", "new.txt", "merged.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Confirmation, QuenjoinAnswer,
                         ::testing::Values(AnswerCase{"Y", "Y", true}, AnswerCase{"Empty", "", true},
                                           AnswerCase{"Other", "j", true},
                                           AnswerCase{"N", "N", false},
                                           AnswerCase{"WordNo", "no", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Declining leaves a new name as an empty file, but an existing file must keep its bytes.
TEST_F(QuenjoinTest, DecliningLeavesAnExistingFileAsItWas) {
  writeFile(dir_ / "merged.txt", "an older bibliography\r\n");
  const ProcessResult result = quenjoin({"main.txt", "new.txt", "merged.txt", "n"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(dir_ / "merged.txt"), "an older bibliography\r\n");
  EXPECT_EQ(filesInFolder(), (std::set<std::string>{"main.txt", "new.txt", "merged.txt"}));
}

TEST_F(QuenjoinTest, MergingReplacesAnExistingFile) {
  writeFile(dir_ / "merged.txt", std::string(100000, 'o'));
  EXPECT_EQ(quenjoin({"main.txt", "new.txt", "merged.txt", "y"}).status, 0);
  EXPECT_EQ(readFile(dir_ / "merged.txt"), fixture("merged.txt"));
  EXPECT_EQ(filesInFolder(), (std::set<std::string>{"main.txt", "new.txt", "merged.txt"}));
}

const std::string kTyped35 = "a-bibliography-with-a-long-name.txt";
// The last five characters, "e.txt", are cut, leaving a-bibliography-with-a-long-nam. This must
// stand below kTyped35, as the two are initialised in order.
const std::string kKept30 = kTyped35.substr(0, 30);

// Only the shortened name exists in the folder, so the merge succeeds only if the program opens
// that one.
TEST_F(QuenjoinTest, KeepsTheFirstThirtyCharactersOfAName) {
  ASSERT_EQ(kTyped35.size(), 35u);
  fs::rename(dir_ / "main.txt", dir_ / kKept30);
  EXPECT_EQ(quenjoin({kTyped35, "new.txt", "merged.txt", "Y"}).status, 0);
  EXPECT_EQ(readFile(dir_ / "merged.txt"), fixture("merged.txt"));
}

struct AbortCase {
  const char* name;
  std::vector<std::string> answers;
  std::string shown;
  int status;
  // Part of the next question, which must not appear once an input has failed to open.
  std::string neverAsked;
  friend void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }
};

class QuenjoinAbort : public QuenjoinTest, public ::testing::WithParamInterface<AbortCase> {};

// The message says "File not found" whatever the cause; the status tells the causes apart: 2 for a
// missing file, 3 for a missing folder, 5 for a folder given as a file.
TEST_P(QuenjoinAbort, EndsWithTheMessageAndTheDosErrorOfTheOpen) {
  // Made for every case, though only MainIsAFolder names it, so one set of names fits all. That
  // set lacks merged.txt: a failed input must leave no output behind.
  fs::create_directory(dir_ / "folder");
  const ProcessResult result = quenjoin(GetParam().answers);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_TRUE(result.out.ends_with(": \r\n\r\nPROGRAM ABORTED. File not found. " + GetParam().shown +
                                   ". Check files or retype.\r\n\r\n"))
      << result.out;
  EXPECT_EQ(result.out.find(GetParam().neverAsked), std::string::npos);
  EXPECT_EQ(filesInFolder(), (std::set<std::string>{"main.txt", "new.txt", "folder"}));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuenjoinAbort,
    ::testing::Values(
        AbortCase{"MainMissing", {"missing.txt", "new.txt", "merged.txt", "Y"}, "missing.txt", 2,
                  "File with NEW"},
        AbortCase{"MainFolderMissing", {"nowhere/main.txt", "new.txt", "merged.txt", "Y"},
                  "nowhere/main.txt", 3, "File with NEW"},
        AbortCase{"MainIsAFolder", {"folder", "new.txt", "merged.txt", "Y"}, "folder", 5,
                  "File with NEW"},
        AbortCase{"LongNameShownAsKept", {kTyped35, "new.txt", "merged.txt", "Y"}, kKept30, 2,
                  "File with NEW"},
        AbortCase{"NewMissing", {"main.txt", "missing.txt", "merged.txt", "Y"}, "missing.txt", 2,
                  "(merged)"},
        AbortCase{"NewFolderMissing", {"main.txt", "nowhere/new.txt", "merged.txt", "Y"},
                  "nowhere/new.txt", 3, "(merged)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen ends right after the question for the output's name, so the failure comes before Y/N
// is asked. The status equals the number in the message.
TEST_F(QuenjoinTest, AnOutputThatCannotBeCreatedEndsOnTheFatalPath) {
  const ProcessResult result = quenjoin({"main.txt", "new.txt", "nowhere/merged.txt", "Y"});
  EXPECT_EQ(result.status, 3);
  EXPECT_TRUE(result.out.ends_with("bibliography: Runtime error 003 at 0000:0002.\r\n")) << result.out;
}

struct SameFileCase {
  const char* name;
  std::string typed;    // the output name as typed
  std::string holder;   // the file that ends up holding the merge
  std::string kept;     // an input that must be left as it was
  friend void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }
};

class QuenjoinSameFile : public QuenjoinTest, public ::testing::WithParamInterface<SameFileCase> {
 protected:
  void SetUp() override {
    // The inputs come first, because a hard link needs an existing main.txt.
    QuenjoinTest::SetUp();
    fs::create_directory(dir_ / "sub");
    fs::create_symlink("main.txt", dir_ / "link.txt");
    fs::create_hard_link(dir_ / "main.txt", dir_ / "hard.txt");
  }
};

// Through a symbolic link the merge lands in main.txt and the link stays a link. A hard link is
// parted instead: hard.txt gets the merge and main.txt keeps the old bytes.
TEST_P(QuenjoinSameFile, GivesTheCompleteMergeAndLosesNoInput) {
  EXPECT_EQ(quenjoin({"main.txt", "new.txt", GetParam().typed, "Y"}).status, 0);
  EXPECT_EQ(readFile(dir_ / GetParam().holder), fixture("merged.txt"));
  // The same name picks the file and the fixture it is compared with, so a case can name only
  // main.txt or new.txt here.
  EXPECT_EQ(readFile(dir_ / GetParam().kept), fixture(GetParam().kept));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(filesInFolder(),
            (std::set<std::string>{"main.txt", "new.txt", "sub", "link.txt", "hard.txt"}));
}

// The links start as other names of main.txt, so emptying the output through either before the
// answer would show there.
TEST_P(QuenjoinSameFile, DecliningLeavesTheInputAsItWas) {
  EXPECT_EQ(quenjoin({"main.txt", "new.txt", GetParam().typed, "N"}).status, 0);
  EXPECT_EQ(readFile(dir_ / "main.txt"), fixture("main.txt"));
  EXPECT_EQ(readFile(dir_ / "new.txt"), fixture("new.txt"));
  EXPECT_EQ(filesInFolder(),
            (std::set<std::string>{"main.txt", "new.txt", "sub", "link.txt", "hard.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    OutputNamesAnInput, QuenjoinSameFile,
    ::testing::Values(SameFileCase{"SameName", "main.txt", "main.txt", "new.txt"},
                      SameFileCase{"DotSlash", "./main.txt", "main.txt", "new.txt"},
                      SameFileCase{"ThroughAFolder", "sub/../main.txt", "main.txt", "new.txt"},
                      SameFileCase{"SymbolicLink", "link.txt", "main.txt", "new.txt"},
                      SameFileCase{"NewReferences", "new.txt", "new.txt", "main.txt"},
                      // The other name of the main file keeps the old bytes.
                      SameFileCase{"HardLink", "hard.txt", "hard.txt", "main.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A main file far larger than any buffer, with lines of every length, merged
// over itself: nothing of it may be lost before it has been read.
TEST_F(QuenjoinTest, ALargeMainMergedOverItselfIsComplete) {
  std::string mainData;
  std::string expected = "\r\n";
  // Adding 100000 keeps every number at six digits, so the names sort as text in the order of k.
  for (int k = 0; k < 3000; ++k) {
    std::string line = "Author" + std::to_string(100000 + k) + ", A. (1990). ";
    // Every seventh line grows with k, from 600 letters at k = 0 to 33556 at k = 2996; the others
    // have 0 to 299.
    line += std::string(static_cast<std::size_t>(k % 7 == 0 ? 600 + k * 11 : k % 300), 't');
    mainData += line + "\r\n\r\n";
    // The new entry shares its author and year with k = 1500. Main comes first on a tie, so it
    // belongs just before k = 1501.
    if (k == 1501) expected += "Author101500, A. (1990). New.\r\n\r\n";
    expected += line + "\r\n\r\n";
  }
  writeFile(dir_ / "main.txt", mainData);
  writeFile(dir_ / "new.txt", "Author101500, A. (1990). New.\r\n");
  ASSERT_GT(mainData.size(), 1000000u);
  EXPECT_EQ(quenjoin({"main.txt", "new.txt", "main.txt", "Y"}).status, 0);
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
  EXPECT_TRUE(readFile(dir_ / "main.txt") == expected);
}

}  // namespace
}  // namespace bib::testing
