#pragma once
// The three programs as the fault and file-safety tests drive them: a good
// input of each program's kind, the typed answers that name an input and an
// output, the one line a batch run fails with, and ways to run a program
// under a shell limit or without the privileges of root.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/process.h"

namespace bib::testing {

struct ProgramRun {
  const char* name;  // the binary: quendral, dralquen or quenjoin
  // A good input file of this program's kind, `copies` times as long.
  std::string (*input)(int copies);
  // The typed answers that name the input and the output and let the run go
  // on. The merger reads its new references from "new.txt", which
  // writeInputs() puts beside the input.
  std::string (*answers)(const std::string& input, const std::string& output);
};

// A test's parameter shows as the program's name.
inline void PrintTo(const ProgramRun* run, std::ostream* os) { *os << run->name; }

inline std::string bibliographyInput(int copies) {
  std::string text = "Bibliography on memory\r\n";
  for (int k = 0; k < copies; ++k) {
    const std::string n = std::to_string(k);
    text +=
        "Bartlett, F.C. (1932). Remembering " + n + ". Cambridge: Cambridge University Press.\r\n";
    text += "Kintsch, W. (1978). Toward a model " + n + ". Psychological Review, 85, 363-394.\r\n";
    text += "M\x81ller, K. (1987). Erz\x84hlen " + n +
            ". In E. G\x81lich (Eds.). Narrative Analyse. (pp. 12-34). T\x81"
            "bingen: Narr.\r\n";
    text += "Minutes of the reading group, spring term " + n + ". <private copy>\r\n";
  }
  return text;
}

inline std::string recordInput(int copies) {
  std::string text;
  for (int k = 0; k < copies; ++k) {
    const std::string n = std::to_string(k);
    text += "AU:Bartlett, F.C.\xFA\r\nBT:Remembering " + n +
            "\xFA\r\nPL:Cambridge\xFA\r\nPR:University Press\xFA\r\nYR:1932\xFA\r\n\xAEPG\xAF\r\n";
    text += "AU:Jones, K.\xFA\r\nST:Vowel length " + n +
            "\xFA\r\nJR:Journal of "
            "Phonetics\xFA\r\nYR:1988\xFA\r\nV#:16\xFA\r\nPG:1-9\xFA\r\n\xAEPG\xAF\r\n";
  }
  return text;
}

inline std::string mainBibliographyInput(int copies) {
  std::string text = "\r\n";
  for (int k = 0; k < copies; ++k) {
    text += "Adams, A. (1980). Entry " + std::to_string(100000 + k) + " of the main file.\r\n\r\n";
  }
  return text;
}

inline const std::string kNewReferences =
    "\r\nAdams, A. (1980). Entry 100001 from the new file.\r\n\r\nZeller, Z. (1990). Last.\r\n";

inline const ProgramRun kConverter{
    "quendral", bibliographyInput,
    [](const std::string& in, const std::string& out) { return in + "\n" + out + "\n"; }};
inline const ProgramRun kFormatter{
    "dralquen", recordInput,
    [](const std::string& in, const std::string& out) { return in + "\n" + out + "\n"; }};
inline const ProgramRun kMerger{"quenjoin", mainBibliographyInput,
                                [](const std::string& in, const std::string& out) {
                                  return in + "\nnew.txt\n" + out + "\nY\n";
                                }};

// The one line a batch run ends with when `name` fails with `error`.
inline std::string batchLine(const ProgramRun& program, const std::string& name, int error) {
  return std::string(program.name) + ": " + name + ": " + std::strerror(error) + "\n";
}

// The two ways to name the files: typed at the dialogue, or as operands.
enum class Form { dialogue, batch };

inline const char* formName(Form form) { return form == Form::dialogue ? "Dialogue" : "Batch"; }
inline void PrintTo(Form form, std::ostream* os) { *os << formName(form); }

// Puts the program's input under `name` in `dir`, and the merger's new
// references beside it.
inline void writeInputs(const ProgramRun& program, const std::filesystem::path& dir,
                        const std::string& name, int copies = 3) {
  writeFile(dir / name, program.input(copies));
  if (std::string_view(program.name) == kMerger.name) writeFile(dir / "new.txt", kNewReferences);
}

// A folder its user may enter and read, but not write to.
inline constexpr std::filesystem::perms kReadOnlyFolder =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
    std::filesystem::perms::others_read | std::filesystem::perms::others_exec;

inline std::set<std::string> namesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A write past the file size limit fails with EFBIG, as on a full disk, once
// the shell has set the signal that would end the program to be ignored.
inline std::string fileSizeLimit(int blocks) {
  return "trap '' XFSZ && ulimit -f " + std::to_string(blocks);
}

// Root reads and writes whatever the permissions say; as root the program
// runs as the user nobody, whom they do bind.
inline constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";

// True when permissions bind the programs in these tests: not root, or root
// that can start them as nobody.
inline bool permissionsBind(const std::string& program) {
  if (::geteuid() != 0) return true;
  const std::string probe = std::string(kAsNobody) + " test -x '" + program + "' 2>/dev/null";
  return std::system(probe.c_str()) == 0;
}

// Runs `program` as runProgram does, started through `launcher`, a command
// that sets something up and then runs the program ("prlimit --nofile=4").
// The shell opens the screen files before the launcher runs, so a limit or a
// user set there binds the program alone, and it closes the low descriptors
// a test runner may have left open, so the program starts with its three.
// `arguments` as for runProgram.
inline ProcessResult runLaunched(const std::string& launcher, const std::string& program,
                                 const std::string& answers, const std::filesystem::path& dir,
                                 const std::string& arguments = {}) {
  writeFile(dir / ".stdin", answers);
  const std::string command = "cd '" + dir.string() + "' && " + launcher + " '" + program + "' " +
                              arguments +
                              " < .stdin > .stdout 2> .stderr 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-";
  const int raw = std::system(command.c_str());
  ProcessResult result;
  if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  result.out = readFile(dir / ".stdout");
  result.err = readFile(dir / ".stderr");
  for (const char* name : {".stdin", ".stdout", ".stderr"}) std::filesystem::remove(dir / name);
  return result;
}

// Runs `program` as nobody when the tests run as root, else as it is.
inline ProcessResult runBoundByPermissions(const std::string& program, const std::string& answers,
                                           const std::filesystem::path& dir,
                                           const std::string& arguments = {}) {
  if (::geteuid() != 0) return runProgram(program, answers, dir, {}, arguments);
  return runLaunched(kAsNobody, program, answers, dir, arguments);
}

}  // namespace bib::testing
