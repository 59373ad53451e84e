// --to on both programs: the converter exports straight from the
// bibliography what the formatter exports from the converter's records, in
// batch runs and in the dialogue, and the shipped exported examples are
// what the programs write today.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

const fs::path kExamples = fs::path(BIB_FIXTURE_DIR) / ".." / ".." / ".." / "examples";

struct Export {
  std::string format;
  std::string shipped;  // the file in examples/
};
const std::vector<Export> kExports = {{"bibtex", "bibliography-bibtex.bib"},
                                      {"ris", "bibliography.ris"},
                                      {"csljson", "bibliography.json"}};

// A program started with `arguments` as a user types them: a script in the
// test's folder that runs it so.
fs::path withArguments(const std::string& program, const std::string& arguments,
                       const fs::path& dir) {
  const fs::path script = dir / (program + "-with-arguments");
  writeFile(script, "#!/bin/sh\nexec '" + programPath(program) + "' " + arguments + "\n");
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

std::string batch(const std::string& program, const std::string& arguments, const fs::path& dir,
                  const std::string& warnings = {}) {
  const ProcessResult result = runProgram(withArguments(program, arguments, dir), "", dir);
  EXPECT_EQ(result.status, 0) << program << " " << arguments << ": " << result.err;
  EXPECT_EQ(result.err, warnings);
  return result.out;
}

// The example's Halbwachs line is longer than a line string holds.
const std::string kCutWarning =
    "quendral: warning: refs.bib: line 47: cut to 255 bytes; its record carries the notice that "
    "it is too long\n";

TEST(ExportRun, ConverterExportsWhatTheFormatterExportsOfItsRecords) {
  const TempFolder dir;
  fs::copy_file(kExamples / "bibliography.bib", dir / "refs.bib");
  batch("quendral", "refs.bib refs.ibd", dir, kCutWarning);
  for (const Export& e : kExports) {
    const std::string direct =
        batch("quendral", "--to=" + e.format + " refs.bib", dir, kCutWarning);
    EXPECT_EQ(batch("dralquen", "-t " + e.format + " refs.ibd -", dir), direct) << e.format;
    EXPECT_EQ(direct, readFile(kExamples / e.shipped)) << e.format;
  }
}

// The same questions and messages as without --to; only the file differs.
TEST(ExportRun, DialogueAsksAndAnswersAsWithoutTo) {
  const TempFolder dir;
  fs::copy_file(kExamples / "bibliography.bib", dir / "refs.bib");
  const ProcessResult plain = runProgram(programPath("quendral"), "refs.bib\nout\n", dir);
  const ProcessResult exported =
      runProgram(withArguments("quendral", "--to=ris", dir), "refs.bib\nout.ris\n", dir);
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out.substr(0, exported.out.find("out.ris")),
            plain.out.substr(0, plain.out.find("out")));
  EXPECT_EQ(readFile(dir / "out.ris"), readFile(kExamples / "bibliography.ris"));

  const ProcessResult plainFormat = runProgram(programPath("dralquen"), "out\nentries\n", dir);
  const ProcessResult formatted =
      runProgram(withArguments("dralquen", "-t csljson", dir), "out\nout.json\n", dir);
  ASSERT_EQ(formatted.status, 0) << formatted.err;
  EXPECT_EQ(formatted.out.substr(0, formatted.out.find("out.json")),
            plainFormat.out.substr(0, plainFormat.out.find("entries")));
  EXPECT_EQ(readFile(dir / "out.json"), readFile(kExamples / "bibliography.json"));
}

// A record file written by hand often ends with an empty line after its
// last record-end line: it exports as the file without it, in either form.
TEST(ExportRun, AnEmptyLineAfterTheLastRecordGivesNoEntry) {
  const TempFolder dir;
  const std::string records = readFile(kExamples / "records.ibd");
  const struct {
    const char* option;
    std::string text;
    const char* emptyLine;
  } forms[] = {{"", records, "\r\n"}, {"-u ", linuxTextOf(records), "\n"}};
  for (const auto& form : forms) {
    writeFile(dir / "records.ibd", form.text);
    writeFile(dir / "ended.ibd", form.text + form.emptyLine);
    for (const Export& e : kExports) {
      const std::string options = std::string(form.option) + "--to=" + e.format + " ";
      EXPECT_EQ(batch("dralquen", options + "ended.ibd", dir),
                batch("dralquen", options + "records.ibd", dir))
          << options;
    }
  }
}

}  // namespace
}  // namespace bib::testing
