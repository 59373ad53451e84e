// --help, --version and refused command lines, asked of the built programs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* version;
  friend void PrintTo(const Program& program, std::ostream* os) { *os << program.name; }
};

// GoogleTest builds a new fixture for each test, so every test starts in a temporary folder of its
// own. Several runs within one test share that folder, and each overwrites the captured output of
// the one before.
class ProgramArguments : public ::testing::TestWithParam<Program> {
 protected:
  // The program started with one argument (already quoted for the shell)
  // and its standard output sent to `output`.
  ProcessResult run(const std::string& argument, const std::string& output = ".stdout") {
    // The program starts only if the change of folder succeeds. With /dev/null as its input, a
    // program that asks a question meets the end of input instead of waiting for an answer.
    const std::string command = "cd '" + dir.path().string() + "' && '" + programPath(GetParam().name) +
                                "' " + argument + " < /dev/null > " + output + " 2> .stderr";
    const int raw = std::system(command.c_str());
    ProcessResult result;
    // std::system gives a wait status, not an exit code. -1 marks a shell that did not exit
    // normally and cannot be mistaken for an exit code, which lies between 0 and 255.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // This holds the program's output only if `output` was left at its default; the full-device
    // test therefore looks at the status alone.
    result.out = readFile(dir / ".stdout");
    result.err = readFile(dir / ".stderr");
    return result;
  }
  TempFolder dir;
};

TEST_P(ProgramArguments, HelpTellsWhatItAsksAndWhereTheManualIs) {
  const ProcessResult result = run("--help");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with(std::string("Usage: ") + GetParam().name + " [OPTION]..."));
  EXPECT_NE(result.out.find("a batch run"), std::string::npos);
  EXPECT_NE(result.out.find("asks at the console"), std::string::npos);
  EXPECT_NE(result.out.find(std::string("Manual: man ") + GetParam().name + "\n"),
            std::string::npos);
  EXPECT_EQ(result.err, "");
}

TEST_P(ProgramArguments, VersionIsOneLine) {
  const ProcessResult result = run("--version");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(GetParam().name) + " " + GetParam().version + "\n");
}

TEST_P(ProgramArguments, CommandLinesNotTakenAreRefusedWithoutTouchingAFile) {
  const std::string name = GetParam().name;
  const std::string tryHelp = "Try '" + name + " --help' for more information.\n";
  const struct {
    std::string arguments;
    std::string problem;
  } refused[] = {
      {"--quiet a b", "unrecognized option '--quiet'"},
      {"a b -q", "invalid option -- 'q'"},
      {"a b c d", name == "quenjoin" ? "extra operand 'd'" : "extra operand 'c'"},
  };
  for (const auto& r : refused) {
    const ProcessResult result = run(r.arguments);
    EXPECT_EQ(result.status, 64) << r.arguments;
    EXPECT_EQ(result.out, "") << r.arguments;
    EXPECT_EQ(result.err, name + ": " + r.problem + "\n" + tryHelp) << r.arguments;
  }
  // The two capture files come from the shell's redirections, not from the program, and have to go
  // before the folder can be expected to be empty.
  fs::remove(dir / ".stdout");
  fs::remove(dir / ".stderr");
  EXPECT_TRUE(fs::is_empty(dir));
}

// On Linux every write to /dev/full fails for lack of space, so the program has to notice the
// failure and must not end with 0.
TEST_P(ProgramArguments, HelpOnAFullDeviceIsAFailedWrite) {
  EXPECT_EQ(run("--help", "/dev/full").status, 101);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramArguments,
                         ::testing::Values(Program{"quendral", "2.0"}, Program{"dralquen", "2.0"},
                                           Program{"quenjoin", "1.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::testing
