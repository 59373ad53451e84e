/*
 * Checks the positions and flags that findMarkers leaves behind, for lines that markersOf has
 * first reset and normalised. One table covers the end of the body and the "<...>" and "[...]"
 * parts, the other the year and the editor and author marks. Positions count from 1, and 0 stands
 * for a text that was not found. findMarkers may also rewrite a byte of the line, so the line
 * itself is compared as well as its landmarks.
 */
#include "converter/find_markers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/converter/line_analysis.h"

namespace bib::converter {
namespace {

using testing::markersOf;

struct MarkersCase {
  std::string name;
  std::string line;
  std::string lineAfter;  // the line as findMarkers leaves it
  // The body ends two before the opening mark, which drops the blank between them: with "<" at 21
  // it ends at 19. When both marks are there "<" decides, even if it comes second: with "[" at 21
  // and "<" at 28 the body ends at 26. A "[" at 1 gives 1 - 2 = -1.
  int bodyEnd;
  bool hasKeywords;
  bool hasDescription;
};

// GoogleTest calls this to print the parameter of a failing case, so the report shows the line
// under test.
void PrintTo(const MarkersCase& c, std::ostream* os) { *os << c.line; }

class FindMarkers : public ::testing::TestWithParam<MarkersCase> {};

TEST_P(FindMarkers, BodyEndsBeforeDescriptionAndKeywords) {
  const MarkersCase& c = GetParam();
  const auto a = markersOf(c.line);
  EXPECT_EQ(a.line.str(), c.lineAfter);
  EXPECT_EQ(a.landmarks.lineEnd, static_cast<int>(c.lineAfter.size()));
  EXPECT_EQ(a.landmarks.bodyEnd, c.bodyEnd);
  EXPECT_EQ(a.landmarks.hasKeywords, c.hasKeywords);
  EXPECT_EQ(a.landmarks.hasDescription, c.hasDescription);
}

// An unclosed description is closed by writing ">" over a byte, not by inserting one, so the line
// keeps its length: the byte before "[" is lost, or the last byte of the line when no "[" follows.
INSTANTIATE_TEST_SUITE_P(
    Markers, FindMarkers,
    ::testing::Values(
        MarkersCase{"Plain", "Ab (1985). Title. London: Longman.",
                    "Ab (1985). Title. London: Longman.", 34, false, false},
        MarkersCase{"DescriptionAndKeywords", "Ab (1985). T. L: P. <A note.> [news]",
                    "Ab (1985). T. L: P. <A note.> [news]", 19, true, true},
        MarkersCase{"UnclosedDescriptionAtTheEnd", "Ab (1985). T. L: P. <A short note.",
                    "Ab (1985). T. L: P. <A short note>", 19, false, true},
        MarkersCase{"UnclosedDescriptionBeforeKeywords", "Ab (1985). T. L: P. <A short note [news]",
                    "Ab (1985). T. L: P. <A short note>[news]", 19, true, true},
        MarkersCase{"KeywordsBeforeDescription", "Ab (1985). T. L: P. [news] <A note.>",
                    "Ab (1985). T. L: P. [news] <A note.>", 26, true, true},
        MarkersCase{"KeywordsFirst", "[news] Ab (1985). T. L: P.", "[news] Ab (1985). T. L: P.", -1,
                    true, false},
        // Nothing stands before a leading "[" to close the description over.
        MarkersCase{"KeywordsFirstAndUnclosedDescription", "[news] Ab (1985). <A note",
                    "[news] Ab (1985). <A note", 17, true, true}),
    [](const auto& info) { return info.param.name; });

TEST(FindMarkers, ClosingTheDescriptionCanHideALaterText) {
  // The ">" is written over the "9" of the only "19": no year is left.
  const auto a = markersOf("Abcdefghij klmnopqrstuvw. <note 19[kw]");
  EXPECT_EQ(a.line.str(), "Abcdefghij klmnopqrstuvw. <note 1>[kw]");
  EXPECT_EQ(a.landmarks.yearPos, 0);
  EXPECT_TRUE(a.landmarks.isUnclassified);
}

struct MarksCase {
  std::string name;
  std::string line;
  // Position of the year's first digit. For a year found as "(20dd" that is one past the
  // parenthesis: "(" at 11 gives 12.
  int yearPos;
  // An author mark takes the place of an editor mark: with "(Ed.)" at 11 and "(Author)" at 17 this
  // is 17.
  int edPos;
  int authorMarkPos;
  bool isUnclassified;
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.line; }

class EditorAndYearMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(EditorAndYearMarks, AreTheFirstOccurrences) {
  const MarksCase& c = GetParam();
  const auto a = markersOf(c.line);
  EXPECT_EQ(a.landmarks.yearPos, c.yearPos);
  EXPECT_EQ(a.landmarks.edPos, c.edPos);
  EXPECT_EQ(a.landmarks.authorMarkPos, c.authorMarkPos);
  EXPECT_EQ(a.landmarks.hasAuthorMark, c.authorMarkPos > 0);
  EXPECT_EQ(a.landmarks.isUnclassified, c.isUnclassified);
}

// The search for "19" covers the whole line, so a year inside the keywords or a number among the
// names counts too. A "(20" without two digits after it does not end the search: in "Smith (20x)
// and (2010)" the year is found at 18.
INSTANTIATE_TEST_SUITE_P(
    Marks, EditorAndYearMarks,
    ::testing::Values(
        MarksCase{"Year", "Smith, J. (1985). Text.", 12, 0, 0, false},
        MarksCase{"EditorMark", "Jones, K. (Ed.) (1985). Handbook.", 18, 11, 0, false},
        MarksCase{"AuthorMarkWinsOverEd", "Jones, K. (Ed.) (Author) (1985).", 27, 17, 17, false},
        MarksCase{"YearOnlyInKeywords", "Smith, J. Text and more text. [1984]", 32, 0, 0, false},
        MarksCase{"NoYear", "Smith, J. Text and more text. (Ed.)", 0, 31, 0, true},
        // Years of this century: "(20" and two digits before the first "19".
        MarksCase{"TwentiesYear", "Smith, J. (2005). Text.", 12, 0, 0, false},
        MarksCase{"TwentiesYearHoldingNineteen", "Smith, J. (2019). Pages 119-130.", 12, 0, 0,
                  false},
        MarksCase{"TwentiesYearWithLetter", "Smith, J. (2019a). Text.", 12, 0, 0, false},
        MarksCase{"TwentiesYearAtLineStart", "(2001). Anonymous text.", 2, 0, 0, false},
        MarksCase{"NineteenFirst", "Smith, J. (1985). Reprinted (2005).", 12, 0, 0, false},
        MarksCase{"NineteenInNamesFirst", "Smith 19, J. (2005). Text.", 7, 0, 0, false},
        MarksCase{"TwentyWithoutTwoDigits", "Smith, J. (20th century). Text.", 0, 0, 0, true},
        MarksCase{"TwentyWithOneDigit", "Smith, J. (200). Text.", 0, 0, 0, true},
        MarksCase{"TwentyCutByTheLineEnd", "Smith, J. Text and text (20", 0, 0, 0, true},
        MarksCase{"LaterTwentiesYearStillFound", "Smith (20x) and (2010). Text.", 18, 0, 0, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bib::converter
