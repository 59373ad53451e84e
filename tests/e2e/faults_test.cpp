// Every fault a user's machine can throw at the three programs, each run
// through the real binaries: the exact end of the screen, the exit status,
// and what is left on the disk. One table per kind of fault; the converter's
// missing and misplaced names are in its own run test.

#include <fcntl.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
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

const std::string kConverterLastPrompt = "Name of new IBID-file you want to create: ";
const std::string kMergerLastPrompt = "Filename of new (merged) bibliography: ";

std::string fatal(const char* code, const char* location) {
  return std::string("Runtime error ") + code + " at 0000:000" + location + ".\r\n";
}

std::string aborted(const std::string& name) {
  return ": \r\n\r\nPROGRAM ABORTED. File not found. " + name + ". Check files or retype.\r\n\r\n";
}

struct FaultCase {
  const char* name;
  const ProgramRun* program;
  std::string answers;
  int status;
  std::string screenEnd;  // the last text of the run and what follows it
  int filesOpened = 0;    // under a descriptor limit: the files that still fit
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

// Each test gets a folder with a good input "refs" for its program, the
// merger's "new.txt", a folder "folder" and a folder "ro" that its user
// cannot write to.
class Fault : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    writeInputs(*GetParam().program, dir, "refs");
    fs::create_directory(dir / "folder");
    fs::create_directory(dir / "ro");
    writeFile(dir / "ro" / "old", "an older file\r\n");
    fs::permissions(dir / "ro" / "old", fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(dir / "ro", kReadOnlyFolder);
    writeFile(dir / "secret", GetParam().program->input(1));
    fs::permissions(dir / "secret", fs::perms::none);
    before = namesIn(dir);
  }

  void expectFault(const ProcessResult& run) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.out.ends_with(c.screenEnd)) << run.out;
    // No input is touched, and a failed run leaves no file of its own.
    EXPECT_EQ(namesIn(dir), before);
    EXPECT_EQ(readFile(dir / "refs"), GetParam().program->input(3));
    EXPECT_EQ(readFile(dir / "ro" / "old"), "an older file\r\n");
  }

  TempFolder dir;
  std::set<std::string> before;
};

class PathFault : public Fault {};

TEST_P(PathFault, EndsWithTheDosNumberOfTheName) {
  expectFault(runProgram(programPath(GetParam().program->name), GetParam().answers, dir));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PathFault,
    ::testing::Values(FaultCase{"FormatterInputFolderMissing", &kFormatter, "nowhere/refs\nout\n",
                                3, "Working..." + fatal("003", "1")},
                      FaultCase{"FormatterInputIsAFolder", &kFormatter, "folder\nout\n", 5,
                                "Working..." + fatal("005", "1")},
                      FaultCase{"FormatterOutputFolderMissing", &kFormatter, "refs\nnowhere/out\n",
                                3, "Working..." + fatal("003", "2")},
                      FaultCase{"FormatterOutputIsAFolder", &kFormatter, "refs\nfolder\n", 5,
                                "Working..." + fatal("005", "2")},
                      FaultCase{"MergerNewIsAFolder", &kMerger, "refs\nfolder\nout\nY\n", 5,
                                aborted("folder")},
                      FaultCase{"MergerOutputIsAFolder", &kMerger, "refs\nnew.txt\nfolder\nY\n", 5,
                                kMergerLastPrompt + fatal("005", "2")}),
    [](const auto& info) { return std::string(info.param.name); });

// Descriptors a program holds before it opens its files: the three standard
// ones, and the speaker's event device when the machine has one it may use.
int descriptorsAtStart() {
  int held = 3;
  glob_t found{};
  if (::glob("/dev/input/by-path/*-spkr", 0, nullptr, &found) == 0) {
    for (std::size_t k = 0; k < found.gl_pathc; ++k) {
      const int fd = ::open(found.gl_pathv[k], O_WRONLY | O_CLOEXEC);
      if (fd >= 0) {
        ::close(fd);
        ++held;
        break;
      }
    }
  }
  ::globfree(&found);
  return held;
}

// The sanitizers' runtime opens a pipe of its own to test memory, which a
// lowered descriptor limit denies it: the limits are tested in the plain
// build only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class DescriptorLimit : public Fault {
 protected:
  void SetUp() override {
    if (kSanitized) GTEST_SKIP() << "the sanitizers need descriptors of their own";
    Fault::SetUp();
  }
};

// The limit leaves the loader what it needs and the program room for
// `filesOpened` files of its own; the next one finds no descriptor left.
TEST_P(DescriptorLimit, IsTooManyOpenFiles) {
  const int limit = descriptorsAtStart() + GetParam().filesOpened;
  expectFault(runLaunched("prlimit --nofile=" + std::to_string(limit),
                          programPath(GetParam().program->name), GetParam().answers, dir));
}

// No run can be started with no descriptor left for its first file: the
// loader needs one for the libraries. The first input's open is thus shown
// failing through the merger's second one.
INSTANTIATE_TEST_SUITE_P(
    Opens, DescriptorLimit,
    ::testing::Values(FaultCase{"ConverterOutput", &kConverter, "refs\nout\n", 4,
                                kConverterLastPrompt + fatal("004", "2"), 1},
                      FaultCase{"FormatterOutput", &kFormatter, "refs\nout\n", 4,
                                "Working..." + fatal("004", "2"), 1},
                      FaultCase{"MergerNewReferences", &kMerger, "refs\nnew.txt\nout\nY\n", 4,
                                aborted("new.txt"), 1},
                      FaultCase{"MergerOutput", &kMerger, "refs\nnew.txt\nout\nY\n", 4,
                                kMergerLastPrompt + fatal("004", "2"), 2},
                      // An output that names an input is written beside it: the new file
                      // there needs the descriptor.
                      FaultCase{"MergerOutputNamesTheMain", &kMerger, "refs\nnew.txt\nrefs\nY\n", 4,
                                kMergerLastPrompt + fatal("004", "2"), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The same limits in a batch run: the one line names the file that found
// no descriptor, its DOS number is the status, and nothing is left behind.
// `answers` holds the operands here, `screenEnd` the line.
class BatchDescriptorLimit : public DescriptorLimit {};

TEST_P(BatchDescriptorLimit, IsTooManyOpenFilesInOneLine) {
  const FaultCase& c = GetParam();
  const int limit = descriptorsAtStart() + c.filesOpened;
  const ProcessResult run = runLaunched("prlimit --nofile=" + std::to_string(limit),
                                        programPath(c.program->name), "", dir, c.answers);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, c.screenEnd);
  EXPECT_EQ(namesIn(dir), before);
  EXPECT_EQ(readFile(dir / "refs"), c.program->input(3));
}

INSTANTIATE_TEST_SUITE_P(
    Opens, BatchDescriptorLimit,
    ::testing::Values(
        FaultCase{"ConverterOutput", &kConverter, "refs out", 4,
                  batchLine(kConverter, "out", EMFILE), 1},
        FaultCase{"FormatterOutput", &kFormatter, "refs out", 4,
                  batchLine(kFormatter, "out", EMFILE), 1},
        FaultCase{"MergerNewReferences", &kMerger, "refs new.txt out", 4,
                  batchLine(kMerger, "new.txt", EMFILE), 1},
        FaultCase{"MergerOutput", &kMerger, "refs new.txt out", 4,
                  batchLine(kMerger, "out", EMFILE), 2},
        FaultCase{"MergerOutputNamesTheMain", &kMerger, "refs new.txt refs", 4,
                  batchLine(kMerger, "refs", EMFILE), 2}),
    [](const auto& info) { return std::string(info.param.name); });

class AccessDenied : public Fault {
 protected:
  void SetUp() override {
    if (!permissionsBind(programPath(GetParam().program->name))) {
      GTEST_SKIP() << "root, and the programs cannot be started as nobody";
    }
    Fault::SetUp();
    // Whatever the umask, the other user may enter the folder and read the
    // good inputs, so only the faults set up here deny anything.
    const auto readable = fs::perms::owner_read | fs::perms::owner_write |
                          fs::perms::group_read | fs::perms::others_read;
    fs::permissions(dir, readable | fs::perms::owner_exec | fs::perms::group_exec |
                             fs::perms::others_exec);
    for (const char* name : {"refs", "new.txt"}) {
      if (fs::exists(dir / name)) fs::permissions(dir / name, readable);
    }
  }
};

// As root the run is made as nobody, whom the permissions bind.
TEST_P(AccessDenied, IsAccessDenied) {
  expectFault(
      runBoundByPermissions(programPath(GetParam().program->name), GetParam().answers, dir));
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, AccessDenied,
    ::testing::Values(FaultCase{"ConverterInputUnreadable", &kConverter, "secret\nout\n", 5,
                                kConverterLastPrompt + fatal("005", "1")},
                      FaultCase{"FormatterInputUnreadable", &kFormatter, "secret\nout\n", 5,
                                "Working..." + fatal("005", "1")},
                      FaultCase{"MergerMainUnreadable", &kMerger, "secret\nnew.txt\nout\nY\n", 5,
                                aborted("secret")},
                      FaultCase{"ConverterOutputInReadOnlyFolder", &kConverter, "refs\nro/out\n", 5,
                                kConverterLastPrompt + fatal("005", "2")},
                      FaultCase{"FormatterOutputInReadOnlyFolder", &kFormatter, "refs\nro/out\n", 5,
                                "Working..." + fatal("005", "2")},
                      FaultCase{"MergerOutputInReadOnlyFolder", &kMerger,
                                "refs\nnew.txt\nro/out\nY\n", 5,
                                kMergerLastPrompt + fatal("005", "2")},
                      FaultCase{"ConverterOutputReadOnly", &kConverter, "refs\nro/old\n", 5,
                                kConverterLastPrompt + fatal("005", "2")},
                      FaultCase{"FormatterOutputReadOnly", &kFormatter, "refs\nro/old\n", 5,
                                "Working..." + fatal("005", "2")},
                      FaultCase{"MergerOutputReadOnly", &kMerger, "refs\nnew.txt\nro/old\nY\n", 5,
                                kMergerLastPrompt + fatal("005", "2")}),
    [](const auto& info) { return std::string(info.param.name); });

const std::string kConverterWriteFailed = "Working..." + fatal("101", "4");
const std::string kFormatterWriteFailed = "Working..." + fatal("101", "4");
const std::string kMergerWriteFailed = "Y/N \r\n\r\n" + fatal("101", "4");

class FullDevice : public Fault {};

TEST_P(FullDevice, IsAWriteThatCouldNotBeCompleted) {
  expectFault(runProgram(programPath(GetParam().program->name), GetParam().answers, dir));
}

INSTANTIATE_TEST_SUITE_P(
    DevFull, FullDevice,
    ::testing::Values(
        FaultCase{"Converter", &kConverter, "refs\n/dev/full\n", 101, kConverterWriteFailed},
        FaultCase{"Formatter", &kFormatter, "refs\n/dev/full\n", 101, kFormatterWriteFailed},
        FaultCase{"Merger", &kMerger, "refs\nnew.txt\n/dev/full\nY\n", 101, kMergerWriteFailed}),
    [](const auto& info) { return std::string(info.param.name); });

class DiskFullMidway : public Fault {};

// A disk that fills up in the middle of the run, played by a file size
// limit far below the size of the result, with much of it already on the
// disk: an existing output keeps what it held, and a new name gets no file.
TEST_P(DiskFullMidway, LeavesTheOutputAsItWas) {
  const ProgramRun& program = *GetParam().program;
  writeInputs(program, dir, "long", 6000);
  const ProcessResult complete =
      runProgram(programPath(program.name), program.answers("long", "complete"), dir);
  ASSERT_EQ(complete.status, 0);
  ASSERT_GT(readFile(dir / "complete").size(), 256u * 1024);
  fs::remove(dir / "complete");
  writeInputs(program, dir, "refs");
  writeFile(dir / "out", "an older result\r\n");
  before.insert({"long", "out"});

  for (const char* output : {"out", "new"}) {
    expectFault(runProgram(programPath(program.name), program.answers("long", output), dir,
                           fileSizeLimit(128)));
    EXPECT_EQ(readFile(dir / "out"), "an older result\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    FileSizeLimit, DiskFullMidway,
    ::testing::Values(FaultCase{"Converter", &kConverter, "", 101, kConverterWriteFailed},
                      FaultCase{"Formatter", &kFormatter, "", 101, kFormatterWriteFailed},
                      FaultCase{"Merger", &kMerger, "", 101, kMergerWriteFailed}),
    [](const auto& info) { return std::string(info.param.name); });

class ClosedScreen : public Fault {};

// The reader of a pipeline has gone: the first screen write fails, before
// any file is opened, and the message goes to the standard error.
TEST_P(ClosedScreen, IsAFailedWriteToldOnTheStandardError) {
  const ProcessResult run =
      runWithClosedOutput(programPath(GetParam().program->name), GetParam().answers, dir);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.err, GetParam().screenEnd);
  EXPECT_EQ(namesIn(dir), before);
}

const std::string kToldOnStandardError = "Runtime error 101 at 0000:0004.\n";

INSTANTIATE_TEST_SUITE_P(Pipe, ClosedScreen,
                         ::testing::Values(FaultCase{"Formatter", &kFormatter, "refs\nout\n", 101,
                                                     kToldOnStandardError},
                                           FaultCase{"Merger", &kMerger, "refs\nnew.txt\nout\nY\n",
                                                     101, kToldOnStandardError}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndOfAnswersCase {
  const char* name;
  const ProgramRun* program;
  std::string answers;         // what is typed before the standard input ends
  std::string screenEnd;       // the end of the standard output
  std::string shown;           // something the standard output holds besides
  std::set<std::string> made;  // the files the run leaves besides the inputs
  friend void PrintTo(const EndOfAnswersCase& c, std::ostream* os) { *os << c.name; }
};

class AnswersEnd : public ::testing::TestWithParam<EndOfAnswersCase> {
 protected:
  TempFolder dir;
};

// A name read at the end of the standard input is empty, and an empty name
// is the standard input or output itself: the run goes on with those, finds
// them at their end or writes to the screen, and ends normally.
TEST_P(AnswersEnd, AtAPromptTheRunEndsNormally) {
  const EndOfAnswersCase& c = GetParam();
  writeInputs(*c.program, dir, "refs");
  std::set<std::string> expectedNames = namesIn(dir);
  expectedNames.insert(c.made.begin(), c.made.end());
  const ProcessResult run = runProgram(programPath(c.program->name), c.answers, dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with(c.screenEnd)) << run.out;
  EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
  EXPECT_EQ(namesIn(dir), expectedNames);
  EXPECT_EQ(readFile(dir / "refs"), c.program->input(3));
}

const std::string kConverterEnd = "\r\n\r\n\r\nREADY! Results are written in file: \r\n\r\n\r\n";
const std::string kFormatterEnd = "\r\n\r\n\r\nReady! Results are written in file: \r\n\r\n\r\n";
const std::string kMergerEnd = "\r\nREADY ADDING REFERENCES!\r\n";

INSTANTIATE_TEST_SUITE_P(
    StandardInput, AnswersEnd,
    ::testing::Values(EndOfAnswersCase{"ConverterAtTheFirstName",
                                       &kConverter,
                                       "",
                                       "Working..." + kConverterEnd,
                                       kConverterLastPrompt + "\r\n\r\nWorking...",
                                       {}},
                      EndOfAnswersCase{"ConverterAtTheSecondName",
                                       &kConverter,
                                       "refs\n",
                                       "\xAEPG\xAF\r\n" + kConverterEnd,
                                       "Working...AU:Bartlett, F.C.\xFA\r\n",
                                       {}},
                      EndOfAnswersCase{"FormatterAtTheFirstName",
                                       &kFormatter,
                                       "",
                                       "Working...\r\n\r\n" + kFormatterEnd,
                                       "Working...",
                                       {}},
                      EndOfAnswersCase{"FormatterAtTheSecondName",
                                       &kFormatter,
                                       "refs\n",
                                       kFormatterEnd,
                                       "Working...Bartlett, F. C. (1932)",
                                       {}},
                      EndOfAnswersCase{"MergerAtTheFirstName",
                                       &kMerger,
                                       "",
                                       "Y/N \r\n\r\n" + kMergerEnd,
                                       "bibliography: \r\n\r\n\r\nOK?",
                                       {}},
                      EndOfAnswersCase{"MergerAtTheOutputName",
                                       &kMerger,
                                       "refs\nnew.txt\n",
                                       "Last.\r\n\r\n" + kMergerEnd,
                                       "Entry 100001 from the new file.\r\n\r\n",
                                       {}},
                      // No answer is an empty answer, and an empty answer goes on: the
                      // merge is made, and it can cost no file.
                      EndOfAnswersCase{"MergerAtTheQuestion",
                                       &kMerger,
                                       "refs\nnew.txt\nout\n",
                                       "Y/N \r\n\r\n" + kMergerEnd,
                                       "Y/N ",
                                       {"out"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::testing
