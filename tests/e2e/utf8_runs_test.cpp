// The built programs on Linux text files, against the system's own iconv:
// with --utf8 each writes the UTF-8 of what it writes for the DOS file, in
// the batch form and in the dialogue; bad bytes end a run with status 65
// and change no file; a DOS file with LF line ends is warned of.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/program_runs.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {

namespace fs = std::filesystem;

// A shell command run in `dir`, its standard input from `input`.
ProcessResult runCommand(const fs::path& dir, const std::string& command,
                         const std::string& input = {}) {
  writeFile(dir / ".stdin", input);
  const std::string line = "cd '" + dir.string() + "' && (" + command +
                           ") < .stdin > .stdout 2> .stderr";
  const int raw = std::system(line.c_str());
  ProcessResult result;
  if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  result.out = readFile(dir / ".stdout");
  result.err = readFile(dir / ".stderr");
  for (const char* name : {".stdin", ".stdout", ".stderr"}) fs::remove(dir / name);
  return result;
}

// A DOS text as a Linux editor keeps it, by the iconv program: no CR, UTF-8.
std::string linuxText(const fs::path& dir, const std::string& dos) {
  const ProcessResult converted = runCommand(dir, "tr -d '\\r' | iconv -f CP850 -t UTF-8", dos);
  EXPECT_EQ(converted.status, 0) << converted.err;
  return converted.out;
}

std::string quoted(const std::string& program) { return shellQuoted(programPath(program)); }

class Utf8Runs : public ::testing::TestWithParam<const ProgramRun*> {
 protected:
  const ProgramRun& program() const { return *GetParam(); }
  bool isMerger() const { return std::string(program().name) == kMerger.name; }
  // The inputs' names on a command line, the merger's new references after.
  std::string inputs(const std::string& input) const {
    return isMerger() ? input + " " + input + ".new" : input;
  }
  // Writes the program's input under `name` (and the merger's new file
  // beside it), DOS or its Linux form.
  void writeInput(const std::string& name, bool linux) {
    const std::string text = program().input(3);
    writeFile(dir / name, linux ? linuxText(dir, text) : text);
    if (isMerger()) writeFile(dir / (name + ".new"), linux ? linuxText(dir, kNewReferences) : kNewReferences);
  }

  TempFolder dir;
};

TEST_P(Utf8Runs, BatchWritesTheUtf8OfTheDosRun) {
  writeInput("dos", false);
  writeInput("linux", true);
  const std::string name = quoted(program().name);
  ASSERT_EQ(runCommand(dir, name + " " + inputs("dos") + " dos.out").status, 0);
  const ProcessResult run = runCommand(dir, name + " --utf8 " + inputs("linux") + " linux.out");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string wanted = linuxText(dir, readFile(dir / "dos.out"));
  ASSERT_FALSE(wanted.empty());
  EXPECT_EQ(readFile(dir / "linux.out"), wanted);
  // The standard output is the same file.
  EXPECT_EQ(runCommand(dir, name + " -u " + inputs("linux")).out, wanted);
}

TEST_P(Utf8Runs, DialogueWritesTheUtf8OfTheDosRun) {
  writeInput("dos", false);
  writeInput("linux", true);
  const std::string name = quoted(program().name);
  // The merger's dialogue names its new file "new.txt".
  if (isMerger()) {
    fs::copy_file(dir / "linux.new", dir / "new.txt");
  }
  const ProcessResult run = runCommand(dir, name + " --utf8", program().answers("linux", "linux.out"));
  ASSERT_EQ(run.status, 0) << run.err;
  if (isMerger()) fs::copy_file(dir / "dos.new", dir / "new.txt", fs::copy_options::overwrite_existing);
  const ProcessResult dos = runCommand(dir, name, program().answers("dos", "dos.out"));
  ASSERT_EQ(dos.status, 0);
  EXPECT_EQ(readFile(dir / "linux.out"), linuxText(dir, readFile(dir / "dos.out")));
  // The screen is the one the DOS run shows, but for the names typed.
  std::string screen = run.out;
  for (std::size_t at = screen.find("linux"); at != std::string::npos; at = screen.find("linux"))
    screen.replace(at, 5, "dos");
  EXPECT_EQ(screen, dos.out);
}

// A record file or a bibliography on the standard output of a dialogue is
// UTF-8; the screen text around it stays as it is without --utf8.
TEST_P(Utf8Runs, StandardOutputOfTheDialogueIsUtf8OnlyForTheFile) {
  writeInput("linux", true);
  if (isMerger()) fs::copy_file(dir / "linux.new", dir / "new.txt");
  const std::string name = quoted(program().name);
  const std::string file = runCommand(dir, name + " -u " + inputs("linux")).out;
  const ProcessResult run = runCommand(dir, name + " -u", program().answers("linux", ""));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t at = run.out.find(file);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NE(run.out.substr(at + file.size()).find("\r\n"), std::string::npos);
}

TEST_P(Utf8Runs, CodePageFileIsADataErrorThatChangesNoFile) {
  writeInput("dos", false);
  const std::string before = readFile(dir / "dos");
  const std::string name = quoted(program().name);
  // The merger's files are all ASCII: its new file is given a code page
  // letter.
  const std::string bad = isMerger() ? "dos.new" : "dos";
  if (isMerger()) writeFile(dir / bad, kNewReferences + "M\x81ller, K. (1987).\r\n");
  const std::string text = readFile(dir / bad);
  const auto upper = std::find_if(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  ASSERT_NE(upper, text.end());
  const auto offset = static_cast<std::size_t>(upper - text.begin());
  long line = 1;
  for (std::size_t k = 0; k < offset; ++k) line += text[k] == '\n';
  const std::string message = std::string(program().name) + ": " + bad + ": line " +
                              std::to_string(line) + ", byte " + std::to_string(offset) +
                              ": not valid UTF-8 (without --utf8, files are read as code page "
                              "850)\n";
  // The output named as an input: written beside it, and never moved in.
  const std::string over = isMerger() ? inputs("dos") + " " + bad : "dos dos";
  const ProcessResult batch = runCommand(dir, name + " --utf8 " + over);
  EXPECT_EQ(batch.status, 65);
  EXPECT_EQ(batch.err, message);
  EXPECT_EQ(readFile(dir / "dos"), before);
  EXPECT_EQ(readFile(dir / bad), text);

  if (isMerger()) fs::copy_file(dir / "dos.new", dir / "new.txt");
  const std::string answers = isMerger() ? "dos\nnew.txt\ndos\nY\n" : "dos\ndos\n";
  const ProcessResult dialogue = runCommand(dir, name + " -u", answers);
  EXPECT_EQ(dialogue.status, 65);
  std::string dialogueMessage = message;
  if (isMerger()) dialogueMessage.replace(dialogueMessage.find("dos.new"), 7, "new.txt");
  EXPECT_EQ(dialogue.err, dialogueMessage);
  EXPECT_EQ(readFile(dir / "dos"), before);
  const std::set<std::string> left = namesIn(dir);
  const std::set<std::string> wanted =
      isMerger() ? std::set<std::string>{"dos", "dos.new", "new.txt"} : std::set<std::string>{"dos"};
  EXPECT_EQ(left, wanted);
}

TEST_P(Utf8Runs, DosFileWithLfLineEndsIsWarnedOf) {
  writeInput("dos", false);
  const std::string name = quoted(program().name);
  // Code page bytes with LF line ends: the DOS reading's bytes, a Linux
  // editor's line ends.
  std::string lfDos = program().input(3);
  std::erase(lfDos, '\r');
  writeFile(dir / "lf", lfDos);
  if (isMerger()) fs::copy_file(dir / "dos.new", dir / "lf.new");
  const ProcessResult warned = runCommand(dir, name + " " + inputs("lf") + " lf.out");
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.err, std::string(program().name) +
                            ": warning: lf has LF line ends; as a DOS text file it is one line "
                            "(use --utf8 for Linux text files)\n");
  // The run itself is the DOS run of that file, warning or not.
  const ProcessResult piped = runCommand(dir, name + " " + (isMerger() ? "- lf.new" : "-"), lfDos);
  EXPECT_EQ(piped.out, readFile(dir / "lf.out"));
  EXPECT_NE(piped.err.find("warning: - has LF line ends"), std::string::npos);

  EXPECT_EQ(runCommand(dir, name + " " + inputs("dos") + " dos.out").err, "");
  EXPECT_EQ(runCommand(dir, name + " -u " + inputs("lf") + " lf.out").err.find("warning"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, Utf8Runs, ::testing::Values(&kConverter, &kFormatter, &kMerger),
                         [](const auto& info) { return std::string(info.param->name); });

// References in several scripts, with typographic dashes and quotes, through
// all three programs: every character comes out as it went in, but for the
// dashes and quotes that the converter reads as ASCII.
TEST(Utf8RoundTrip, EveryCharacterIsKept) {
  const TempFolder dir;
  const std::string references = readFile(fs::path(BIB_FIXTURE_DIR) / "utf8" / "scripts.txt");
  writeFile(dir / "refs.txt", references);
  writeFile(dir / "main.txt", "\nAdams, A. (1980). First of the main file.\n\nZeller, Z. (1990). "
                              "Last of the main file.\n");
  ASSERT_EQ(runCommand(dir, quoted("quendral") + " -u refs.txt refs.ibd").status, 0);
  ASSERT_EQ(runCommand(dir, quoted("dralquen") + " -u refs.ibd back.txt").status, 0);
  ASSERT_EQ(runCommand(dir, quoted("quenjoin") + " -u main.txt back.txt merged.txt").status, 0);
  const std::string records = readFile(dir / "refs.ibd");
  const std::string back = readFile(dir / "back.txt");
  const std::string merged = readFile(dir / "merged.txt");
  // Each word outside ASCII, as the converter reads it.
  std::string plain = references.substr(references.find('\n') + 1);
  for (const auto& [fancy, ascii] : {std::pair<std::string, std::string>{"\xE2\x80\x93", "-"},
                                     {"\xE2\x80\x94", "-"},
                                     {"\xE2\x88\x92", "-"},
                                     {"\xE2\x80\x9C", "\""},
                                     {"\xE2\x80\x9D", "\""},
                                     {"\xE2\x80\x9E", "\""},
                                     {"\xE2\x80\x98", "'"},
                                     {"\xE2\x80\x99", "'"}}) {
    for (std::size_t at = plain.find(fancy); at != std::string::npos; at = plain.find(fancy)) {
      plain.replace(at, fancy.size(), ascii);
    }
  }
  std::size_t words = 0;
  std::size_t start = 0;
  while (start < plain.size()) {
    const std::size_t end = std::min(plain.find_first_of(" \n,.():;\"'<>[]", start), plain.size());
    const std::string word = plain.substr(start, end - start);
    start = end + 1;
    if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      continue;
    ++words;
    EXPECT_NE(records.find(word), std::string::npos) << word;
    EXPECT_NE(back.find(word), std::string::npos) << word;
    EXPECT_NE(merged.find(word), std::string::npos) << word;
  }
  EXPECT_GT(words, 30u);
  EXPECT_EQ(back.find('\r'), std::string::npos);
  // The merge changes no entry of the formatter's.
  std::size_t at = 0;
  for (std::size_t end = back.find("\n\n"); end != std::string::npos; end = back.find("\n\n", at)) {
    EXPECT_NE(merged.find(back.substr(at, end - at + 2)), std::string::npos);
    at = end + 2;
  }
}

}  // namespace
}  // namespace bib::testing
