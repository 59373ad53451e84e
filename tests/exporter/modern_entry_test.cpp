// Records of the modern reading (a TY: line first) read into the places
// of an Entry: the kind from the TY: word, the titles where each kind has
// them, the date's month and day, an "et al." that ends a list, the notes
// nothing is dropped from; and continuation lines joined in any record.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exporter/continuation_lines.h"
#include "exporter/date_parts.h"
#include "exporter/modern_entry.h"
#include "exporter/read_entry.h"
#include "tests/reference/exporter/record_kind.h"

namespace bib::exporter::testing {
namespace {

// Each field line with its field end mark, as a record's lines.
struct Lines {
  explicit Lines(std::vector<std::string> fields) : text(std::move(fields)) {
    for (std::string& field : text) field += '\xFA';
    for (const std::string& field : text) views.push_back(field);
  }
  std::vector<std::string> text;
  std::vector<std::string_view> views;
};

struct PlaceCase {
  std::vector<std::string> fields;
  Kind kind;
  std::string_view title;
  std::string_view container;
  ContainerKind containerKind;
  std::vector<std::string_view> notes;
};

TEST(ModernEntry, KindAndTitlesComeFromTheTypeLine) {
  const PlaceCase kCases[] = {
      {{"TY:book", "AU:Aa, B.", "BT:A book", "PL:Bern", "PR:Lang", "YR:1999"},
       Kind::book, "A book", "", ContainerKind::collection, {}},
      // Without PL: and PR: the classic kind would be other.
      {{"TY:book", "BT:A book"}, Kind::book, "A book", "", ContainerKind::collection, {}},
      {{"TY:book", "AU:Ed, A.;Ed, B. <eds>", "BT:Collected"}, Kind::editedBook, "Collected", "",
       ContainerKind::collection, {}},
      {{"TY:chapter", "ST:A chapter", "BT:The book", "BC:Ed, A. <ed>"}, Kind::chapter,
       "A chapter", "The book", ContainerKind::collection, {}},
      {{"TY:article", "ST:An article", "JR:Journal,"}, Kind::article, "An article", "Journal,",
       ContainerKind::journal, {}},
      {{"TY:thesis", "BT:A thesis", "PR:University"}, Kind::thesis, "A thesis", "",
       ContainerKind::collection, {}},
      {{"TY:report", "BT:A report"}, Kind::report, "A report", "", ContainerKind::collection, {}},
      {{"TY:webpage", "ST:A page", "JR:A site"}, Kind::webpage, "A page", "A site",
       ContainerKind::site, {}},
      {{"TY:other", "ST:The whole text, 1999."}, Kind::other, "The whole text, 1999.", "",
       ContainerKind::collection, {}},
      // A title where the kind has none goes to the notes whole.
      {{"TY:article", "ST:An article", "BT:A book", "JR:J"}, Kind::article, "An article", "J",
       ContainerKind::journal, {"BT:A book"}},
      {{"TY:book", "ST:A title", "BT:A book"}, Kind::book, "A book", "",
       ContainerKind::collection, {"ST:A title"}},
      // A word the reading never writes: the kind of a record it could not read.
      {{"TY:film", "ST:A film"}, Kind::other, "A film", "", ContainerKind::collection,
       {"TY:film"}},
      {{"TY:", "ST:A title"}, Kind::other, "A title", "", ContainerKind::collection, {}},
  };
  for (const PlaceCase& c : kCases) {
    const Lines lines(c.fields);
    Entry entry;
    readEntry(lines.views, entry);
    const std::string shown = c.fields[0] + " " + c.fields[1];
    EXPECT_TRUE(entry.modern) << shown;
    EXPECT_EQ(entry.kind, c.kind) << shown;
    EXPECT_EQ(entry.kind, recordKind(lines.views)) << shown;
    EXPECT_EQ(entry.title, c.title) << shown;
    EXPECT_EQ(entry.container, c.container) << shown;
    if (!c.container.empty()) {
      EXPECT_EQ(entry.containerKind, c.containerKind) << shown;
    }
    EXPECT_EQ(entry.notes, c.notes) << shown;
  }
}

TEST(ModernEntry, FieldsTheClassicRecordsLackHavePlacesOfTheirOwn) {
  const Lines lines({"TY:article", "AU:Aa, B.", "ST:T", "JR:J", "ET:2nd", "V#:3", "I#:4",
                     "PG:e1002", "YR:1977/1983", "DA:Aug. 2", "GN:Review", "DO:10.1/x(y)",
                     "UR:https://example.org/a?b=c#d"});
  Entry entry;
  readEntry(lines.views, entry);
  EXPECT_EQ(entry.more.edition, "2nd");
  EXPECT_EQ(entry.more.genre, "Review");
  EXPECT_EQ(entry.more.doi, "10.1/x(y)");
  EXPECT_EQ(entry.more.url, "https://example.org/a?b=c#d");
  EXPECT_EQ(entry.year.digits, "1983");
  EXPECT_EQ(entry.more.originalYear, "1977");
  EXPECT_EQ(entry.more.month, 8);
  EXPECT_EQ(entry.more.day, 2);
  EXPECT_EQ(entry.volume, "3");
  EXPECT_EQ(entry.issue, "4");
  EXPECT_EQ(entry.pages, "e1002");
  EXPECT_TRUE(entry.notes.empty());
}

// In a classic record the same tags are no tags: their lines go to the
// notes whole, as any line of an unknown tag does.
TEST(ModernEntry, WithoutTheTypeLineTheNewTagsAreNotes) {
  const Lines lines({"AU:Aa, B.", "ST:T", "DO:10.1/x", "DA:", "TY:book"});
  Entry entry;
  readEntry(lines.views, entry);
  EXPECT_FALSE(entry.modern);
  EXPECT_EQ(entry.kind, Kind::other);
  EXPECT_EQ(entry.notes, (std::vector<std::string_view>{"DO:10.1/x", "DA:", "TY:book"}));
  EXPECT_TRUE(entry.more == ModernFields{});
}

TEST(ModernEntry, NothingIsDropped) {
  const struct {
    std::vector<std::string> fields;
    std::vector<std::string_view> notes;
  } kCases[] = {
      {{"TY:book", "BT:A", "BT:B"}, {"BT:B"}},
      {{"TY:book", "BT:A", "TY:article"}, {"TY:article"}},
      {{"TY:book", "BT:A", "XX:what is this"}, {"XX:what is this"}},
      // A date that reads as no month, and a month with no year to go with.
      {{"TY:book", "BT:A", "YR:1999", "DA:Spring"}, {"Spring"}},
      {{"TY:book", "BT:A", "DA:May 5"}, {"May 5"}},
      {{"TY:book", "BT:A", "YR:n.d.", "DA:May 5"}, {"May 5"}},
      {{"TY:book", "BT:A", "BD:a description", "SD:another", "AN:TOO LONG REFERENCE!!!"},
       {"a description", "another", "TOO LONG REFERENCE!!!"}},
  };
  for (const auto& c : kCases) {
    const Lines lines(c.fields);
    Entry entry;
    readEntry(lines.views, entry);
    EXPECT_EQ(entry.notes, c.notes) << c.fields.back();
    EXPECT_EQ(entry.more.month, 0) << c.fields.back();
  }
}

TEST(ModernEntry, EtAlEndsAListAndIsCut) {
  const struct {
    std::string_view list;
    std::string_view names;
    bool etAl;
  } kCases[] = {
      {"Smith, J.;et al.", "Smith, J.", true},
      {"Smith, J.;Brown, B.;et al", "Smith, J.;Brown, B.", true},
      {"Smith, J.; Et al. ", "Smith, J.", true},
      {"Smith, J.;et al. <eds>", "Smith, J.", true},
      {"Smith, J.;et alii", "Smith, J.;et alii", false},
      {"et al.", "et al.", false},
      {";et al.", ";et al.", false},
      {"Smith, J.", "Smith, J.", false},
  };
  for (const auto& c : kCases) {
    std::string_view list = c.list;
    EXPECT_EQ(cutEtAl(list), c.etAl) << c.list;
    EXPECT_EQ(list, c.names) << c.list;
  }
  const Lines lines({"TY:chapter", "AU:Aa, B.;et al.", "ST:T", "BC:Ed, C.;et al. <eds>"});
  Entry entry;
  readEntry(lines.views, entry);
  EXPECT_EQ(entry.authorLists, (std::vector<std::string_view>{"Aa, B."}));
  EXPECT_EQ(entry.keyNames, "Aa, B.");
  EXPECT_EQ(entry.editorLists, (std::vector<std::string_view>{"Ed, C."}));
  EXPECT_TRUE(entry.more.authorsEtAl);
  EXPECT_TRUE(entry.more.editorsEtAl);
}

TEST(DateParts, MonthAndDayOfADateText) {
  const struct {
    std::string_view text;
    int month;
    int day;
    int lastDay;
  } kCases[] = {
      {"August 2", 8, 2, 0},
      {"2 August", 8, 2, 0},
      {"Aug. 2", 8, 2, 0},
      {"aug 2nd", 8, 2, 0},
      {"SEPTEMBER 30", 9, 30, 0},
      {"Sept. 1", 9, 1, 0},
      {"May", 5, 0, 0},
      {"May, 5", 5, 5, 0},
      {"March 3-5", 3, 3, 5},
      {"3-5 March", 3, 3, 5},
      // German, French, Spanish, Italian and Dutch, code page 850.
      {"2. M\x84rz", 3, 2, 0},
      {"M\x8Erz", 3, 0, 0},
      {"Mai", 5, 0, 0},
      {"Dez.", 12, 0, 0},
      {"1er mai", 5, 1, 0},
      {"f\x82vrier", 2, 0, 0},
      {"ao\x96t", 8, 0, 0},
      {"D\x90" "cembre", 12, 0, 0},
      {"juil.", 7, 0, 0},
      {"3 de marzo", 3, 3, 0},
      {"ene.", 1, 0, 0},
      {"12 giugno", 6, 12, 0},
      {"ott.", 10, 0, 0},
      {"maart", 3, 0, 0},
      {"mrt.", 3, 0, 0},
      {"31 mei", 5, 31, 0},
      // What is no month and a day.
      {"Spring", 0, 0, 0},
      {"", 0, 0, 0},
      {"2 and 3 May", 0, 0, 0},
      {"March-April", 0, 0, 0},
      {"May June", 0, 0, 0},
      {"32 May", 0, 0, 0},
      {"0 May", 0, 0, 0},
      {"5-3 May", 0, 0, 0},
      {"May 2 3", 0, 0, 0},
      {"2", 0, 0, 0},
      {"Mayo 2x", 0, 0, 0},
  };
  for (const auto& c : kCases) {
    MonthDay date;
    EXPECT_EQ(readMonthDay(c.text, date), c.month != 0) << c.text;
    EXPECT_EQ(date.month, c.month) << c.text;
    EXPECT_EQ(date.day, c.day) << c.text;
    EXPECT_EQ(date.lastDay, c.lastDay) << c.text;
  }
}

TEST(DateParts, YearsOfTheModernReading) {
  const struct {
    std::string_view text;
    std::string_view digits;
    std::string_view suffix;
    std::string_view literal;
    std::string_view original;
  } kCases[] = {
      {"1999", "1999", "", "", ""},
      {"1999b", "1999", "b", "", ""},
      {"1977/1983", "1983", "", "", "1977"},
      {" 1977/1983 ", "1983", "", "", "1977"},
      {"n.d.", "", "", "n.d.", ""},
      {"in press", "", "", "in press", ""},
      {"1977/83", "", "", "1977/83", ""},
      {"1977-1983", "", "", "1977-1983", ""},
  };
  for (const auto& c : kCases) {
    std::string_view original = "stale";
    const Year year = parseModernYear(c.text, original);
    EXPECT_EQ(year.digits, c.digits) << c.text;
    EXPECT_EQ(year.suffix, c.suffix) << c.text;
    EXPECT_EQ(year.literal, c.literal) << c.text;
    EXPECT_EQ(original, c.original) << c.text;
  }
}

TEST(ContinuationLines, AreJoinedToTheFieldLineBefore) {
  const struct {
    std::vector<std::string_view> lines;
    std::vector<std::string_view> joined;
  } kCases[] = {
      {{"AU:Aa, B.;\xFA", "CT:Cc, D.\xFA", "YR:1999\xFA"}, {"AU:Aa, B.;Cc, D.\xFA", "YR:1999\xFA"}},
      {{"ST:a\xFA", "CT:b\xFA", "CT:c\xFA", "\xAEPG\xAF"}, {"ST:abc\xFA", "\xAEPG\xAF"}},
      // Without end marks, as a hand-written file may have them.
      {{"ST:a", "CT:b", "CT:c\xFA"}, {"ST:abc"}},
      {{"ST:a\xFA", "CT:", "CT:\xFA"}, {"ST:a\xFA"}},
      // No field line before: the continuation is a line of its own.
      {{"CT:a\xFA", "CT:b\xFA"}, {"CT:ab\xFA"}},
      {{"no tag\xFA", "CT:b\xFA"}, {"no tag\xFA", "CT:b\xFA"}},
      {{"AU:a\xFA", "", "CT:b\xFA"}, {"AU:a\xFA", "", "CT:b\xFA"}},
      {{"\xAEPG\xAF", "CT:b\xFA"}, {"\xAEPG\xAF", "CT:b\xFA"}},
  };
  for (const auto& c : kCases) {
    std::string text;
    std::vector<std::string_view> joined;
    joinContinuationLines(c.lines, text, joined);
    EXPECT_EQ(joined, c.joined) << c.lines.front();
  }
}

// A title of 300 bytes, written as the record file holds it: 251 bytes of
// text in its field line of 255, the rest in a continuation line.
TEST(ContinuationLines, AFieldPastOneLineIsReadWhole) {
  std::string title;
  for (int k = 0; title.size() < 300; ++k) title += "word" + std::to_string(k) + " ";
  title.resize(300);
  const std::string first = "ST:" + title.substr(0, 251) + "\xFA";
  const std::string rest = "CT:" + title.substr(251) + "\xFA";
  ASSERT_EQ(first.size(), 255u);
  for (const bool modern : {false, true}) {
    std::vector<std::string_view> lines;
    if (modern) lines.push_back("TY:article\xFA");
    lines.insert(lines.end(), {"AU:Aa, B.\xFA", first, rest, "JR:J\xFA", "\xAEPG\xAF"});
    Entry entry;
    readEntry(lines, entry);
    EXPECT_EQ(entry.title, title);
    EXPECT_EQ(entry.kind, Kind::article);
    EXPECT_TRUE(entry.notes.empty());
  }
}

// Classic records with continuation lines among their fields: the reading
// told which raw lines hold a colon past their tag reads them as it does
// searching every line, and as the kind of the joined lines.
TEST(ContinuationLines, JoinedRecordsReadAsWhenEveryLineIsSearched) {
  const std::vector<std::string> table{
      "AU:Aa, B.;\xFA", "CT:Cc, D. <eds>\xFA", "CT:\xFA", "BT:Book\xFA", "ST:Chapter\xFA",
      "BC:Ed, B.\xFA",  "CT: <ed>\xFA",        "PL:Bern\xFA", "PR:Lang\xFA", "YR:1991\xFA",
      "JR:J\xFA",       "CT:ournal, 3\xFA",    "CT:PR:x\xFA", "KW:[a,\xFA", "CT: b]\xFA", "\xAEPG\xAF"};
  std::mt19937 random(23);
  std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
  std::uniform_int_distribution<std::size_t> count(1, 14);
  Entry fast;
  Entry plain;
  for (int k = 0; k < 5000; ++k) {
    std::vector<std::string_view> lines;
    for (std::size_t n = count(random); n > 0; --n) lines.push_back(table[pick(random)]);
    std::uint64_t colonLines = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (lines[n].find(':', 3) != std::string_view::npos) colonLines |= std::uint64_t{1} << n;
    }
    readEntry(lines, fast, colonLines);
    readEntry(lines, plain);
    std::string shown;
    for (const std::string_view line : lines) shown.append(line).append(" | ");
    ASSERT_TRUE(fast == plain) << shown;
    ASSERT_EQ(fast.kind, recordKind(lines)) << shown;
  }
}

}  // namespace
}  // namespace bib::exporter::testing
