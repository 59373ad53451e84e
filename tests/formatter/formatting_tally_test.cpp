// What the record loop notes of each record: its layouts, an empty entry,
// and an empty entry of a record that held fields, by the line the record
// begins on, however long the record and wherever the buffer ends.

#include "formatter/formatting_tally.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/buffered_input.h"
#include "formatter/entry_text.h"
#include "formatter/reference_list.h"
#include "tests/formatter/ibid_text.h"
#include "tests/reference/formatter/record_by_lines.h"
#include "tests/support/random_text.h"
#include "tests/support/text_files.h"

namespace bib::formatter {
namespace {

using testing::fieldLines;
using testing::kRecordEnd;
using testing::record;

using Format = void (*)(TextReader&, TextWriter&, FormattingTally&);

// The records read line by line, as every reading must note them.
void formatLineByLine(TextReader& records, TextWriter& bibliography, FormattingTally& tally) {
  RecordBuffer record;
  EntryText entry(bibliography);
  do {
    records.beginRecord();
    reference::gatherRecordLineByLine(records, record);
    chooseLayouts(record);
    // The count runs on over the whole bibliography, so it is taken anew for each record, and an
    // entry is empty when writeEntry leaves it where it was. A file of two books and a keywords
    // record gives a difference of zero only in the third round.
    const std::uint64_t before = entry.written();
    writeEntry(record, entry);
    // Noted before the blank line below is written: those four bytes go through the same entry,
    // and counted in they would make even a record without text look written.
    tally.noteRecord(record, entry.written() == before);
    entry.write("\r\n\r\n");
    entry.flush();
  } while (!records.atEnd());
}

// Runs either loop over a file held in memory and keeps only the tally; the bibliography written
// is dropped. Both loops get their reader, writer and fresh tally here, so two results differ only
// by the loop, the read size or the encoding.
FormattingTally tallyOf(const std::string& file, std::size_t readSize, bool utf8, Format format) {
  bib::testing::MemoryReader records(file, readSize,
                                     utf8 ? std::optional(Utf8Reading{"in"}) : std::nullopt);
  bib::testing::MemoryWriter bibliography;
  FormattingTally tally;
  format(records.reader(), bibliography.writer(), tally);
  return tally;
}

const std::string kBook =
    record({"AU:Bartlett, F.C.", "BT:Remembering", "PL:Cambridge", "PR:CUP", "YR:1932"});
const std::string kArticle =
    record({"AU:Kintsch, W.", "ST:A model", "JR:Psychological Review", "YR:1978", "V#:85"});
// Holds a field but gives no entry text, so it is noted both as an empty entry and by its line. A
// record end alone gives an empty entry too, but has no line noted.
const std::string kKeywordsOnly = record({"KW:[memory]"});
// A record of the modern reading, laid out by its type straight to the
// writer, as a record with a joined line is.
const std::string kModern = record({"TY:book", "AU:M\x81ller, K.", "BT:Erinnern", "YR:1987"});
const std::string kJoinedKeywords = record({"KW:[memory,", "CT: narrative]"});
// Its title goes on in two continuation lines, which the record joins.
const std::string kContinued = record(
    {"AU:Bartlett, F.C.", "ST:Remembering: A study", "CT: in experimental", "CT: psychology",
     "YR:1932"});

TEST(FormattingTally, NotesEachRecordByItsFirstLine) {
  const std::string longRecord =
      fieldLines(std::vector<std::string>(25, "KW:[a keyword line]")) + std::string(kRecordEnd);
  // Records begin on lines 1, 7 (an empty line), 8 (a record-end line
  // alone), 9, 11 (26 lines, 6 of them dropped), 37 (6 lines, 2 of them
  // joined), 43, 49, 51 (a modern record) and 56 (2 lines joined).
  const std::string file = kBook + "\r\n" + std::string(kRecordEnd) + kKeywordsOnly + longRecord +
                           kContinued + kArticle + kKeywordsOnly + kModern + kJoinedKeywords;
  const FormattingTally tally =
      tallyOf(file, BufferedInput::kDefaultCapacity, false, formatRecords);
  EXPECT_EQ(tally.entries, 10);
  // The four layout counts add up to nine; the tenth entry is the modern record, counted apart.
  // The seven in the last place are the six empty entries and kContinued, which has a title but
  // neither book nor journal.
  EXPECT_EQ(tally.layouts, (std::array<std::uint64_t, 4>{1, 0, 1, 7}));
  EXPECT_EQ(tally.modern, 1);
  EXPECT_EQ(tally.emptyEntries, 6);
  EXPECT_EQ(tally.notLaidOut.shown(), (std::vector<std::uint64_t>{9, 11, 49, 56}));
  // One past the 58 lines read, dropped and joined lines among them.
  EXPECT_EQ(tally.line, 59);
}

// The same seed gives the same file, so a failure can be repeated from the seed it prints. The
// length of the long record is drawn once, and is the same wherever that record stands in the
// file.
std::string randomRecords(unsigned seed, int count) {
  bib::testing::RandomText random(seed);
  const std::string longRecord =
      fieldLines(std::vector<std::string>(21 + static_cast<std::size_t>(random.below(5)),
                                          "ZZ:" + std::string(200, 'z'))) +
      std::string(kRecordEnd);
  // A record past the buffer's lines whose continuation lines are joined
  // before it overflows, so that it keeps them.
  std::vector<std::string> continuedFields(22, "ZZ:" + std::string(100, 'c'));
  continuedFields[1] = "ST:A title";
  // Ten of the 22 fields, at places 2 to 20, become continuation lines. Joined, they leave 12
  // field lines and the record end, where the record unjoined has 23 lines.
  for (std::size_t k = 2; k < continuedFields.size(); k += 2) continuedFields[k] = "CT: goes on";
  const std::array<std::string, 10> kinds = {kBook,
                                             kArticle,
                                             kKeywordsOnly,
                                             std::string(kRecordEnd),
                                             "\r\n",
                                             longRecord,
                                             kContinued,
                                             record(continuedFields),
                                             kModern,
                                             kJoinedKeywords};
  std::string file;
  // The bound must stay the number of kinds: a kind added to the array without raising it is never
  // drawn.
  for (int n = 0; n < count; ++n) file += kinds[static_cast<std::size_t>(random.below(10))];
  return file;
}

// A member added to the tally must be added here, or the two loops could differ in it unnoticed.
// Standing in the unnamed namespace, this operator is not found from inside EXPECT_EQ, which is
// why the comparisons are written out in EXPECT_TRUE.
bool operator==(const FormattingTally& a, const FormattingTally& b) {
  return a.line == b.line && a.entries == b.entries && a.layouts == b.layouts &&
         a.modern == b.modern && a.emptyEntries == b.emptyEntries && a.notLaidOut == b.notLaidOut;
}

TEST(FormattingTally, IsTheSameWhereverTheBufferEnds) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    const std::string file = randomRecords(seed, 400);
    const FormattingTally expected =
        tallyOf(file, BufferedInput::kDefaultCapacity, false, formatLineByLine);
    // Keeps the comparison from passing on files where hardly a record has its line noted.
    ASSERT_GT(expected.notLaidOut.count(), 5u);
    // The tally counts lines and records, not bytes, so the same expected values hold for the
    // longer UTF-8 text.
    const std::string utf8 = bib::testing::linuxTextOf(file);
    // Reads of one byte part every CR from its LF and cut every UTF-8 letter of more than one
    // byte. Even 4093 bytes are fewer than the long record has, at least 21 lines of 203 bytes or
    // more, so that record always spans reads.
    for (const std::size_t readSize :
         {std::size_t{1}, std::size_t{37}, std::size_t{256}, std::size_t{300}, std::size_t{4093},
          BufferedInput::kDefaultCapacity}) {
      EXPECT_TRUE(tallyOf(file, readSize, false, formatRecords) == expected)
          << seed << ", " << readSize;
      EXPECT_TRUE(tallyOf(utf8, readSize, true, formatRecords) == expected)
          << seed << ", " << readSize << " (UTF-8)";
    }
  }
}

struct StartCase {
  const char* name;
  std::string start;
  bool referenceList;
  // Has a failing case printed by its name instead of by the bytes of its text.
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

std::string tenLines() {
  std::string lines;
  for (int k = 0; k < 10; ++k) lines += "Some line\r\n";
  return lines;
}

class ReferenceListStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ReferenceListStart, IsToldFromRecords) {
  EXPECT_EQ(looksLikeReferenceList(GetParam().start), GetParam().referenceList);
}

// A date in brackets is needed but not enough: the cases with a field after a byte order mark and
// with a record end first both hold "(1999)" and are still records. The names become parts of the
// test names, so each must be unique and of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceListStart,
    ::testing::Values(
        StartCase{"Bibliography", "References\r\n\r\nSmith, J. (1999). A book.\r\n", true},
        StartCase{"FormattersOwnOutput", "Smith, J. (1999). A book. London: Narr. \r\n\r\n", true},
        StartCase{"LinuxLineEnds", "\n\nSmith, J. (1999). A book.\n", true},
        StartCase{"Records", kBook + kArticle, false},
        StartCase{"RecordsInUtf8",
                  "AU:M\xC3\xBCller, K.\xC2\xB7\nYR:1987\xC2\xB7\n\xC2\xABPG\xC2\xBB\n", false},
        StartCase{"AFieldAfterAByteOrderMark", "\xEF\xBB\xBFST:Memory (1999) revisited\xC2\xB7\n",
                  false},
        StartCase{"RecordEndFirst", std::string(kRecordEnd) + "Smith, J. (1999). Stray.\r\n",
                  false},
        StartCase{"EmptyLinesThenRecords", "\r\n\r\n" + kBook, false},
        StartCase{"TextWithoutADate", "Notes for the seminar\r\nRead chapter two.\r\n", false},
        StartCase{"DateOnlyPastTheLinesLookedAt", tenLines() + "Smith, J. (1999). Late.\r\n",
                  false},
        StartCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::formatter
