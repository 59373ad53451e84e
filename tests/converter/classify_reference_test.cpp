/*
 * Checks which kind a reference line is given and where its landmarks are found. Each row of the
 * two tables holds a line, its kind and the positions that matter for it; analyse() runs once on
 * the line, and both the kind and the landmarks are read from that one result. Positions count
 * from 1 in the line as it stands after analysis, which can be shorter than the text in the row.
 * The first table covers ordinary references, the second the borders between kinds and lines that
 * are turned down.
 */
#include "converter/classify_reference.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/converter/line_analysis.h"

namespace bib::converter {
namespace {

using testing::analyse;
using testing::kindOf;

// Must lie outside the values that rows really expect. Neither 0 nor -1 would do: NoYear expects a
// yearPos of 0 and LeadingBracketFails a bodyEnd of -1.
constexpr int kUnchecked = -1000;

// A line, the kind it gets and the positions its writer needs; positions
// left at kUnchecked are not looked at.
struct ClassifyCase {
  // The rows name their fields, and C++ wants such initialisers in the order of declaration.
  // Moving a field here means moving it in the rows that set it.
  std::string name;
  std::string line;
  std::string kind;
  // Position of the last character, with any description and keywords included.
  int lineEnd = kUnchecked;
  // Last character before the blank that precedes a "<" or "[" part, or the end of the line if
  // there is none. A bracket at position 1 puts it at 1 - 2 = -1.
  int bodyEnd = kUnchecked;
  // Position of the first digit, so 12 in "Smith, J. (1985)", and 0 when no year is found.
  int yearPos = kUnchecked;
  // Position of the opening parenthesis, as in 11 for "Jones, K. (Ed.)".
  int edPos = kUnchecked;
  int inPos = kUnchecked;
  int publisherStart = kUnchecked;
  // The place starts two after the mark that ends the title, and the publisher two after the
  // colon. In the Book row the period is at 35 and the colon at 43, which gives 37 and 45.
  int placeStart = kUnchecked;
  int pageStart = kUnchecked;
  // Position of the blank before "pp." or "(pp.", where the text ahead of the pages stops. It
  // equals pageStart when the range has no "pp.", and is 0 when there are no pages.
  int ppPos = kUnchecked;
  int volumeStart = kUnchecked;
  int journalStart = kUnchecked;
  // An int and not a bool, so that it can hold kUnchecked as a third state.
  int hasPageRange = kUnchecked;  // 0 or 1
};

// The checks share one source line, so the label is what tells a failed position from the others.
// EXPECT_EQ does not stop the test, and one run reports each position that is off.
void expectPosition(const char* what, int expected, int actual) {
  if (expected != kUnchecked) {
    EXPECT_EQ(actual, expected) << what;
  }
}

void PrintTo(const ClassifyCase& c, std::ostream* os) { *os << c.line; }

class ClassifyReference : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyReference, GivesTheKindAndItsPositions) {
  const ClassifyCase& c = GetParam();
  // Kept in a local because `lm` refers into it until the end of the test.
  const auto a = analyse(c.line);
  const Landmarks& lm = a.landmarks;
  EXPECT_EQ(kindOf(a), c.kind);
  expectPosition("lineEnd", c.lineEnd, lm.lineEnd);
  expectPosition("bodyEnd", c.bodyEnd, lm.bodyEnd);
  expectPosition("yearPos", c.yearPos, lm.yearPos);
  expectPosition("edPos", c.edPos, lm.edPos);
  expectPosition("inPos", c.inPos, lm.inPos);
  expectPosition("publisherStart", c.publisherStart, lm.publisherStart);
  expectPosition("placeStart", c.placeStart, lm.placeStart);
  expectPosition("pageStart", c.pageStart, lm.pageStart);
  expectPosition("ppPos", c.ppPos, lm.ppPos);
  expectPosition("volumeStart", c.volumeStart, lm.volumeStart);
  expectPosition("journalStart", c.journalStart, lm.journalStart);
  // Turned into 0 or 1 to match the field in the row.
  expectPosition("hasPageRange", c.hasPageRange, lm.hasPageRange ? 1 : 0);
}

// Shared by both tables. GoogleTest needs names that are unique within a suite and made of letters
// and digits, so a row name can't hold blanks or hyphens.
auto caseName = [](const auto& info) { return info.param.name; };

// In AuthorsJoinedByAmpersand the line is 86 characters as typed, but joining the authors takes
// three away ahead of the year. That is why lineEnd is 83 and the year, typed at 25, is expected
// at 22. The last two rows look like a chapter and an article but stay unclassified: one has no
// place and publisher, the other has an issue number in parentheses after the volume.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ClassifyReference,
    ::testing::Values(
        ClassifyCase{.name = "Book",
                     .line = "Smith, J. (1985). Text and context. London: Longman.",
                     .kind = "book",
                     .lineEnd = 52,
                     .bodyEnd = 52,
                     .yearPos = 12,
                     .publisherStart = 45,
                     .placeStart = 37},
        ClassifyCase{.name = "EditedBook",
                     .line = "Jones, K. (Ed.) (1985). Handbook of discourse analysis. London: "
                             "Academic Press.",
                     .kind = "edited book",
                     .lineEnd = 79,
                     .yearPos = 18,
                     .edPos = 11,
                     .publisherStart = 65,
                     .placeStart = 57},
        ClassifyCase{.name = "Chapter",
                     .line = "Smith, J. (1985). The structure of news. In: K. Jones (Ed.), "
                             "Handbook of discourse analysis (pp. 12-34). London: Academic Press.",
                     .kind = "chapter",
                     .lineEnd = 128,
                     .yearPos = 12,
                     .edPos = 55,
                     .inPos = 42,
                     .publisherStart = 114,
                     .placeStart = 106,
                     .pageStart = 98,
                     .ppPos = 92,
                     .hasPageRange = 1},
        ClassifyCase{.name = "Article",
                     .line = "Smith, J. (1985). News as discourse. Journal of Communication, 12, "
                             "34-56.",
                     .kind = "article",
                     .lineEnd = 73,
                     .pageStart = 68,
                     .volumeStart = 64,
                     .journalStart = 38},
        ClassifyCase{.name = "AuthorsJoinedByAmpersand",
                     .line = "Smith, J., & Brown, A. (1985). News. London: Longman. <A study of "
                             "news.> [news, media]",
                     .kind = "book",
                     .lineEnd = 83,
                     .bodyEnd = 50,
                     .yearPos = 22,
                     .publisherStart = 43,
                     .placeStart = 35},
        ClassifyCase{.name = "ChapterWithoutPlace",
                     .line = "Smith, J. (1985). The news. In K. Jones (Ed.), Handbook (pp. 12-34).",
                     .kind = "unclassified",
                     .lineEnd = 68,
                     .edPos = 41},
        ClassifyCase{.name = "ArticleWithNumberInParentheses",
                     .line = "Smith, J. (1985). News. Text, 3(2), 45-67.",
                     .kind = "unclassified"}),
    caseName);

// Most rows sit next to a near twin that gets another kind. BodyCutByDescriptionFails has a body
// of 20, one short of the 21 that passes. TitleWithColon has two colons, and the later one
// separates place from publisher. An "(Ed." before the year makes an edited book, as "(Author)"
// does too, while after the year it needs a single "In" or "In:" to make a chapter. A dash counts
// as a page range only near the end of the body, not in keywords. In the last row the year is 12,
// not the "19" inside 2019 or 119.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ClassifyReference,
    ::testing::Values(
        ClassifyCase{
            .name = "BodyOf21Passes", .line = "Smith, J. (1985). Tex", .kind = "unclassified"},
        ClassifyCase{.name = "BodyOf20Fails", .line = "Smith, J. (1985). Te", .kind = "none"},
        ClassifyCase{.name = "EmptyLineFails", .line = "", .kind = "none"},
        ClassifyCase{.name = "BodyCutByDescriptionFails",
                     .line = "Smith, J. (1985). T. <A long description of the book>",
                     .kind = "none"},
        ClassifyCase{.name = "LeadingBracketFails",
                     .line = "[Smith, J. (1985). Text and context. London: Longman.]",
                     .kind = "none",
                     .bodyEnd = -1},
        ClassifyCase{.name = "TitleWithColon",
                     .line = "Jones, K. (Ed.) (1985). Handbook: A guide. London: Longman.",
                     .kind = "edited book",
                     .publisherStart = 52,
                     .placeStart = 44},
        ClassifyCase{.name = "TitleEndsWithQuestionMark",
                     .line = "Smith, J. (1985). Why? London: Longman.",
                     .kind = "book",
                     .placeStart = 24},
        ClassifyCase{.name = "BookWithoutColon",
                     .line = "Smith, J. (1985). Text and context. London, Longman.",
                     .kind = "unclassified"},
        ClassifyCase{.name = "OnlyColonInKeywords",
                     .line = "Smith, J. (1985). Text and context. London. [news: media]",
                     .kind = "unclassified"},
        ClassifyCase{.name = "ChapterMarkerAfterEditorMark",
                     .line = "Smith, J. (1985). The news. K. Jones (Ed.), Handbook. In press. "
                             "London: Longman.",
                     .kind = "chapter",
                     .inPos = 1,
                     .publisherStart = 73,
                     .placeStart = 65,
                     .ppPos = 0,
                     .hasPageRange = 0},
        ClassifyCase{.name = "BothChapterMarkers",
                     .line = "Smith, J. (1985). The news. In K. Jones (Ed.), Handbook. In: "
                             "London: Longman.",
                     .kind = "unclassified"},
        ClassifyCase{.name = "PagesAfterPublisher",
                     .line = "Smith, J. (1985). The news. In K. Jones (Ed.), Handbook. London: "
                             "Longman, pp. 12-34.",
                     .kind = "chapter",
                     .inPos = 29,
                     .publisherStart = 66,
                     .placeStart = 58,
                     .pageStart = 79,
                     .ppPos = 74,
                     .hasPageRange = 1},
        ClassifyCase{.name = "ParenthesisedPagesAfterPublisher",
                     .line = "Smith, J. (1985). The news. In K. Jones (Ed.), Handbook. London: "
                             "Longman (pp. 12-34).",
                     .kind = "chapter",
                     .pageStart = 79,
                     .ppPos = 73,
                     .hasPageRange = 1},
        ClassifyCase{.name = "PageRangeWithoutPp",
                     .line = "Smith, J. (1985). The news. In K. Jones (Ed.), Collected papers, "
                             "1-20. London: Longman.",
                     .kind = "chapter",
                     .placeStart = 72,
                     .pageStart = 66,
                     .ppPos = 66,
                     .hasPageRange = 1},
        ClassifyCase{.name = "JournalWithPeriodSeparator",
                     .line = "Smith, J. (1985). News. Journal of Things 12. 1-9.",
                     .kind = "article"},
        ClassifyCase{.name = "JournalWithColonSeparator",
                     .line = "Smith, J. (1985). News. Journal of Things, 12: 134-156.",
                     .kind = "article"},
        ClassifyCase{.name = "DashTooFarFromTheEnd",
                     .line = "Smith, J. (1985). News. Journal of Things, 12, 34-56 (in Dutch).",
                     .kind = "unclassified"},
        ClassifyCase{.name = "DashOnlyInKeywords",
                     .line = "Smith, J. (1985). Text and context. London: Longman. [socio-lingua]",
                     .kind = "book"},
        ClassifyCase{.name = "AuthorMarkBeforeYear",
                     .line = "Smith, J. (Author) (1985). The news of the day. London: Longman.",
                     .kind = "edited book",
                     .edPos = 11},
        ClassifyCase{.name = "EdAfterYearWithoutChapterMarker",
                     .line = "Smith, J. (1985). Handbook (Ed. 2). London: Longman.",
                     .kind = "unclassified"},
        ClassifyCase{.name = "NoYear",
                     .line = "Smith, J. Text and context. London: Longman. In: K. Jones (Ed.).",
                     .kind = "unclassified",
                     .yearPos = 0},
        ClassifyCase{.name = "TwentiesYearBook",
                     .line = "Smith, J. (2005). Text and context. London: Longman.",
                     .kind = "book",
                     .yearPos = 12,
                     .placeStart = 37},
        ClassifyCase{.name = "TwentiesYearArticleWithNineteenInPages",
                     .line = "Smith, J. (2019). News. Journal of Things, 12, 119-130.",
                     .kind = "article",
                     .yearPos = 12}),
    caseName);

}  // namespace
}  // namespace bib::converter
