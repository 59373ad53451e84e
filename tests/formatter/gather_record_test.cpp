/*
 * Checks how gatherRecord() turns the lines of a record into a RecordBuffer with flags, and which
 * layouts chooseLayouts() takes from those flags. Most tests go through gathered(), which reads
 * the first record of a text; those that need two records in a row call gatherRecord() themselves
 * on one buffer. The last group runs whole inputs through bibliographyOf(), so the rules for where
 * a record ends show as the number of entries.
 */
#include "formatter/gather_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "formatter/choose_layouts.h"
#include "formatter/field_text.h"
#include "tests/formatter/ibid_text.h"

namespace bib::formatter {
namespace {

using testing::bibliographyOf;
using testing::fieldLines;
using testing::gathered;
using testing::kRecordEnd;
using testing::record;

struct FlagCase {
  const char* name;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
  // otherwise dump the bytes of the struct.
  std::string text;  // one record
  TagFlags expected;
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class TagFlagsOfARecord : public ::testing::TestWithParam<FlagCase> {};

TEST_P(TagFlagsOfARecord, AreSetByTheTextsItsLinesContain) {
  EXPECT_EQ(gathered(GetParam().text).flags, GetParam().expected);
}

// With a record after it, the reader's buffer holds bytes past the record,
// and its text is copied with its colons counted on the way: colons after
// it must not count.
TEST_P(TagFlagsOfARecord, AreTheSameWithAnotherRecordAfterIt) {
  // Seventeen colons, of which the first belongs to a tag: if bytes past the record were searched
  // as well, hasST would turn up in cases such as AT:Title, which expect only hasBT.
  const std::string next = record({"ST:a: b: c: d: e: f: g: h: i: j: k: l: m: n: o: p:"});
  EXPECT_EQ(gathered(GetParam().text + next).flags, GetParam().expected);
}

// A tag counts wherever its text stands in a line: "ST:Why PR: matters" gives hasST and hasPR. In
// "XSBT:T:" the two bytes before the first colon make BT:, while those before the second are ":T"
// and make nothing. ":AU:" and "U:" have a colon with fewer than two bytes before it, so a look
// back must not leave the line.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagFlagsOfARecord,
    ::testing::Values(
        FlagCase{"EveryTagAtALineStart",
                 record({"AU:a", "BT:b", "ST:c", "BD:d", "SD:e", "BC:f <ed>", "PL:g", "PR:h",
                         "YR:1990", "JR:i", "I#:2", "PG:3", "SF:j"}),
                 {.hasAU = true, .hasBT = true, .hasST = true, .hasBD = true, .hasSD = true,
                  .hasBCEd = true, .hasPL = true, .hasPR = true, .hasYR = true, .hasJR = true,
                  .hasIssue = true, .hasPG = true, .hasSF = true}},
        FlagCase{"TagTextInsideAnotherLine", record({"ST:Why PR: matters"}),
                 {.hasST = true, .hasPR = true}},
        FlagCase{"AtCountsAsBookTitle", record({"AT:Title"}), {.hasBT = true}},
        FlagCase{"CollectionEditorsNeedTheMarkerInTheSameLine",
                 record({"BC:Aa, X.", "SD:<eds>"}), {.hasSD = true}},
        FlagCase{"MarkerBeforeTheTagInOneLine", record({"ST:<eds> BC:"}),
                 {.hasST = true, .hasBCEd = true}},
        FlagCase{"LowerCaseIsNoTag", record({"au:a", "yr:1990"}), {}},
        FlagCase{"TagsThatSetNoFlag", record({"V#:12", "KW:[x]", "AN:TOO LONG REFERENCE!!!"}),
                 {}},
        FlagCase{"RecordEndLineIsTestedToo", fieldLines({"AU:a"}) + "\xAE" "YR:1990\r\n",
                 {.hasAU = true, .hasYR = true}},
        FlagCase{"OverlappingTagTexts", record({"XSBT:T:"}), {.hasBT = true}},
        FlagCase{"ColonAtTheStartOfALine", record({":AU:", "U:"}), {.hasAU = true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayoutCase {
  const char* name;
  std::vector<std::string> fields;
  LayoutChoice expected;
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutsOfARecord : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutsOfARecord, FollowTheFlags) {
  EXPECT_EQ(gathered(record(GetParam().fields)).layouts, GetParam().expected);
}

// The article can stand beside the book or the chapter, and otherLayout is expected only where
// none of the three holds. BC:e with <eds> in the ST: line stays a book, since the marker is not
// in the BC: line and so hasBCEd stays unset.
INSTANTIATE_TEST_SUITE_P(
    Choices, LayoutsOfARecord,
    ::testing::Values(
        LayoutCase{"Book", {"AU:a", "BT:b", "PL:c", "PR:d", "YR:1990"}, {.bookLayout = true}},
        LayoutCase{"BookWithoutYearIsOther", {"AU:a", "BT:b", "PL:c", "PR:d"},
                   {.otherLayout = true}},
        LayoutCase{"EditorsInAnotherLineKeepTheBook",
                   {"AU:a", "BT:b", "PL:c", "PR:d", "YR:1990", "BC:e", "ST:<eds>"},
                   {.bookLayout = true}},
        LayoutCase{"Chapter", {"ST:a", "BT:b", "BC:c <ed>"}, {.chapterLayout = true}},
        LayoutCase{"CollectionEditorsExcludeTheBook",
                   {"AU:a", "BT:b", "PL:c", "PR:d", "YR:1990", "BC:e <eds>"},
                   {.otherLayout = true}},
        LayoutCase{"Article", {"ST:a", "JR:b"}, {.articleLayout = true}},
        LayoutCase{"BookAndArticle", {"AU:a", "BT:b", "PL:c", "PR:d", "YR:1990", "ST:e", "JR:f"},
                   {.bookLayout = true, .articleLayout = true}},
        LayoutCase{"ChapterAndArticle", {"ST:a", "BT:b", "BC:c <ed>", "JR:d"},
                   {.chapterLayout = true, .articleLayout = true}},
        LayoutCase{"RecordEndLineAlone", {}, {.otherLayout = true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GatherRecord, FlagsAndLayoutsDoNotCarryOver) {
  const std::string text = record({"AU:a", "BT:b", "PL:c", "PR:d", "YR:1990"}) + record({"ST:x"});
  MemorySource source(text);
  BufferedInput input(source);
  TextReader reader(input);
  RecordBuffer buffer;
  gatherRecord(reader, buffer);
  chooseLayouts(buffer);
  // The call before this one gave the buffer a bookLayout to lose. chooseLayouts() is not called
  // again, so the empty LayoutChoice below can only come from gatherRecord() clearing the old one.
  gatherRecord(reader, buffer);
  EXPECT_EQ(buffer.flags, TagFlags{.hasST = true});
  EXPECT_EQ(buffer.layouts, LayoutChoice{});
  EXPECT_EQ(buffer.lineCount, 2);
}

// A record of `fieldCount` field lines "ST:1", "ST:2", ... and its end.
std::string recordOfLines(int fieldCount) {
  std::vector<std::string> fields;
  for (int k = 1; k <= fieldCount; ++k) fields.push_back("ST:" + std::to_string(k));
  return record(fields);
}

TEST(GatherRecord, TwentyLinesAreGatheredWhole) {
  const RecordBuffer buffer = gathered(recordOfLines(19));
  ASSERT_EQ(buffer.lineCount, 20);
  EXPECT_EQ(buffer.line(19).str(), "ST:19\xFA");
  EXPECT_EQ(buffer.line(20).at(1), kRecordEndMark);
}

TEST(GatherRecord, LongerRecordKeepsItsFirstNineteenLinesAndItsEnd) {
  std::string text = recordOfLines(19);
  // Goes in just before the record-end line, which must still be the last thing in the text here,
  // so the next record is added afterwards. The record now has 19 + 2 + 1 = 22 lines.
  text.insert(text.size() - kRecordEnd.size(), fieldLines({"PL:dropped", "YR:1990"}));
  text += record({"ST:next"});

  MemorySource source(text);
  BufferedInput input(source);
  TextReader reader(input);
  RecordBuffer buffer;
  gatherRecord(reader, buffer);
  ASSERT_EQ(buffer.lineCount, 20);
  EXPECT_EQ(buffer.line(19).str(), "ST:19\xFA");
  EXPECT_EQ(buffer.line(20).at(1), kRecordEndMark);
  EXPECT_EQ(buffer.flags, TagFlags{.hasST = true}) << "dropped lines set no flag";

  // The dropped lines must have been read as well, or this call would start in the middle of the
  // old record.
  gatherRecord(reader, buffer);
  EXPECT_EQ(buffer.lineCount, 2);
  EXPECT_EQ(buffer.line(1).str(), "ST:next\xFA");
}

TEST(GatherRecord, LongLineIsCutAndItsRestNeverBecomesALine) {
  const std::string title(300, 't');
  const RecordBuffer buffer = gathered(record({"ST:" + title, "PL:x"}));
  ASSERT_EQ(buffer.lineCount, 3);
  EXPECT_EQ(buffer.line(1).length(), LineString::kCapacity);
  EXPECT_EQ(buffer.line(2).str(), "PL:x\xFA");
  // 255 bytes less the 3 of the tag and the last one leave 251.
  EXPECT_EQ(fieldText(buffer.line(1)), std::string(251, 't'))
      << "the 255th byte is taken for the field end mark";
}

struct StreamCase {
  const char* name;
  std::string ibid;
  std::string bibliography;
  friend void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }
};

class RecordsOfAFile : public ::testing::TestWithParam<StreamCase> {};

TEST_P(RecordsOfAFile, GiveOneEntryLineAndOneEmptyLineEach) {
  // A tiny buffer puts the end tests across refills too.
  for (std::size_t size : {1u, 3u, 65536u}) {
    // With size 1 every byte needs a refill, with 3 a CR LF or the record-end line can be split
    // between two, and with 65536 each input fits at once.
    EXPECT_EQ(bibliographyOf(GetParam().ibid, size), GetParam().bibliography) << "buffer " << size;
  }
}

// The entry's own line end and the empty line after it, so an entry without text is exactly this.
const std::string kTwice = "\r\n\r\n";
const std::string kReport = record({"ST:Report"});

// An empty line is a record of its own only where a record would start: between two reports it
// adds one kTwice, while between ST:Report and PL:London it changes nothing. A record ends at a
// line whose first byte is the record end mark, whatever follows in that line. Input that stops
// inside a record, at the end of the file or at the byte 0x1A, still gives an entry for the lines
// read so far.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordsOfAFile,
    ::testing::Values(
        StreamCase{"EmptyFileGivesOneEmptyEntry", "", kTwice},
        StreamCase{"CtrlZOnly", "\x1A", kTwice},
        StreamCase{"ThreeRecords", kReport + kReport + kReport,
                   "Report. " + kTwice + "Report. " + kTwice + "Report. " + kTwice},
        StreamCase{"EmptyLineBetweenRecordsIsAnEmptyEntry", kReport + "\r\n" + kReport,
                   "Report. " + kTwice + kTwice + "Report. " + kTwice},
        StreamCase{"TwoEmptyLinesAreTwoEmptyEntries", kReport + "\r\n\r\n" + kReport,
                   "Report. " + kTwice + kTwice + kTwice + "Report. " + kTwice},
        StreamCase{"EmptyLineAfterTheLastRecord", kReport + "\r\n",
                   "Report. " + kTwice + kTwice},
        StreamCase{"EmptyLineAtTheStartOfTheFile", "\r\n" + kReport,
                   kTwice + "Report. " + kTwice},
        StreamCase{"EmptyLineInsideARecordIsOrdinary",
                   fieldLines({"ST:Report"}) + "\r\n" + fieldLines({"PL:London"}) +
                       std::string(kRecordEnd),
                   "Report. London. " + kTwice},
        StreamCase{"RecordEndLineInTheMiddleEndsTheRecord",
                   fieldLines({"ST:First"}) + "\xAE" "PG\xAF\r\n" + fieldLines({"ST:Second"}) +
                       std::string(kRecordEnd),
                   "First. " + kTwice + "Second. " + kTwice},
        StreamCase{"RecordEndLineWithTextAfterTheMark",
                   fieldLines({"ST:First"}) + "\xAE whatever\r\n" + kReport,
                   "First. " + kTwice + "Report. " + kTwice},
        StreamCase{"RecordCutOffByTheEndIsFormatted", kReport + fieldLines({"ST:Cut", "PL:Here"}),
                   "Report. " + kTwice + "Cut. Here. " + kTwice},
        StreamCase{"CutOffWithoutFinalLineEnd", "ST:Cut\xFA\r\nPL:Here\xFA",
                   "Cut. Here. " + kTwice},
        StreamCase{"CtrlZEndsTheInputInsideARecord",
                   fieldLines({"ST:Cut"}) + "\x1A" + fieldLines({"PL:Never"}) +
                       std::string(kRecordEnd),
                   "Cut. " + kTwice},
        StreamCase{"RecordEndWithoutFinalLineEnd", "ST:Last\xFA\r\n\xAEPG\xAF",
                   "Last. " + kTwice}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::formatter
