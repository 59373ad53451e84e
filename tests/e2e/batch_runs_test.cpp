// Batch runs of the built programs: the names given as operands. They write
// the bytes the dialogue writes for the same names, take "-" for the
// standard streams, use a name whole, and end a failure with one line on
// the standard error and the dialogue's DOS number, having created and
// replaced nothing.

#include <gtest/gtest.h>

#include <cerrno>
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

const fs::path kExamples = fs::path(BIB_FIXTURE_DIR) / ".." / ".." / ".." / "examples";

bool isMerger(const ProgramRun& program) { return std::string_view(program.name) == kMerger.name; }

// The operands of a batch run, each quoted for the shell.
std::string operands(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + shellQuoted(name);
  return text;
}

// The same names typed at the dialogue; the merger is then told Y.
std::string typed(const ProgramRun& program, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return isMerger(program) ? text + "Y\n" : text;
}

std::vector<std::string> with(std::vector<std::string> names, const std::string& last) {
  names.push_back(last);
  return names;
}

ProcessResult runBatch(const ProgramRun& program, const std::vector<std::string>& names,
                       const fs::path& dir, const std::string& standardInput = {}) {
  return runProgram(programPath(program.name), standardInput, dir, {}, operands(names));
}

// The inputs of one program's run: the shipped examples, or a generated
// input `copies` long (with the merger's new references beside it).
struct Inputs {
  const char* name;
  const ProgramRun* program;
  std::vector<std::string> names;
  int copies = 0;
  // What a batch run warns of its first input, after its name: the shipped
  // bibliography has a line that is cut.
  std::string warning = {};
  friend void PrintTo(const Inputs& c, std::ostream* os) { *os << c.name; }
};

// The standard error of a batch run on `names`, the first input as named.
std::string warningsOf(const Inputs& c, const std::vector<std::string>& names) {
  if (c.warning.empty()) return {};
  return std::string(c.program->name) + ": warning: " + names[0] + c.warning + "\n";
}

class BatchForm : public ::testing::TestWithParam<Inputs> {
 protected:
  void SetUp() override {
    const Inputs& c = GetParam();
    if (c.copies > 0) {
      writeInputs(*c.program, dir, c.names[0], c.copies);
    } else {
      for (const std::string& name : c.names) fs::copy_file(kExamples / name, dir / name);
    }
  }

  // The output file the dialogue writes for the inputs.
  std::string dialogueResult() {
    const Inputs& c = GetParam();
    const ProcessResult run =
        runProgram(programPath(c.program->name), typed(*c.program, with(c.names, "dialogue")), dir);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string result = readFile(dir / "dialogue");
    EXPECT_FALSE(result.empty());
    return result;
  }

  TempFolder dir;
};

TEST_P(BatchForm, WritesTheDialoguesBytesAndNothingElse) {
  const Inputs& c = GetParam();
  const std::string expected = dialogueResult();
  const ProcessResult run = runBatch(*c.program, with(c.names, "batch"), dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, warningsOf(c, c.names));
  EXPECT_TRUE(readFile(dir / "batch") == expected) << "the two forms wrote different files";
}

// Makes the standard input runProgram opens a pipe fed with what it was to
// hold: a named one, so the run gets no size and cannot seek.
const std::string kStandardInputThroughAPipe =
    "mv .stdin .piped && exec 3< .piped && rm .piped && mkfifo .stdin && "
    "{ cat <&3 > .stdin & } && exec 3<&-";

// Every way "-" or a missing output names a standard stream gives the bytes
// of the output file.
TEST_P(BatchForm, DashAndAMissingOutputAreTheStandardStreams) {
  const Inputs& c = GetParam();
  const std::string expected = dialogueResult();

  struct Form {
    std::vector<std::string> names;
    std::string standardInput;
    bool toFile;
    bool throughAPipe = false;
  };
  std::vector<Form> forms{{c.names, "", false}, {with(c.names, "-"), "", false}};
  for (std::size_t k = 0; k < c.names.size(); ++k) {
    std::vector<std::string> names = c.names;
    names[k] = "-";
    const std::string read = readFile(dir / c.names[k]);
    forms.push_back({with(names, "out"), read, true});
    forms.push_back({names, read, false});
    forms.push_back({with(names, "out"), read, true, true});
  }
  for (const Form& form : forms) {
    const std::string shown = operands(form.names) + (form.throughAPipe ? " (a pipe)" : "");
    const ProcessResult run =
        runProgram(programPath(c.program->name), form.standardInput, dir,
                   form.throughAPipe ? kStandardInputThroughAPipe : "", operands(form.names));
    EXPECT_EQ(run.status, 0) << shown;
    EXPECT_EQ(run.err, warningsOf(c, form.names)) << shown;
    const std::string result = form.toFile ? readFile(dir / "out") : run.out;
    EXPECT_TRUE(result == expected) << shown << ": not the dialogue's bytes";
    if (form.toFile) {
      EXPECT_EQ(run.out, "") << shown;
    }
    fs::remove(dir / "out");
  }
}

// A name is used whole: longer than the dialogue keeps, with blanks and
// bytes outside ASCII, or beginning with '-' after "--".
TEST_P(BatchForm, UsesANameWhole) {
  const Inputs& c = GetParam();
  const std::string expected = dialogueResult();
  const std::string longName = "a name far longer than thirty bytes, Ärger und Überlänge.out";
  fs::rename(dir / c.names[0], dir / "-first input");
  std::vector<std::string> names = c.names;
  names[0] = "-first input";
  names.insert(names.begin(), "--");
  const ProcessResult run = runBatch(*c.program, with(names, longName), dir);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(readFile(dir / longName) == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BatchForm,
    ::testing::Values(Inputs{"ConverterExamples", &kConverter, {"bibliography.bib"}, 0,
                             ": line 47: cut to 255 bytes; its record carries the notice that "
                             "it is too long"},
                      Inputs{"FormatterExamples", &kFormatter, {"records.ibd"}},
                      Inputs{"MergerExamples", &kMerger, {"bibliography.bib", "new-references.bib"}},
                      Inputs{"ConverterGenerated", &kConverter, {"refs"}, 20000},
                      Inputs{"FormatterGenerated", &kFormatter, {"refs"}, 20000},
                      Inputs{"MergerGenerated", &kMerger, {"refs", "new.txt"}, 50000}),
    [](const auto& info) { return std::string(info.param.name); });

// The output names the file the standard input reads: the run must not
// empty it on creating the output, and ends with the result in its place.
TEST(BatchStandardInput, ReplacedByTheOutputIsReadWhole) {
  for (const ProgramRun* program : {&kConverter, &kFormatter, &kMerger}) {
    const TempFolder dir(program->name);
    writeInputs(*program, dir, "refs", 200);
    std::vector<std::string> inputs{"refs"};
    if (isMerger(*program)) inputs.push_back("new.txt");
    ASSERT_EQ(runBatch(*program, with(inputs, "expected"), dir).status, 0);

    inputs[0] = "-";
    // The standard input becomes a second name of refs itself.
    const ProcessResult run = runProgram(programPath(program->name), "", dir,
                                         "ln -f refs .stdin", operands(with(inputs, "refs")));
    EXPECT_EQ(run.status, 0) << program->name << ": " << run.err;
    EXPECT_TRUE(readFile(dir / "refs") == readFile(dir / "expected")) << program->name;
    std::set<std::string> left{"expected", "refs"};
    if (isMerger(*program)) left.insert("new.txt");
    EXPECT_EQ(namesIn(dir), left) << program->name;
  }
}

struct ErrorCase {
  const char* name;
  const ProgramRun* program;
  std::vector<std::string> operands;
  int status;
  std::string failedName;  // as the message shows it
  int error;               // errno, whose text the message ends with
  bool deniedByPermissions = false;
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

// Each test gets a good input "refs", the merger's "new.txt", an older
// file "old" that an output may name, a folder "folder", an unreadable
// input "secret" and a folder "ro" with a file "ro/old" that its user
// cannot write to.
class BatchError : public ::testing::TestWithParam<ErrorCase> {
 protected:
  void SetUp() override {
    const ErrorCase& c = GetParam();
    if (c.deniedByPermissions && !permissionsBind(programPath(c.program->name))) {
      GTEST_SKIP() << "root, and the programs cannot be started as nobody";
    }
    writeInputs(*c.program, dir, "refs");
    writeFile(dir / "old", kOld);
    fs::create_directory(dir / "folder");
    writeFile(dir / "secret", c.program->input(1));
    fs::permissions(dir / "secret", fs::perms::none);
    // Another user run as nobody may enter the folder and read all but secret.
    const auto readable = fs::perms::owner_read | fs::perms::owner_write |
                          fs::perms::group_read | fs::perms::others_read;
    fs::permissions(dir, readable | fs::perms::owner_exec | fs::perms::group_exec |
                             fs::perms::others_exec);
    for (const char* name : {"refs", "new.txt", "old"}) {
      if (fs::exists(dir / name)) fs::permissions(dir / name, readable);
    }
    fs::create_directory(dir / "ro");
    writeFile(dir / "ro" / "old", kOld);
    fs::permissions(dir / "ro" / "old", fs::perms::owner_read | fs::perms::group_read |
                                            fs::perms::others_read);
    fs::permissions(dir / "ro", kReadOnlyFolder);
    before = namesIn(dir);
  }

  inline static const std::string kOld = "an older file\r\n";
  TempFolder dir;
  std::set<std::string> before;
};

TEST_P(BatchError, IsOneLineAndTheDosNumberAndChangesNoFile) {
  const ErrorCase& c = GetParam();
  const std::string program = programPath(c.program->name);
  const std::string arguments = operands(c.operands);
  const ProcessResult run = c.deniedByPermissions
                                ? runBoundByPermissions(program, "", dir, arguments)
                                : runProgram(program, "", dir, {}, arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, batchLine(*c.program, c.failedName, c.error));
  EXPECT_EQ(namesIn(dir), before);
  EXPECT_EQ(readFile(dir / "old"), kOld);
  EXPECT_EQ(readFile(dir / "ro" / "old"), kOld);
  EXPECT_EQ(namesIn(dir / "ro"), std::set<std::string>{"old"});
  EXPECT_EQ(readFile(dir / "refs"), c.program->input(3));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BatchError,
    ::testing::Values(
        ErrorCase{"ConverterInputMissing", &kConverter, {"missing", "old"}, 2, "missing", ENOENT},
        ErrorCase{"ConverterInputIsAFolder", &kConverter, {"folder", "old"}, 5, "folder", EISDIR},
        ErrorCase{"ConverterInputUnreadable", &kConverter, {"secret", "old"}, 5, "secret", EACCES,
                  true},
        ErrorCase{"ConverterOutputFolderMissing", &kConverter, {"refs", "nowhere/out"}, 3,
                  "nowhere/out", ENOENT},
        ErrorCase{"ConverterOutputIsAFolder", &kConverter, {"refs", "folder"}, 5, "folder",
                  EISDIR},
        ErrorCase{"ConverterOutputInReadOnlyFolder", &kConverter, {"refs", "ro/out"}, 5, "ro/out",
                  EACCES, true},
        ErrorCase{"ConverterOutputReadOnly", &kConverter, {"refs", "ro/old"}, 5, "ro/old", EACCES,
                  true},
        ErrorCase{"ConverterOutputOnAFullDevice", &kConverter, {"refs", "/dev/full"}, 101,
                  "/dev/full", ENOSPC},
        // "--" ends the options: what follows is a name, however it looks.
        ErrorCase{"ConverterOptionAfterDoubleDashIsAName", &kConverter, {"--", "--help"}, 2,
                  "--help", ENOENT},
        ErrorCase{"ConverterEmptyInputName", &kConverter, {"", "old"}, 2, "''", ENOENT},
        ErrorCase{"FormatterInputMissing", &kFormatter, {"missing", "old"}, 2, "missing", ENOENT},
        ErrorCase{"FormatterInputIsAFolder", &kFormatter, {"folder", "old"}, 5, "folder", EISDIR},
        ErrorCase{"FormatterInputUnreadable", &kFormatter, {"secret", "old"}, 5, "secret", EACCES,
                  true},
        ErrorCase{"FormatterOutputFolderMissing", &kFormatter, {"refs", "nowhere/out"}, 3,
                  "nowhere/out", ENOENT},
        ErrorCase{"FormatterOutputReadOnly", &kFormatter, {"refs", "ro/old"}, 5, "ro/old", EACCES,
                  true},
        ErrorCase{"FormatterEmptyOutputName", &kFormatter, {"refs", ""}, 2, "''", ENOENT},
        ErrorCase{"MergerMainMissing", &kMerger, {"missing", "new.txt", "old"}, 2, "missing",
                  ENOENT},
        // The dialogue's abort: the new references cannot be opened.
        ErrorCase{"MergerNewMissing", &kMerger, {"refs", "missing", "old"}, 2, "missing", ENOENT},
        ErrorCase{"MergerNewIsAFolder", &kMerger, {"refs", "folder", "old"}, 5, "folder", EISDIR},
        ErrorCase{"MergerMainUnreadable", &kMerger, {"secret", "new.txt", "old"}, 5, "secret",
                  EACCES, true},
        ErrorCase{"MergerOutputFolderMissing", &kMerger, {"refs", "new.txt", "nowhere/out"}, 3,
                  "nowhere/out", ENOENT},
        ErrorCase{"MergerOutputInReadOnlyFolder", &kMerger, {"refs", "new.txt", "ro/out"}, 5,
                  "ro/out", EACCES, true},
        ErrorCase{"MergerOutputReadOnly", &kMerger, {"refs", "new.txt", "ro/old"}, 5, "ro/old",
                  EACCES, true},
        ErrorCase{"MergerOutputIsAFolder", &kMerger, {"refs", "new.txt", "folder"}, 5, "folder",
                  EISDIR}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up half way, played by a file size limit far below the
// size of the result: the line names the output, which keeps what it held.
TEST(BatchDiskFullMidway, IsAFailedWriteThatLeavesTheOutputAsItWas) {
  for (const ProgramRun* program : {&kConverter, &kFormatter, &kMerger}) {
    const TempFolder dir(program->name);
    writeInputs(*program, dir, "refs", 6000);
    std::vector<std::string> inputs{"refs"};
    if (isMerger(*program)) inputs.push_back("new.txt");
    ASSERT_EQ(runBatch(*program, with(inputs, "complete"), dir).status, 0);
    ASSERT_GT(readFile(dir / "complete").size(), 256u * 1024);
    writeFile(dir / "out", "an older result\r\n");
    const std::set<std::string> before = namesIn(dir);

    const ProcessResult run = runProgram(programPath(program->name), "", dir, fileSizeLimit(128),
                                         operands(with(inputs, "out")));
    EXPECT_EQ(run.status, 101) << program->name;
    EXPECT_EQ(run.err, batchLine(*program, "out", EFBIG));
    EXPECT_EQ(readFile(dir / "out"), "an older result\r\n") << program->name;
    EXPECT_EQ(namesIn(dir), before) << program->name;
    EXPECT_EQ(readFile(dir / "refs"), program->input(6000));
  }
}

// The reader of a pipeline has gone: the standard output is a name like
// another, with its line and the write error's number.
TEST(BatchStandardOutput, ClosedPipeIsAFailedWrite) {
  for (const ProgramRun* program : {&kConverter, &kFormatter, &kMerger}) {
    const TempFolder dir(program->name);
    writeInputs(*program, dir, "refs");
    const std::string arguments = isMerger(*program) ? "refs new.txt" : "refs";
    const ProcessResult run = runWithClosedOutput(programPath(program->name), "", dir, arguments);
    EXPECT_EQ(run.status, 101) << program->name;
    EXPECT_EQ(run.err, batchLine(*program, "standard output", EPIPE));
  }
}

struct UsageCase {
  const char* name;
  const ProgramRun* program;
  std::string arguments;  // as the shell gets them
  std::string problem;
  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class BatchUsage : public ::testing::TestWithParam<UsageCase> {};

// Refused before any file is opened: the folder holds what it held.
TEST_P(BatchUsage, IsExit64WithTheProblemAndWhereHelpIs) {
  const UsageCase& c = GetParam();
  const TempFolder dir;
  writeInputs(*c.program, dir, "refs");
  const std::set<std::string> before = namesIn(dir);
  const ProcessResult run = runProgram(programPath(c.program->name), "", dir, {}, c.arguments);
  const std::string name = c.program->name;
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            name + ": " + c.problem + "\nTry '" + name + " --help' for more information.\n");
  EXPECT_EQ(namesIn(dir), before);
  EXPECT_EQ(readFile(dir / "refs"), c.program->input(3));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BatchUsage,
    ::testing::Values(
        UsageCase{"ConverterAbbreviationWithAnArgument", &kConverter, "refs refs --he=x",
                  "option '--help' doesn't allow an argument"},
        UsageCase{"FormatterUnknownOptionAfterTheOperands", &kFormatter, "refs refs --refs",
                  "unrecognized option '--refs'"},
        UsageCase{"FormatterExtraOperand", &kFormatter, "refs out refs",
                  "extra operand 'refs'"},
        UsageCase{"MergerMissingOperand", &kMerger, "refs", "missing operand after 'refs'"},
        UsageCase{"MergerBothInputsStandardInput", &kMerger, "- - refs",
                  "the standard input can be only one of the inputs"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::testing
