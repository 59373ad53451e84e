// The built QUENDRAL with --rules=modern (-m): a fixture's record file in
// the batch run and in the dialogue, its UTF-8 form with --utf8, the first
// line converted only when it reads as a reference, lines read whole
// however long, blank lines passed over, and the exports written in the
// same pass. The same fixture without -m is one of the converter fixtures,
// so both readings of one file are pinned byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace bib::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(BIB_FIXTURE_DIR) / "converter" / "modern_styles";

class ModernRun : public ::testing::Test {
 protected:
  // A batch run that must succeed, in silence unless it reads by the
  // classic rules, which warn of the lines they cut and of a heading that
  // reads as a reference; its standard output.
  std::string batch(const std::string& arguments, bool classic = false) {
    const ProcessResult result = runProgram(programPath("quendral"), "", dir, {}, arguments);
    EXPECT_EQ(result.status, 0) << arguments << ": " << result.err;
    if (!classic) {
      EXPECT_EQ(result.err, "") << arguments;
    }
    return result.out;
  }
  // The records of `bibliography` (DOS lines) read with `options`.
  std::string recordsOf(const std::string& bibliography, const std::string& options) {
    writeFile(dir / "refs.bib", bibliography);
    return batch(options + " refs.bib", options.empty());
  }

  TempFolder dir;
};

// How many record-end lines the text holds.
std::size_t recordCount(const std::string& records) {
  std::size_t count = 0;
  for (std::size_t at = records.find("\xAEPG\xAF"); at != std::string::npos;
       at = records.find("\xAEPG\xAF", at + 1)) {
    ++count;
  }
  return count;
}

// The fixture holds ten references in the styles the reading knows, among
// them a numbered label, a line of 476 bytes and a line it cannot read,
// with a line of blanks, in code page 850; -m and --rules=modern write the
// same records.
TEST_F(ModernRun, BatchWritesTheFixturesRecordFile) {
  fs::copy_file(kFixture / "input.bib", dir / "refs.bib");
  const std::string expected = readFile(kFixture / "expected-modern.ibd");
  batch("-m refs.bib refs.ibd");
  EXPECT_EQ(readFile(dir / "refs.ibd"), expected);
  EXPECT_EQ(batch("--rules=modern refs.bib"), expected);
  EXPECT_EQ(batch("refs.bib --rules modern"), expected);
  EXPECT_EQ(batch("--rules=classic refs.bib", true), readFile(kFixture / "expected.ibd"));
}

TEST_F(ModernRun, DialogueWritesWhatTheBatchRunWrites) {
  fs::copy_file(kFixture / "input.bib", dir / "refs.bib");
  const ProcessResult modern =
      runProgram(programPath("quendral"), "refs.bib\nrefs.ibd\n", dir, {}, "-m");
  ASSERT_EQ(modern.status, 0) << modern.err;
  EXPECT_EQ(readFile(dir / "refs.ibd"), readFile(kFixture / "expected-modern.ibd"));
  // The screen is the one the classic rules show.
  const ProcessResult classic = runProgram(programPath("quendral"), "refs.bib\nold.ibd\n", dir);
  ASSERT_EQ(classic.status, 0);
  EXPECT_EQ(modern.out.substr(0, modern.out.find("refs.ibd")),
            classic.out.substr(0, classic.out.find("old.ibd")));
  EXPECT_EQ(readFile(dir / "old.ibd"), readFile(kFixture / "expected.ibd"));
  // The answers and the bibliography in one stream.
  const ProcessResult piped = runProgram(
      programPath("quendral"), "\nout.ibd\n" + readFile(kFixture / "input.bib"), dir, {}, "-m");
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(readFile(dir / "out.ibd"), readFile(kFixture / "expected-modern.ibd"));
}

// The Linux form of the fixture gives the UTF-8 form of its records.
TEST_F(ModernRun, Utf8FileGivesTheUtf8Records) {
  writeFile(dir / "refs.txt", linuxTextOf(readFile(kFixture / "input.bib")));
  EXPECT_EQ(batch("-m -u refs.txt"), linuxTextOf(readFile(kFixture / "expected-modern.ibd")));
}

// Characters code page 850 lacks are read by their class and kept as
// written; only the pages have their dash made plain.
TEST_F(ModernRun, Utf8KeepsTheCharactersCodePage850Lacks) {
  writeFile(dir / "refs.txt",
            "References\n"
            "Łukasiewicz, W., … Żak, T. (2013). “Harbour lights and shadows.” Journal of Coastal "
            "Invention 8 (2): 14–29.\n");
  EXPECT_EQ(batch("-m -u refs.txt"),
            "TY:article\xC2\xB7\n"
            "AU:Łukasiewicz, W.;Żak, T.\xC2\xB7\n"
            "ST:Harbour lights and shadows\xC2\xB7\n"
            "JR:Journal of Coastal Invention\xC2\xB7\n"
            "V#:8\xC2\xB7\nI#:2\xC2\xB7\nPG:14-29\xC2\xB7\nYR:2013\xC2\xB7\n\xC2\xABPG\xC2\xBB\n");
}

// The first line is the file's heading unless it reads as a reference; the
// classic rules never convert it.
TEST_F(ModernRun, FirstLineIsConvertedOnlyWhenItIsAReference) {
  const std::string reference = "Okonkwo, A. B. (2019). Tidal memory. London: Sage.\r\n";
  const std::string other = "Abara, K. (2016). The gull book. Leiden: Brill.\r\n";
  struct FirstCase {
    std::string file;
    std::string options;
    std::size_t records;
  };
  const FirstCase kCases[] = {
      {"References\r\n\r\n" + other, "-m", 1},
      {"Bibliography on estuaries, 2019\r\n" + other, "-m", 1},
      {reference + "\r\n" + other, "-m", 2},
      {reference + other, "", 1},
      {reference, "-m", 1},
      {"", "-m", 0},
  };
  for (const FirstCase& c : kCases) {
    const std::string records = recordsOf(c.file, c.options);
    EXPECT_EQ(recordCount(records), c.records) << c.options << " " << c.file;
  }
  EXPECT_TRUE(
      recordsOf(reference + other, "-m").starts_with("TY:book\xFA\r\nAU:Okonkwo, A. B.\xFA\r\n"));
}

// Every line that holds more than blanks gives one record, whatever it
// holds; a line of blanks, tabs or nothing gives none.
TEST_F(ModernRun, EveryLineWithTextGivesOneRecord) {
  const std::string file =
      "References\r\n\r\n   \r\n\t\r\nOkonkwo, A. B. (2019). Tidal memory. London: Sage.\r\n"
      "x\r\n\r\n. ,\r\n12.\r\nAbara, K. (2016). The gull book. Leiden: Brill.\x1A"
      "Okonkwo, A. B. (2020). After the end of the file. London: Sage.\r\n";
  EXPECT_EQ(recordCount(recordsOf(file, "-m")), 5u);
}

// A line longer than a line string is read whole, its long title going on
// in CT: lines, where the classic rules cut it and say so.
TEST_F(ModernRun, LongLineIsReadWhole) {
  std::string title = "The tide tables";
  while (title.size() < 600) title += ", with notes on the tides of the northern coast";
  const std::string file = "References\r\nOkonkwo, A. B. (2019). " + title + ". London: Sage.\r\n";
  const std::string modern = recordsOf(file, "-m");
  std::string joined;
  for (std::size_t at = modern.find("BT:"); at != std::string::npos;) {
    const std::size_t end = modern.find("\xFA\r\n", at);
    joined += modern.substr(at + 3, end - at - 3);
    at = modern.compare(end + 3, 3, "CT:") == 0 ? end + 3 : std::string::npos;
  }
  EXPECT_EQ(joined, title);
  EXPECT_NE(modern.find("PR:Sage\xFA\r\n"), std::string::npos);
  EXPECT_EQ(modern.find("AN:"), std::string::npos);
  EXPECT_NE(recordsOf(file, "").find("AN:TOO LONG REFERENCE!!!\xFA\r\n"), std::string::npos);
}

// Each export of the modern reading, written as the lines are read, is
// the export the formatter makes of the modern record file; CSL JSON gives
// one entry per record, as jq reads it.
TEST_F(ModernRun, ExportsWhatTheFormatterExportsOfItsRecords) {
  writeFile(dir / "refs.txt", linuxTextOf(readFile(kFixture / "input.bib")));
  batch("-m -u refs.txt refs.ibd");
  for (const char* format : {"csljson", "bibtex", "ris"}) {
    const std::string direct = batch(std::string("-m -u --to=") + format + " refs.txt");
    const ProcessResult formatted = runProgram(programPath("dralquen"), "", dir, {},
                                               std::string("-u --to=") + format + " refs.ibd");
    ASSERT_EQ(formatted.status, 0) << formatted.err;
    EXPECT_EQ(direct, formatted.out) << format;
  }
  batch("-m -u --to=csljson refs.txt refs.json");
  const ProcessResult entries = runProgram("jq", "", dir, {}, "-r '.[].title' refs.json");
  ASSERT_EQ(entries.status, 0) << entries.err;
  EXPECT_TRUE(
      entries.out.starts_with("Tidal memory in small estuaries\nHandbook of imagined harbours\n"))
      << entries.out;
  std::size_t lines = 0;
  for (const char c : entries.out) lines += c == '\n';
  EXPECT_EQ(lines, recordCount(readFile(kFixture / "expected-modern.ibd")));
}

}  // namespace
}  // namespace bib::testing
