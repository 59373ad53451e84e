// The shipped examples through the built programs, with the answers piped in
// as the demo gives them: what examples/README.md says of them holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Runs the three programs on copies of the example files and compares what they write with known
// entries and records. Small parsers first split the files into lines, entries or records, so that
// the tests can count them and look them up by their beginning. The round trip feeds the
// converter's output to the formatter, so its first run must succeed before the second means
// anything. The merge test checks the layout of the merged file first, then that entries are
// complete and in order, and last the places of single names.
const fs::path kExamples = fs::path(BIB_FIXTURE_DIR) / ".." / ".." / ".." / "examples";

// The lines of a DOS text file, without their CR LF.
std::vector<std::string> linesOf(const std::string& text) {
  // A final CR LF adds no empty line, and a rest without CR LF counts as a line: "a\r\n\r\nb"
  // gives "a", "" and "b".
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The entries of a bibliography file: its non-empty lines after the heading.
std::vector<std::string> entriesAfterHeading(const std::string& text) {
  std::vector<std::string> entries;
  const std::vector<std::string> lines = linesOf(text);
  // Starts at 1 to pass over the heading; an empty text or a lone heading gives no entries.
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (!lines[k].empty()) entries.push_back(lines[k]);
  }
  return entries;
}

// Gives the index of the first entry with this beginning, or entries.size(), one past the last,
// when there is none.
std::size_t indexStartingWith(const std::vector<std::string>& entries, const std::string& start) {
  const auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const std::string& e) { return e.starts_with(start); });
  return static_cast<std::size_t>(at - entries.begin());
}

class Examples : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"bibliography.bib", "new-references.bib", "records.ibd"}) {
      fs::copy_file(kExamples / name, dir / name);
    }
  }
  TempFolder dir;
};

// The records of an IBID record file, each with its record-end line.
std::vector<std::string> recordsOf(const std::string& text) {
  const std::string end = "\xAEPG\xAF\r\n";
  std::vector<std::string> records;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t at = text.find(end, start);
    // Without a record-end line the rest of the text becomes the last record, which also ends the
    // loop.
    const std::size_t stop = at == std::string::npos ? text.size() : at + end.size();
    records.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return records;
}

// Finds a record by its whole author field: the \xFA that closes the field keeps "Tulving, E."
// from matching "Tulving, E.;Donaldson, W.". The pointer refers into the caller's vector and holds
// only while that lives unchanged; null means no match.
const std::string* recordOf(const std::vector<std::string>& records, const std::string& authors) {
  for (const std::string& record : records) {
    if (record.starts_with("AU:" + authors + "\xFA")) return &record;
  }
  return nullptr;
}

TEST_F(Examples, EveryReferenceBecomesARecordAndComesBack) {
  const ProcessResult converted =
      runProgram(programPath("quendral"), "bibliography.bib\nbibliography.ibd\n", dir);
  ASSERT_EQ(converted.status, 0) << converted.out;
  const std::vector<std::string> records = recordsOf(readFile(dir / "bibliography.ibd"));
  const std::vector<std::string> references =
      entriesAfterHeading(readFile(dir / "bibliography.bib"));
  ASSERT_EQ(records.size(), references.size());

  const std::string* chapter = recordOf(records, "Tulving, E.");
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(*chapter,
            "AU:Tulving, E.\xFA\r\nST:Episodic and semantic memory\xFA\r\n"
            "BT:Organization of memory.\xFA\r\nBC:Tulving, E.;Donaldson, W. <eds>\xFA\r\n"
            "PL:New York\xFA\r\nPR:Academic Press\xFA\r\nYR:1972\xFA\r\nPG:381-403\xFA\r\n"
            "KW:[memory]\xFA\r\n\xAEPG\xAF\r\n");
  const std::string* thisCentury = recordOf(records, "Keightley, E.;Pickering, M.");
  ASSERT_NE(thisCentury, nullptr);
  EXPECT_NE(thisCentury->find("YR:2012\xFA\r\n"), std::string::npos) << *thisCentury;
  const std::string* tooLong = recordOf(records, "Halbwachs, M.");
  ASSERT_NE(tooLong, nullptr);
  // The notice must be the record's last field, directly before the record-end line.
  EXPECT_TRUE(tooLong->ends_with("AN:TOO LONG REFERENCE!!!\xFA\r\n\xAEPG\xAF\r\n")) << *tooLong;

  const ProcessResult formatted =
      runProgram(programPath("dralquen"), "bibliography.ibd\nround-trip.bib\n", dir);
  ASSERT_EQ(formatted.status, 0) << formatted.out;
  const std::string roundTrip = readFile(dir / "round-trip.bib");
  // Each entry takes two lines, its text and the empty line after it, so 10 references would give
  // 20.
  EXPECT_EQ(linesOf(roundTrip).size(), 2 * references.size());
  // A reference in the layouts' own style comes back as it was.
  EXPECT_NE(roundTrip.find("\r\nBrown, G., & Yule, G. (1983). Discourse analysis. Cambridge: "
                           "Cambridge University Press. \r\n"),
            std::string::npos);
}

TEST_F(Examples, HandWrittenRecordsBecomeTheirEntries) {
  const ProcessResult result =
      runProgram(programPath("dralquen"), "records.ibd\nrecords.bib\n", dir);
  ASSERT_EQ(result.status, 0) << result.out;
  // Entries end in a blank before their CR LF, and letters outside ASCII are code page 850 bytes,
  // such as \x81 for ü and \x94 for ö.
  EXPECT_EQ(readFile(dir / "records.bib"),
            "Ong, W. J. (1982). Orality and literacy: The technologizing of the word. London: "
            "Methuen. \r\n\r\n"
            "Fludernik, M. (1991). The historical present tense yet again. Text, 11, 3, 365-397. "
            "\r\n\r\n"
            "Chafe, W. L. (1980). The deployment of consciousness in the production of a "
            "narrative. In W.L. Chafe (Ed.). The pear stories. (pp. 9-50). Norwood, NJ: Ablex. "
            "\r\n\r\n"
            "Middleton, D., & Edwards, D. (1990). Collective remembering. London: Sage. <papers "
            "on remembering in everyday life>. \r\n\r\n"
            "G\x81lich, E. (1970). Makrosyntax der Gliederungssignale im gesprochenen "
            "Franz\x94sisch. M\x81nchen. Fink.  <Dissertation, Universit\x84t K\x94ln>. \r\n\r\n"
            "\x8F"
            "kerblom, B. (1995). Working notes on narrative memory. \r\n\r\n");
}

TEST_F(Examples, NewReferencesTakeTheirPlacesInTheMainBibliography) {
  const ProcessResult result = runProgram(
      programPath("quenjoin"), "bibliography.bib\nnew-references.bib\nmerged.bib\nY\n", dir);
  ASSERT_EQ(result.status, 0) << result.out;
  const std::string merged = readFile(dir / "merged.bib");
  const std::vector<std::string> mainEntries =
      entriesAfterHeading(readFile(dir / "bibliography.bib"));
  const std::vector<std::string> newEntries =
      entriesAfterHeading(readFile(dir / "new-references.bib"));

  // An empty first line, then each entry followed by one empty line.
  const std::vector<std::string> lines = linesOf(merged);
  // With 3 entries there would be 7 lines: 0, 2, 4 and 6 empty, 1, 3 and 5 holding text. The count
  // must be right before the parity test below can tell the two kinds apart.
  ASSERT_EQ(lines.size(), 1 + 2 * (mainEntries.size() + newEntries.size()));
  std::vector<std::string> entries;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k % 2 == 0) {
      EXPECT_EQ(lines[k], "") << k;
    } else {
      entries.push_back(lines[k]);
    }
  }

  // Every entry of both files once, each file's entries in their own order.
  for (const auto* from : {&mainEntries, &newEntries}) {
    // Starts again for each file, since order is kept within one file while entries of the other
    // may stand in between.
    std::size_t last = 0;
    for (const std::string& entry : *from) {
      const std::size_t at = indexStartingWith(entries, entry);
      ASSERT_LT(at, entries.size()) << entry;
      // The search matches a beginning only; equality rules out an entry that came through with
      // bytes added at its end.
      EXPECT_EQ(entries[at], entry);
      EXPECT_GE(at, last) << entry;
      last = at;
    }
  }

  // The places that the example README names.
  EXPECT_EQ(indexStartingWith(entries, "Abbott"), 0u);
  // Names that are missing cannot pass here: with both absent, size() would be compared with
  // size() + 1.
  EXPECT_EQ(indexStartingWith(entries, "de Fina"), indexStartingWith(entries, "de Beaugrande") + 1);
  const std::size_t mandler = indexStartingWith(entries, "Mandler");
  EXPECT_EQ(indexStartingWith(entries, "Mead"), mandler + 1);
  EXPECT_EQ(indexStartingWith(entries, "Middleton"), mandler + 2);
  EXPECT_EQ(indexStartingWith(entries, "Muller, A."), mandler + 3);
  // \x81 is ü in code page 850 and must be placed as if it were u, so that K. follows the A. of
  // the plain spelling.
  EXPECT_EQ(indexStartingWith(entries, "M\x81ller, K."), mandler + 4);
  EXPECT_EQ(indexStartingWith(entries, "Neisser, U. (1981)") + 1,
            indexStartingWith(entries, "Neisser, U. (Ed.)"));
  // \x8F is Å in code page 850; its entry must stand last of all, not among those beginning with
  // A.
  EXPECT_EQ(indexStartingWith(entries,
                              "\x8F"
                              "kerblom"),
            entries.size() - 1);
  // The 352-byte Halbwachs line goes through whole.
  EXPECT_EQ(entries[indexStartingWith(entries, "Halbwachs")].size(), 352u);
}

}  // namespace
}  // namespace bib::testing
