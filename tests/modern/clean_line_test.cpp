// The first pass over a line: blanks made single, labels and bullets before
// the reference taken off, markup around titles dropped, a year at the start
// never taken for a label.

#include "modern/clean_line.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/modern/reading.h"
#include "tests/reference/modern/clean_line_plain.h"
#include "tests/support/random_text.h"

namespace bib::modern {
namespace {

using testing::LineForm;

// One row: the line as it stands in a file, and the text that must be left of it. A row with both
// the same checks that nothing is taken off.
struct CleanCase {
  const char* name;
  std::string_view line;
  std::string_view text;
  friend void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.line; }
};

class CleanLine : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanLine, LeavesTheReferenceAlone) {
  const LineForm form(GetParam().line);
  Characters chars;
  chars.useStandIns(form.standIns());
  // The text starts out filled, so cleanLine must replace what it holds and not append to it. The
  // rows that expect an empty text show that this also applies when the line has nothing to give.
  std::string text = "left from the line before";
  cleanLine(form.bytes(), chars, text);
  EXPECT_EQ(form.utf8(text), GetParam().text);
}

// The rows mark the limits of a label. "12." goes but "1999." stays as a year, and five digits are
// no label either. A number needs a blank after it, so "5.Frazier" stays, while a bullet may touch
// the name. "1. [12]" loses both labels, one after the other. Tags match in either case, but "<a
// reader's copy>" is a description and stays.
const CleanCase kCleanLines[] = {
    {"BlanksAndTabs", "Okonkwo,   A.\t(2019).  Tide.  ", "Okonkwo, A. (2019). Tide."},
    {"NoBreakSpace", "Okonkwo,\u00A0A. (2019).", "Okonkwo, A. (2019)."},
    {"BlanksBeforeALabel", "  12.   Frazier, A.", "Frazier, A."},
    {"NumberAndPeriod", "54. Frazier, A. (2019). Tide.", "Frazier, A. (2019). Tide."},
    {"NumberInSquareBrackets", "[36] E. Garmire, Tide.", "E. Garmire, Tide."},
    {"NumberInParentheses", "(12) Frazier, A. (2019). Tide.", "Frazier, A. (2019). Tide."},
    {"NumberAndParenthesis", "12) Frazier, A.", "Frazier, A."},
    {"NumberAndColon", "12: Frazier, A.", "Frazier, A."},
    {"NamedLabel", "[Smi99] Smith, J. (1999).", "Smith, J. (1999)."},
    {"TwoLabels", "1. [12] Smith, J.", "Smith, J."},
    {"BulletRightBeforeTheName", "*Santini M. Tide", "Santini M. Tide"},
    {"Bullet", "* Santini M. Tide", "Santini M. Tide"},
    {"Dash", "- Santini M. Tide", "Santini M. Tide"},
    {"YearFirst", "1999. Tide. London: Sage.", "1999. Tide. London: Sage."},
    {"YearInBracketsFirst", "(1999). Tide.", "(1999). Tide."},
    {"LongNumber", "12345. Frazier", "12345. Frazier"},
    {"NumberGluedToTheName", "5.Frazier", "5.Frazier"},
    {"WordsInParentheses", "(ab) Frazier", "(ab) Frazier"},
    {"BracketWithABlank", "[a b] Frazier", "[a b] Frazier"},
    {"LabelAlone", "12.", "12."},
    {"Markup", "Okonkwo, A. (2019). <i>Tide</i>. <EM>Sea</EM>. <Italic>Tide</italic>",
     "Okonkwo, A. (2019). Tide. Sea. Tide"},
    {"DescriptionIsNoMarkup", "Okonkwo, A. (2019). Tide. <a reader's copy>",
     "Okonkwo, A. (2019). Tide. <a reader's copy>"},
    {"Empty", "", ""},
    {"BlanksOnly", " \t ", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, CleanLine, ::testing::ValuesIn(kCleanLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelLength, CountsTheLabelAndTheBlankAfterIt) {
  // "54. Frazier" gives 4: two digits, the period and the blank. "0123." counts as a label despite
  // its four digits, where "1999." gives 0. A bracketed number may end the text, so "[1]" gives 3,
  // but a bare "12" gives 0.
  const std::pair<std::string_view, std::size_t> kLabels[] = {{"54. Frazier", 4},
                                                              {"[36] Garmire", 5},
                                                              {"(12) Frazier", 5},
                                                              {"*Santini", 1},
                                                              {"* Santini", 2},
                                                              {"# Santini", 2},
                                                              {"0123. Frazier", 6},
                                                              {"1999. Tide", 0},
                                                              {"2019) Frazier", 0},
                                                              {"(1999) Tide", 0},
                                                              {"Frazier", 0},
                                                              {"", 0},
                                                              {"12", 0},
                                                              {"[1]", 3}};
  for (const auto& [text, length] : kLabels) EXPECT_EQ(labelLength(text), length) << text;
}

// The test of many bytes a step says of every line what the rule a byte at
// a time says: lines of pieces that make a line unclean or leave it clean,
// at every place in a block of bytes, among any other bytes.
TEST(IsClean, SaysWhatTheRuleByteByByteSays) {
  bib::testing::RandomText random(29);
  const Characters chars;
  // "\xFF" is the no-break space.
  const std::string_view pieces[] = {"Tide", "a", ",", " ", " ", "  ", "\t", "\xFF", "<",  ">",
                                     "<i>", "</B>", "<em", "<span>", "<a note>", "\x90"};
  // A line may draw no pieces at all, so the empty line is covered too.
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    for (int n = random.below(40); n > 0; --n) {
      // About one draw in eight is an arbitrary byte, which brings in values the pieces lack.
      if (random.below(8) == 0) {
        line += random.anyLineByte();
      } else {
        // Pieces join by chance, so "<em" followed by ">" makes a whole tag, and two single blanks
        // make a double one.
        line += pieces[random.below(std::size(pieces))];
      }
    }
    // Stops at the first line on which the two disagree, instead of reporting up to 20000 of them.
    ASSERT_EQ(isClean(line, chars), isCleanByteByByte(line, chars)) << line;
  }
}

// A line of a UTF-8 file, whose stand-ins may be blanks of their own.
TEST(IsClean, SaysWhatTheRuleSaysOfLinesWithStandIns) {
  // The second and third lines hold an em space and a thin space; the last two have a double blank
  // and a blank at the end.
  const std::string_view lines[] = {
      "Łukasz, A. (2019). Tide… Sea.", "Łukasz,\u2003A. (2019).", "Łukasz, A.\u2009(2019).",
      "Łukasz, A. (2019). <i>Tide</i> – Sea.", "Łukasz, A.  (2019).", "Łukasz, A. (2019). "};
  for (const std::string_view utf8 : lines) {
    const LineForm form(utf8);
    Characters chars;
    chars.useStandIns(form.standIns());
    EXPECT_EQ(isClean(form.bytes(), chars), isCleanByteByByte(form.bytes(), chars)) << utf8;
  }
}

}  // namespace
}  // namespace bib::modern
