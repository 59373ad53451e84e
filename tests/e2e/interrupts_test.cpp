// Interrupts sent to the built programs while they write a new file beside
// the output's name: an output that names an input, an existing file of
// another name, a name no file has. The new file must go, an old file stay
// whole, and the program end by the signal; a signal ignored at the start
// stays ignored. The inputs are tens of MB, so the signal reaches a run
// still writing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/e2e/background_run.h"
#include "tests/e2e/program_runs.h"
#include "tests/e2e/terminal_session.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// What the output's name holds before the run.
enum class Before { input, olderFile, nothing };

// What is replaced: `target`, named by the operands (and the answers).
struct Replacement {
  const char* name;
  const ProgramRun* program;
  std::vector<std::string> names;  // the inputs and the output
  std::string target;
  int copies;  // of the program's input, about 30 MB
  Before before;
  friend void PrintTo(const Replacement& c, std::ostream* os) { *os << c.name; }
};

const Replacement kReplacements[] = {
    {"ConverterSameFile", &kConverter, {"refs", "refs"}, "refs", 100000, Before::input},
    {"FormatterSameFile", &kFormatter, {"refs", "refs"}, "refs", 150000, Before::input},
    {"MergerSameFile", &kMerger, {"refs", "new.txt", "refs"}, "refs", 600000, Before::input},
    {"MergerExistingOutput", &kMerger, {"refs", "new.txt", "merged"}, "merged", 600000,
     Before::olderFile},
    {"ConverterExistingOutput", &kConverter, {"refs", "out"}, "out", 100000, Before::olderFile},
    {"FormatterExistingOutput", &kFormatter, {"refs", "out"}, "out", 150000, Before::olderFile},
};

// A name no file has: the interrupted run leaves no file under it.
const Replacement kNewOutputs[] = {
    {"ConverterNewOutput", &kConverter, {"refs", "out"}, "out", 100000, Before::nothing},
    {"FormatterNewOutput", &kFormatter, {"refs", "out"}, "out", 150000, Before::nothing},
    {"MergerNewOutput", &kMerger, {"refs", "new.txt", "out"}, "out", 600000, Before::nothing},
};

const std::string kOlderFile = "An older file\r\n\r\n";

std::string typed(const Replacement& c) {
  std::string text;
  for (const std::string& name : c.names) text += name + "\n";
  return c.program == &kMerger ? text + "Y\n" : text;
}

// The new file made beside `target`: its name and six more characters.
bool isNewFileBeside(const std::string& name, const std::string& target) {
  return name.size() == target.size() + 7 && name.starts_with(target + ".");
}

bool newFileExists(const fs::path& dir, const std::string& target) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (isNewFileBeside(entry.path().filename().string(), target)) return true;
  }
  return false;
}

// Waits, while `running` says so, until the new file is there.
template <typename Running>
bool waitForNewFile(const fs::path& dir, const std::string& target, Running running) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!newFileExists(dir, target)) {
    if (!running() || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string signalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "Sigint";
    case SIGTERM:
      return "Sigterm";
    default:
      return "Sighup";
  }
}

// A folder with the large input "refs", the merger's "new.txt" and, for an
// existing output, an older file under its name.
class InterruptFixture {
 protected:
  void prepare(const Replacement& c) {
    writeInputs(*c.program, dir, "refs", c.copies);
    if (c.before == Before::olderFile) writeFile(dir / c.target, kOlderFile);
    if (c.before != Before::nothing) old = readFile(dir / c.target);
    before = namesIn(dir);
  }

  // The names of the folder are those before the run: a new name is left
  // without a file.
  void expectOldFileWholeAndNoNewFile(const Replacement& c) {
    EXPECT_EQ(namesIn(dir), before);
    if (c.before != Before::nothing) {
      EXPECT_TRUE(readFile(dir / c.target) == old) << c.target << " is not what it was";
    }
  }

  TempFolder dir;
  std::string old;
  std::set<std::string> before;
};

using InterruptCase = std::tuple<Replacement, Form, int>;

class Interrupt : public ::testing::TestWithParam<InterruptCase>, protected InterruptFixture {
 protected:
  void SetUp() override { prepare(std::get<0>(GetParam())); }
};

// The run is stopped once the new file is there, so the signal falls while
// it is still writing, whatever the machine's speed.
TEST_P(Interrupt, RemovesTheNewFileKeepsTheOldAndEndsByTheSignal) {
  const auto& [c, form, signal] = GetParam();
  const bool batch = form == Form::batch;
  BackgroundRun run(programPath(c.program->name), batch ? c.names : std::vector<std::string>{},
                    dir, batch ? "" : typed(c));
  ASSERT_TRUE(waitForNewFile(dir, c.target, [&] { return run.running(); }))
      << "no new file beside " << c.target;
  ASSERT_TRUE(run.stop());
  ASSERT_TRUE(newFileExists(dir, c.target)) << "the run was done before the signal";
  run.send(signal);
  const std::optional<int> status = run.wait();
  ASSERT_TRUE(status.has_value()) << "still running";
  EXPECT_TRUE(WIFSIGNALED(*status)) << "ended with " << WEXITSTATUS(*status);
  if (WIFSIGNALED(*status)) {
    EXPECT_EQ(WTERMSIG(*status), signal) << ::strsignal(WTERMSIG(*status));
  }
  expectOldFileWholeAndNoNewFile(c);
}

std::string interruptCaseName(const ::testing::TestParamInfo<InterruptCase>& info) {
  return std::string(std::get<0>(info.param).name) + formName(std::get<1>(info.param)) +
         signalName(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Replacements, Interrupt,
                         ::testing::Combine(::testing::ValuesIn(kReplacements),
                                            ::testing::Values(Form::batch, Form::dialogue),
                                            ::testing::Values(SIGINT, SIGTERM, SIGHUP)),
                         interruptCaseName);

// The three signals share one way out, which the replacements above show
// each; a new name is shown with two of them.
INSTANTIATE_TEST_SUITE_P(NewOutputs, Interrupt,
                         ::testing::Combine(::testing::ValuesIn(kNewOutputs),
                                            ::testing::Values(Form::batch, Form::dialogue),
                                            ::testing::Values(SIGINT, SIGTERM)),
                         interruptCaseName);

struct IgnoredCase {
  Replacement replacement;
  int signal;
  friend void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.replacement.name; }
};

class IgnoredInterrupt : public ::testing::TestWithParam<IgnoredCase>,
                         protected InterruptFixture {
 protected:
  void SetUp() override { prepare(GetParam().replacement); }
};

// Started with the signal ignored, as under nohup, the run takes no notice
// of it and replaces the file with the complete result.
TEST_P(IgnoredInterrupt, StaysIgnoredAndTheRunCompletes) {
  const Replacement& c = GetParam().replacement;
  std::vector<std::string> toExpected = c.names;
  toExpected.back() = "expected";
  std::string arguments;
  for (const std::string& name : toExpected) arguments += shellQuoted(name) + " ";
  ASSERT_EQ(runProgram(programPath(c.program->name), "", dir, {}, arguments).status, 0);
  before.insert("expected");

  BackgroundRun run(programPath(c.program->name), c.names, dir, "", {GetParam().signal});
  ASSERT_TRUE(waitForNewFile(dir, c.target, [&] { return run.running(); }));
  ASSERT_TRUE(run.stop());
  run.send(GetParam().signal);
  const std::optional<int> status = run.wait();
  ASSERT_TRUE(status.has_value()) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(namesIn(dir), before);
  EXPECT_TRUE(readFile(dir / c.target) == readFile(dir / "expected"));
}

INSTANTIATE_TEST_SUITE_P(Replacements, IgnoredInterrupt,
                         ::testing::Values(IgnoredCase{kReplacements[0], SIGHUP},
                                           IgnoredCase{kReplacements[1], SIGINT},
                                           IgnoredCase{kReplacements[3], SIGTERM}),
                         [](const auto& info) {
                           return std::string(info.param.replacement.name) +
                                  signalName(info.param.signal);
                         });

struct TerminalCase {
  Replacement replacement;
  std::vector<std::string> prompts;  // each answered by the next name, then Y
  friend void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.replacement.name; }
};

class CtrlC : public ::testing::TestWithParam<TerminalCase>, protected InterruptFixture {
 protected:
  void SetUp() override { prepare(GetParam().replacement); }
  const char* name() const { return GetParam().replacement.name; }
};

// Ctrl-C typed at the terminal, which sends SIGINT to the program. The
// screen is not read meanwhile, so the run soon waits on it, still writing.
TEST_P(CtrlC, AtTheTerminalRemovesTheNewFileAndKeepsTheOld) {
  const TerminalCase& t = GetParam();
  const Replacement& c = t.replacement;
  TerminalSession session(programPath(c.program->name), dir);
  for (std::size_t k = 0; k < t.prompts.size(); ++k) {
    ASSERT_TRUE(session.waitFor(t.prompts[k])) << session.screen();
    session.type((k < c.names.size() ? c.names[k] : std::string("Y")) + "\r");
  }
  ASSERT_TRUE(waitForNewFile(dir, c.target, [] { return true; }));
  session.type("\x03");
  EXPECT_EQ(session.finish(std::chrono::seconds(60)), 128 + SIGINT);
  expectOldFileWholeAndNoNewFile(c);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, CtrlC,
    ::testing::Values(TerminalCase{kReplacements[0],
                                   {"Name of file you want to translate into IBID-file: ",
                                    "Name of new IBID-file you want to create: "}},
                      TerminalCase{kReplacements[1],
                                   {"Name of IBID-format file you want to translate: ",
                                    "Name of new (Nota-Bene) file you want to create: "}},
                      TerminalCase{kReplacements[3],
                                   {"Filename of your MAIN bibliography: ",
                                    "File with NEW bibliographical references: ",
                                    "Filename of new (merged) bibliography: ", "Y/N"}},
                      TerminalCase{kReplacements[4],
                                   {"Name of file you want to translate into IBID-file: ",
                                    "Name of new IBID-file you want to create: "}},
                      TerminalCase{kNewOutputs[1],
                                   {"Name of IBID-format file you want to translate: ",
                                    "Name of new (Nota-Bene) file you want to create: "}}),
    [](const auto& info) { return std::string(info.param.replacement.name); });

}  // namespace
}  // namespace bib::testing
