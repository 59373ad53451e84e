// Every output that is a file is written beside its name and replaces it
// only when the run has succeeded. A run that fails on the way leaves an
// existing output byte for byte as it was and a new name without a file; a
// run that succeeds replaces the file whole, keeps its mode (and its owner,
// where the run may give it) and writes through symbolic links to the file
// they lead to, which they go on naming. Devices and pipes are written as
// they are. Interrupts, a full disk and a read-only folder have tests of
// their own (interrupts_test.cpp, faults_test.cpp, readonly_folder_test.cpp).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Longer than some results, so that a result written over it in place
// would show its end.
const std::string kOlderFile = std::string(200000, 'o') + "\r\nAn older file\r\n";

bool isMerger(const ProgramRun& program) { return std::string(program.name) == kMerger.name; }

// The Linux form of a test input: UTF-8 and LF line ends. Only the code
// page bytes that the inputs hold are needed.
std::string linuxForm(const std::string& dos) {
  std::string text;
  for (const char c : dos) {
    switch (static_cast<unsigned char>(c)) {
      case '\r':
        break;
      case 0x81:
        text += "\xC3\xBC";  // u with diaeresis
        break;
      case 0x84:
        text += "\xC3\xA4";  // a with diaeresis
        break;
      case 0xFA:
        text += "\xC2\xB7";  // the field end mark
        break;
      case 0xAE:
        text += "\xC2\xAB";
        break;
      case 0xAF:
        text += "\xC2\xBB";
        break;
      default:
        text += c;
    }
  }
  return text;
}

// The inputs a run names: the program's input "refs" and the merger's
// "new.txt", which its dialogue asks for by that name.
std::vector<std::string> inputNames(const ProgramRun& program) {
  if (isMerger(program)) return {"refs", "new.txt"};
  return {"refs"};
}

// Runs `program` on `inputs` into `output`, in the given form, with
// `options` before the operands (alone, for the dialogue) and a shell
// `prelude`.
ProcessResult runTo(const ProgramRun& program, Form form, const std::string& options,
                    const std::vector<std::string>& inputs, const std::string& output,
                    const fs::path& dir, const std::string& prelude = {}) {
  if (form == Form::dialogue) {
    std::string typed;
    for (const std::string& name : inputs) typed += name + "\n";
    typed += output + "\n";
    if (isMerger(program)) typed += "Y\n";
    return runProgram(programPath(program.name), typed, dir, prelude, options);
  }
  std::string arguments = options;
  for (const std::string& name : inputs) arguments += " " + shellQuoted(name);
  arguments += " " + shellQuoted(output);
  return runProgram(programPath(program.name), "", dir, prelude, arguments);
}

mode_t modeOf(const fs::path& path) {
  struct stat st{};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

enum class Failure { badUtf8, readError };

const char* failureName(Failure failure) {
  return failure == Failure::badUtf8 ? "BadUtf8" : "ReadError";
}
void PrintTo(Failure failure, std::ostream* os) { *os << failureName(failure); }

using FailureCase = std::tuple<const ProgramRun*, Form, Failure>;

// A file /proc/self/mem reads from the program itself at offset 0, where
// nothing is mapped: the first read fails with EIO.
constexpr const char* kUnreadable = "/proc/self/mem";

bool readsFail(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char byte = 0;
  const bool failed = ::read(fd, &byte, 1) < 0 && errno == EIO;
  ::close(fd);
  return failed;
}

class FailedRun : public ::testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override {
    if (failure() == Failure::readError && !readsFail(kUnreadable)) {
      GTEST_SKIP() << kUnreadable << " gives no read error here";
    }
  }

  const ProgramRun& program() const { return *std::get<0>(GetParam()); }
  Form form() const { return std::get<1>(GetParam()); }
  Failure failure() const { return std::get<2>(GetParam()); }

  // UTF-8 inputs long enough that much of the result has reached the new
  // file when a byte that is not UTF-8 at the end of "refs" stops the run.
  std::vector<std::string> writeBadUtf8Inputs() {
    const std::string bad = "Zz\xDF";
    if (&program() == &kConverter) {
      writeFile(dir / "refs", linuxForm(bibliographyInput(2000)) + bad + ", Z. (1999). Z.\n");
    } else if (&program() == &kFormatter) {
      writeFile(dir / "refs", linuxForm(recordInput(2000)) + "AU:" + bad + "\xC2\xB7\n");
    } else {
      writeFile(dir / "refs", linuxForm(mainBibliographyInput(20000)) + bad + ", Z. (1999).\n");
      writeFile(dir / "new.txt", linuxForm(kNewReferences));
    }
    return inputNames(program());
  }

  // The program's first input cannot be read; the merger's new file can.
  std::vector<std::string> writeUnreadableInputs() {
    writeInputs(program(), dir, "refs");
    fs::remove(dir / "refs");
    std::vector<std::string> names = inputNames(program());
    names.front() = kUnreadable;
    return names;
  }

  void expectFailure(const ProcessResult& run) {
    const std::string name = program().name;
    if (failure() == Failure::badUtf8) {
      EXPECT_EQ(run.status, 65) << name;
      EXPECT_TRUE(run.err.starts_with(name + ": refs: line ")) << run.err;
    } else if (form() == Form::batch) {
      EXPECT_EQ(run.status, 100) << name;
      EXPECT_EQ(run.err, batchLine(program(), kUnreadable, EIO));
    } else {
      EXPECT_EQ(run.status, 100) << name;
      EXPECT_TRUE(run.out.ends_with("Runtime error 100 at 0000:0003.\r\n")) << run.out;
    }
  }

  TempFolder dir;
};

TEST_P(FailedRun, LeavesAnExistingOutputAsItWasAndANewNameWithoutAFile) {
  const std::vector<std::string> inputs =
      failure() == Failure::badUtf8 ? writeBadUtf8Inputs() : writeUnreadableInputs();
  writeFile(dir / "out", kOlderFile);
  const std::set<std::string> before = namesIn(dir);
  for (const char* output : {"out", "new"}) {
    expectFailure(runTo(program(), form(), "--utf8", inputs, output, dir));
    EXPECT_TRUE(readFile(dir / "out") == kOlderFile) << output;
    EXPECT_EQ(namesIn(dir), before) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedRun,
    ::testing::Combine(::testing::Values(&kConverter, &kFormatter, &kMerger),
                       ::testing::Values(Form::batch, Form::dialogue),
                       ::testing::Values(Failure::badUtf8, Failure::readError)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param)->name) + formName(std::get<1>(info.param)) +
             failureName(std::get<2>(info.param));
    });

struct SuccessCase {
  const char* name;
  const ProgramRun* program;
  Form form;
  std::string options;
  bool utf8;  // the options read and write UTF-8
  friend void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }
};

class SuccessfulRun : public ::testing::TestWithParam<SuccessCase> {
 protected:
  void SetUp() override {
    const SuccessCase& c = GetParam();
    writeInputs(*c.program, dir, "refs", 300);
    if (c.utf8) {
      for (const std::string& name : inputNames(*c.program)) {
        writeFile(dir / name, linuxForm(readFile(dir / name)));
      }
    }
  }
  TempFolder dir;
};

// A new name gets the mode any new file gets under the umask; an existing
// file keeps its own, and nothing of what it held.
TEST_P(SuccessfulRun, ReplacesTheFileWholeAndKeepsItsMode) {
  const SuccessCase& c = GetParam();
  const std::vector<std::string> inputs = inputNames(*c.program);
  ASSERT_EQ(runTo(*c.program, c.form, c.options, inputs, "new", dir, "umask 027").status, 0);
  const std::string result = readFile(dir / "new");
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(modeOf(dir / "new"), 0640u);

  writeFile(dir / "out", kOlderFile);
  fs::permissions(dir / "out", static_cast<fs::perms>(0604));
  const std::set<std::string> before = namesIn(dir);
  const ProcessResult run = runTo(*c.program, c.form, c.options, inputs, "out", dir, "umask 077");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(readFile(dir / "out") == result);
  EXPECT_EQ(modeOf(dir / "out"), 0604u);
  EXPECT_EQ(namesIn(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SuccessfulRun,
    ::testing::Values(
        SuccessCase{"ConverterDialogue", &kConverter, Form::dialogue, "", false},
        SuccessCase{"ConverterDialogueUtf8", &kConverter, Form::dialogue, "--utf8", true},
        SuccessCase{"ConverterBatch", &kConverter, Form::batch, "", false},
        SuccessCase{"ConverterBatchExport", &kConverter, Form::batch, "--to=bibtex", false},
        SuccessCase{"FormatterDialogue", &kFormatter, Form::dialogue, "", false},
        SuccessCase{"FormatterDialogueExport", &kFormatter, Form::dialogue, "--to=ris", false},
        SuccessCase{"FormatterBatchUtf8", &kFormatter, Form::batch, "-u", true},
        SuccessCase{"MergerDialogue", &kMerger, Form::dialogue, "", false},
        SuccessCase{"MergerBatch", &kMerger, Form::batch, "", false},
        SuccessCase{"MergerBatchUtf8", &kMerger, Form::batch, "-u", true}),
    [](const auto& info) { return std::string(info.param.name); });

const ProgramRun* const kPrograms[] = {&kConverter, &kFormatter, &kMerger};

// Each program's result on its input "refs", made in a folder of its own.
std::string resultOf(const ProgramRun& program) {
  const TempFolder dir(std::string("result-") + program.name);
  writeInputs(program, dir, "refs");
  EXPECT_EQ(runTo(program, Form::batch, "", inputNames(program), "out", dir).status, 0);
  return readFile(dir / "out");
}

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // each link and what it holds
  std::string output;                                       // the name given
  std::string file;                                         // where the result lands
  bool fileExists;
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class SymbolicLink : public ::testing::TestWithParam<LinkCase> {};

// The folders "data" and "store" hold the files; the links stay links,
// holding what they held, and no folder gets a name of its own.
TEST_P(SymbolicLink, LeadsToTheFileItNamesAndStays) {
  const LinkCase& c = GetParam();
  for (const ProgramRun* program : kPrograms) {
    const TempFolder dir(program->name);
    writeInputs(*program, dir, "refs");
    fs::create_directory(dir / "data");
    fs::create_directory(dir / "store");
    if (c.fileExists) {
      writeFile(dir / c.file, kOlderFile);
      fs::permissions(dir / c.file, static_cast<fs::perms>(0600));
    }
    std::vector<std::string> held;
    for (const auto& [link, to] : c.links) {
      held.push_back(to.starts_with("/") ? (dir / to.substr(1)).string() : to);
      fs::create_symlink(held.back(), dir / link);
    }
    std::set<std::string> names[3] = {namesIn(dir), namesIn(dir / "data"), namesIn(dir / "store")};
    names[c.file.starts_with("data/") ? 1 : 2].insert(fs::path(c.file).filename().string());

    const ProcessResult run = runTo(*program, Form::batch, "", inputNames(*program), c.output, dir);
    EXPECT_EQ(run.status, 0) << program->name << ": " << run.err;
    EXPECT_TRUE(readFile(dir / c.file) == resultOf(*program)) << program->name;
    if (c.fileExists) {
      EXPECT_EQ(modeOf(dir / c.file), 0600u);
    }
    for (std::size_t k = 0; k < c.links.size(); ++k) {
      const fs::path link = dir / c.links[k].first;
      ASSERT_TRUE(fs::is_symlink(link)) << link;
      EXPECT_EQ(fs::read_symlink(link).string(), held[k]) << link;
    }
    EXPECT_EQ(namesIn(dir), names[0]) << program->name;
    EXPECT_EQ(namesIn(dir / "data"), names[1]) << program->name;
    EXPECT_EQ(namesIn(dir / "store"), names[2]) << program->name;
  }
}

// A link's path is read from the link's own folder; a leading "/" in
// `links` stands for the test's folder, so that the link holds an absolute
// path.
INSTANTIATE_TEST_SUITE_P(
    Links, SymbolicLink,
    ::testing::Values(
        LinkCase{"ToAFile", {{"link", "data/out"}}, "link", "data/out", true},
        LinkCase{"ToALinkToAFile", {{"first", "link"}, {"link", "data/out"}}, "first", "data/out",
                 true},
        LinkCase{"FromAnotherFolder", {{"data/link", "../store/out"}}, "data/link", "store/out",
                 true},
        LinkCase{"Absolute", {{"link", "/store/out"}}, "link", "store/out", true},
        LinkCase{"ToNoFileYet", {{"link", "data/out"}}, "link", "data/out", false},
        LinkCase{"ThroughAFolderToNoFileYet", {{"data/link", "../store/out"}}, "data/link",
                 "store/out", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Root may give the new file the old one's owner and group, and does.
TEST(ReplacedOutput, KeepsTheOwnerAndGroupWhereTheRunMayGiveThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  for (const ProgramRun* program : kPrograms) {
    const TempFolder dir(program->name);
    writeInputs(*program, dir, "refs");
    writeFile(dir / "out", kOlderFile);
    ASSERT_EQ(::chown((dir / "out").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod((dir / "out").c_str(), 02640), 0);
    ASSERT_EQ(runTo(*program, Form::batch, "", inputNames(*program), "out", dir).status, 0);
    struct stat st{};
    ASSERT_EQ(::stat((dir / "out").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u) << program->name;
    EXPECT_EQ(st.st_gid, 65534u) << program->name;
    EXPECT_EQ(st.st_mode & 07777, 02640u) << program->name;
    EXPECT_TRUE(readFile(dir / "out") == resultOf(*program));
  }
}

// A name as long as a folder takes leaves no room for the new file's six
// letters beside it: the new file's name is cut, and the result still
// lands under the long name.
TEST(ReplacedOutput, ANameAsLongAsAFolderTakesIsReplacedToo) {
  const std::string longest(NAME_MAX, 'n');
  for (const bool exists : {false, true}) {
    const TempFolder dir(exists ? "existing" : "new");
    writeInputs(kConverter, dir, "refs");
    if (exists) writeFile(dir / longest, kOlderFile);
    ASSERT_EQ(runTo(kConverter, Form::batch, "", {"refs"}, longest, dir).status, 0);
    EXPECT_TRUE(readFile(dir / longest) == resultOf(kConverter));
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"refs", longest}));
  }
}

struct NonRegularCase {
  const char* name;
  std::string output;  // the name given
  std::string link;    // a link of that name to it, when not empty
  friend void PrintTo(const NonRegularCase& c, std::ostream* os) { *os << c.name; }
};

class NonRegularOutput : public ::testing::TestWithParam<NonRegularCase> {};

// A device is written as it is: it stays the device, and no new file is
// made beside it or beside a link to it.
TEST_P(NonRegularOutput, IsWrittenAsItIs) {
  const NonRegularCase& c = GetParam();
  const auto devicesBefore = namesIn("/dev");
  for (const ProgramRun* program : kPrograms) {
    for (const Form form : {Form::batch, Form::dialogue}) {
      const TempFolder dir(program->name);
      writeInputs(*program, dir, "refs");
      if (!c.link.empty()) fs::create_symlink(c.output, dir / c.link);
      const std::set<std::string> before = namesIn(dir);
      const std::string given = c.link.empty() ? c.output : c.link;
      const ProcessResult run = runTo(*program, form, "", inputNames(*program), given, dir);
      EXPECT_EQ(run.status, 0) << program->name << formName(form) << ": " << run.err;
      EXPECT_TRUE(fs::is_character_file(c.output));
      if (!c.link.empty()) {
        EXPECT_TRUE(fs::is_symlink(dir / c.link));
      }
      EXPECT_EQ(namesIn(dir), before);
    }
  }
  for (const std::string& name : namesIn("/dev")) {
    EXPECT_TRUE(devicesBefore.contains(name) || !name.starts_with("null.")) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, NonRegularOutput,
                         ::testing::Values(NonRegularCase{"DevNull", "/dev/null", ""},
                                           NonRegularCase{"LinkToDevNull", "/dev/null", "sink"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A named pipe is written as it is: its reader gets the result as it
// comes, and the pipe stays a pipe.
TEST(NamedPipeOutput, IsWrittenAsItIs) {
  for (const ProgramRun* program : kPrograms) {
    const TempFolder dir(program->name);
    writeInputs(*program, dir, "refs");
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::set<std::string> before = namesIn(dir);
    std::string got;
    std::thread reader([&] { got = readFile(pipe); });
    const ProcessResult run = runTo(*program, Form::batch, "", inputNames(*program), "pipe", dir);
    // Should the run never open the pipe, a writer opened here ends the
    // reader's wait; after a run that did, no reader is left to open for.
    const int unblock = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (unblock >= 0) ::close(unblock);
    reader.join();
    EXPECT_EQ(run.status, 0) << program->name << ": " << run.err;
    EXPECT_TRUE(got == resultOf(*program)) << program->name;
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(namesIn(dir), before);
  }
}

}  // namespace
}  // namespace bib::testing
