// Lines at the limits: full lines that carry the notice, landmarks that point
// past either end of the line, bodies just long and just too short.

#include <gtest/gtest.h>

#include <string>

#include "tests/converter/line_analysis.h"

namespace bib::converter {
namespace {

using testing::record;
using testing::recordOf;

// Checks conversion at three limits: lines of 254 and 255 bytes, landmarks near or past the end of
// the line, and bodies of 20 and 21 characters. Each suite is driven by a table whose rows hold a
// name, an input and an expectation, and the row names become the test names. The first two suites
// go through recordOf and look at the record text. The length suite builds its own sink, writer
// and record file around convertLine, because it checks the returned bool together with what was
// written.
constexpr std::size_t kFullLine = 255;

// prefix, a run of "x", suffix: `size` bytes in all.
std::string filled(const std::string& prefix, const std::string& suffix,
                   std::size_t size = kFullLine) {
  // Prefix and suffix together must fit in `size`. The lengths are unsigned, so a longer pair
  // would wrap round to a huge count and make std::string throw. For the Book row, 255 - 18 - 18
  // leaves 219 bytes of padding.
  return prefix + std::string(size - prefix.size() - suffix.size(), 'x') + suffix;
}
// Repeats the arithmetic of filled() at its default size. The two must stay in step, since one
// builds the input and the other the expected text.
std::string filling(const std::string& prefix, const std::string& suffix) {
  return std::string(kFullLine - prefix.size() - suffix.size(), 'x');
}

struct FullLineCase {
  std::string name;
  std::string prefix;
  std::string suffix;
  std::string expected;  // with the run of "x" written as a single "x"
};

// GoogleTest prints a parameter through this overload in place of a dump of its bytes. The name is
// enough here, as the line itself is mostly padding.
void PrintTo(const FullLineCase& c, std::ostream* os) { *os << c.name; }

class FullLine : public ::testing::TestWithParam<FullLineCase> {};

// The run of "x" stands for the padding in the expected record.
TEST_P(FullLine, EndsItsRecordWithTheNotice) {
  const FullLineCase& c = GetParam();
  std::string expected = c.expected;
  // find() takes the first "x" in the record, so no field ahead of the padded one may contain that
  // letter. A row with no "x" would make replace() throw std::out_of_range. In
  // UnclassifiedWithoutYear, "Minutes x." grows to hold 255 - 8 - 1 = 246 of them.
  expected.replace(expected.find('x'), 1, filling(c.prefix, c.suffix));
  EXPECT_EQ(recordOf(filled(c.prefix, c.suffix)), expected);
}

// Takes one "x" out of the same rows. Together with the test above, this fixes the start of the
// notice between 254 and 255 bytes.
TEST_P(FullLine, OneByteShorterHasNoNotice) {
  const FullLineCase& c = GetParam();
  const std::string written = recordOf(filled(c.prefix, c.suffix, kFullLine - 1));
  EXPECT_EQ(written.find("AN:"), std::string::npos);
  // An empty record would lack the notice too, so this keeps the check above from passing on a
  // line that was not converted.
  EXPECT_NE(written, "");
}

// One row for each form of record that can carry the notice. The wording is compared exactly, and
// the Chapter row expects its words in another order than the other rows. Without a year, the
// words before the padding stay in the title, its final period is kept and an empty KW: field is
// written.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FullLine,
    ::testing::Values(FullLineCase{"Book", "Smith, J. (1985). ", ". London: Longman.",
                                   record({{"AU:", "Smith, J."},
                                           {"BT:", "x"},
                                           {"PL:", "London"},
                                           {"PR:", "Longman"},
                                           {"YR:", "1985"},
                                           {"AN:", "TOO LONG REFERENCE!!!"}})},
                      FullLineCase{"Chapter", "Smith, J. (1985). News. In E. Editor (Ed.). ",
                                   ". (pp. 1-9). London: Longman. [news]",
                                   record({{"AU:", "Smith, J."},
                                           {"ST:", "News"},
                                           {"BT:", "x."},
                                           {"BC:", "Editor, E. <ed>"},
                                           {"PL:", "London"},
                                           {"PR:", "Longman"},
                                           {"YR:", "1985"},
                                           {"PG:", "1-9"},
                                           {"KW:", "[news]"},
                                           {"AN:", "REFERENCE TOO LONG!!!"}})},
                      FullLineCase{"Article", "Smith, J. (1985). ", ". Journal, 12, 34-56.",
                                   record({{"AU:", "Smith, J."},
                                           {"ST:", "x"},
                                           {"JR:", "Journal,"},
                                           {"YR:", "1985"},
                                           {"V#:", "12"},
                                           {"PG:", "34-56"},
                                           {"AN:", "TOO LONG REFERENCE!!!"}})},
                      // The form with a year says so too: a user must learn that the line
                      // was cut.
                      FullLineCase{"UnclassifiedWithYear", "Smith, J. (1985). ", ". <notes> [news]",
                                   record({{"AU:", "Smith, J."},
                                           {"ST:", "x"},
                                           {"SD:", "notes"},
                                           {"YR:", "1985"},
                                           {"KW:", "[news]"},
                                           {"AN:", "TOO LONG REFERENCE!!!"}})},
                      FullLineCase{"UnclassifiedWithoutYear", "Minutes ", ".",
                                   record({{"ST:", "Minutes x."},
                                           {"KW:", ""},
                                           {"AN:", "TOO LONG REFERENCE!!!"}})}),
    [](const auto& info) { return info.param.name; });

struct EdgeCase {
  std::string name;
  std::string line;
  std::string expected;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.line; }

class LandmarksNearTheEnds : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LandmarksNearTheEnds, CutFieldsAtTheLine) {
  EXPECT_EQ(recordOf(GetParam().line), GetParam().expected);
}

// Positions count from 1. The author field ends three before the year: for "(1985" at 12 that is
// 9, the end of "Smith, J.". In NineteenEndsTheLine the year is found at 43 of 44 characters, so
// the author stops at 40, in the middle of "term", and a title start seven past the year, at 50,
// leaves the title empty. In NoBlankAfterEditorMark, place and publisher start two after the
// period and the colon, which skips a letter where the blank is absent and gives "ondon" and
// "ongman".
INSTANTIATE_TEST_SUITE_P(
    Bounds, LandmarksNearTheEnds,
    ::testing::Values(
        // The year and the title start lie past the end of the line.
        EdgeCase{"NineteenEndsTheLine", "Minutes of the reading group, spring term 19",
                 record({{"AU:", "Minutes of the reading group, spring ter"},
                         {"ST:", ""},
                         {"YR:", "19"}})},
        EdgeCase{"NineteenAfterTheBookParts", "Smith, J. Text. London: Longman. 19",
                 record({{"AU:", "Smith, J. Text. London: Longman"},
                         {"BT:", ""},
                         {"PL:", "London"},
                         {"PR:", "Longman. 19"},
                         {"YR:", "19"}})},
        // "In" stands at position 1 for this chapter: the title span ends
        // before the line and the editor list is taken from position 4.
        EdgeCase{"ChapterMarkerAfterEditorMark",
                 "Smith, J. (1985). The news. K. Jones (Ed.), Handbook. In press. London: Longman.",
                 record({{"AU:", "Smith, J."},
                         {"ST:", ""},
                         {"BT:", "Handbook. In press."},
                         {"BC:", "th, J. (1985). The news. K. Jones <ed>"},
                         {"PL:", "London"},
                         {"PR:", "Longman"},
                         {"YR:", "1985"}})},
        // Pages that end the line run to its end.
        EdgeCase{"PagesEndTheLine",
                 "Smith, J. (1985). News. In E. Editor (Ed.). Media. London: Longman, pp. 12-34",
                 record({{"AU:", "Smith, J."},
                         {"ST:", "News"},
                         {"BT:", "Media."},
                         {"BC:", "Editor, E. <ed>"},
                         {"PL:", "London"},
                         {"PR:", "Longman, "},
                         {"YR:", "1985"},
                         {"PG:", "12-34"}})},
        // No blank follows the editor mark: the collection title is empty.
        EdgeCase{"NoBlankAfterEditorMark",
                 "Smith, J. (1985). News. In E. Editor (Eds.),Media.London:Longman.",
                 record({{"AU:", "Smith, J."},
                         {"ST:", "News"},
                         {"BT:", ""},
                         {"BC:", "Editor, E. <eds>"},
                         {"PL:", "ondon"},
                         {"PR:", "ongman"},
                         {"YR:", "1985"}})}),
    [](const auto& info) { return info.param.name; });

struct LengthCase {
  std::string name;
  std::string line;
  bool writes;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.line; }

class LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTest, DecidesWhetherALineYieldsARecord) {
  LineString line(GetParam().line);
  StringSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  EXPECT_EQ(convertLine(line, records), GetParam().writes);
  // Flushed before the sink is read, so that text still held by the writer counts as written.
  out.flush();
  EXPECT_EQ(sink.text().empty(), !GetParam().writes);
}

// The limit applies to the body, not the line: Body20BeforeKeywords is 36 characters long but has
// only 20 before the blank and the bracket. LeadingBracket has no body at all in spite of its 42
// characters. The ampersand row has 22 characters as typed, and joining the authors takes away
// three, which leaves 19.
INSTANTIATE_TEST_SUITE_P(
    Bodies, LengthTest,
    ::testing::Values(
        LengthCase{"Body21", "Smith, J. (1985). Tex", true},
        LengthCase{"Body20", "Smith, J. (1985). Te", false},
        LengthCase{"Body20BeforeKeywords", "Smith, J. (1985). Te [many keywords]", false},
        LengthCase{"Body21BeforeKeywords", "Smith, J. (1985). Tex [many keywords]", true},
        LengthCase{"Empty", "", false},
        LengthCase{"LeadingBracket", "[Smith, J. (1985). Text. London: Longman.]", false},
        LengthCase{"AmpersandShortensBelowTheLimit", "Ab, J., & Cd, K. (1985", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bib::converter
