// The numbers that close an article, read from the right end in the forms
// the styles write them, the pages named as such anywhere, and the page
// ranges the other rules ask for.

#include "modern/numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::Piece;

// Checks four readers of numbers: journalNumbersAtEnd and labelledPages return the texts they read
// together with token positions, while pageRangeStart and pageRangeAt return a position alone.
// Positions are checked by turning the tokens between two of them back into text, so a row shows
// which words were taken and needs no index. An end position is one past the last token. The two
// range functions say "none" by giving back the position they started from, the end for
// pageRangeStart and the beginning for pageRangeAt.
struct NumbersCase {
  const char* name;
  std::string_view text;
  // What stands before the numbers, the journal's name and its marks.
  std::string_view before;
  // Kept as written, be it a number, a span such as "524-525", a Roman numeral or a number with a
  // letter, but without its label. Empty when the line names no volume.
  std::string_view volume;
  // The label goes, so "No. 3" gives "3", but "Suppl 1" stays whole because the word is part of
  // the issue.
  std::string_view issue;
  // Dashes and blanks are made alike: "226–240" and "226-240" give the same text, and "1,5"
  // becomes "1, 5". A shortened range is not filled out, so "226 - 40" gives "226-40".
  std::string_view pages;
  // Tells of a label on the pages only. "23, no. 5: 66-78" has one on its issue and is still
  // false.
  bool labelled;
  friend void PrintTo(const NumbersCase& c, std::ostream* os) { *os << c.text; }
};

class JournalNumbers : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(JournalNumbers, AreReadFromTheEnd) {
  const NumbersCase& c = GetParam();
  const Piece piece(c.text);
  const auto numbers = journalNumbersAtEnd(piece.tokens(), 0, piece.size());
  // Without a find, the position and texts checked below would say nothing, so the row ends here.
  ASSERT_TRUE(numbers.found);
  // What stands before the first number, or before its label, is left for the journal's name with
  // its comma: "Journal of Tides, Vol. 5, No. 3" leaves "Journal of Tides,".
  EXPECT_EQ(piece.span(0, numbers.first), c.before);
  EXPECT_EQ(piece.utf8(numbers.volume), c.volume);
  EXPECT_EQ(piece.utf8(numbers.issue), c.issue);
  EXPECT_EQ(piece.utf8(numbers.pages), c.pages);
  EXPECT_EQ(numbers.labelledPages, c.labelled);
}

// The same mark can mean different things, and what follows decides. In "66: 942-949" the colon
// leads to pages, but in "2: 3 (1970), 337-363" to an issue, as the pages come later. "28,
// 239-252" is volume and pages, while "44, 9, 600-605" has an issue between them. A slash parts
// volume and issue in "XLII/248", joins a double issue in "11/12", and parts issue and year in
// "3/2007", where the volume stays empty. A year or season after the numbers does not hide them.
const NumbersCase kNumbers[] = {
    {"ApaVolumeIssuePages", "Journal of Tides, 27(2), 226-240", "Journal of Tides,", "27", "2",
     "226-240", false},
    {"EnDash", "Journal of Tides, 27(2), 226–240", "Journal of Tides,", "27", "2", "226-240",
     false},
    {"BlanksAroundTheDash", "Journal of Tides, 27(2), 226 - 40", "Journal of Tides,", "27", "2",
     "226-40", false},
    {"VolumeColonPages", "Journal of Tides 66: 942-949", "Journal of Tides", "66", "", "942-949",
     false},
    {"VolumeCommaPages", "Journal of Tides, 28, 239-252", "Journal of Tides,", "28", "", "239-252",
     false},
    {"VolumeAndIssueOnly", "Journal of Tides, 4(1)", "Journal of Tides,", "4", "1", "", false},
    {"ArticleNumber", "Journal of Tides, 14(2), e1002", "Journal of Tides,", "14", "2", "e1002",
     false},
    {"SupplementIssue", "Journal of Tides, 27(Suppl 1), S12-S19", "Journal of Tides,", "27",
     "Suppl 1", "S12-S19", false},
    {"VolumeSpan", "Journal of Tides, 524-525(3), 12-19", "Journal of Tides,", "524-525", "3",
     "12-19", false},
    {"RomanVolume", "Journal of Tides, LXVI, 12-19", "Journal of Tides,", "LXVI", "", "12-19",
     false},
    {"VolumeWithALetter", "Journal of Tides, 12A(3), 5-9", "Journal of Tides,", "12A", "3", "5-9",
     false},
    {"CommaBeforeTheIssue", "Current Tides 55, (6), 1-9", "Current Tides", "55", "6", "1-9", false},
    {"Labels", "Journal of Tides, Vol. 5, No. 3, pp. 1-20", "Journal of Tides,", "5", "3", "1-20",
     true},
    {"ChicagoNo", "Journal of Tides 23, no. 5: 66-78", "Journal of Tides", "23", "5", "66-78",
     false},
    {"FrenchNumero", "Journal of Tides, vol. 17, n° 3, p. 33-58", "Journal of Tides,", "17", "3",
     "33-58", true},
    {"GermanLabels", "Zeitschrift für Gezeiten, Jg. 14, H. 7, S. 201-214",
     "Zeitschrift für Gezeiten,", "14", "7", "201-214", true},
    {"VolumeIssuePagesWithCommas", "Zeitschrift für Gezeiten, 44, 9, 600-605",
     "Zeitschrift für Gezeiten,", "44", "9", "600-605", false},
    {"IssueAfterACommaBeforeAYear", "Journal of Tides 40, 4 (2009): 408-419", "Journal of Tides",
     "40", "4", "408-419", false},
    {"IssueAfterAColon", "Comparative Tides, 2: 3 (1970), 337-363", "Comparative Tides,", "2", "3",
     "337-363", false},
    {"VolumeDotIssue", "Style Tides 44.4 (2010): 469-495", "Style Tides", "44", "4", "469-495",
     false},
    {"SeasonAfterThePages", "Journal of Tides, 48 (4), pp. 193-4, Autumn", "Journal of Tides,",
     "48", "4", "193-4", true},
    {"YearAfterTheIssue", "Journal of Tides 2 (1) 2011", "Journal of Tides", "2", "1", "", false},
    {"NewspaperPagesList", "Journal of Tides, 76(2), pp. 1, 5", "Journal of Tides,", "76", "2",
     "1, 5", true},
    {"PagesListAfterTheIssue", "Journal of Tides, 73(1), 1,5", "Journal of Tides,", "73", "1",
     "1, 5", false},
    {"LabelledPagesAlone", "Journal of Tides, pp. 12-34", "Journal of Tides,", "", "", "12-34",
     true},
    {"VolumeAfterItsLabel", "Tides Rev. Vol 65", "Tides Rev.", "65", "", "", false},
    {"RomanVolumeColonIssue", "Tides Review XIV:2, 65-77", "Tides Review", "XIV", "2", "65-77",
     false},
    {"VolumeSlashIssue", "Tides Review XLII/248, 133-145", "Tides Review", "XLII", "248", "133-145",
     false},
    {"DoubleIssueAfterTheVolume", "Tides Review, 35, 11/12, 39-54", "Tides Review,", "35", "11/12",
     "39-54", false},
    {"IssueOfAYear", "Tides Review. 3/2007, 3-9", "Tides Review.", "", "3", "3-9", false},
    {"DoubleIssueByItsLabel", "Annales des marées, n° 609-610, pp. 648-650", "Annales des marées,",
     "", "609-610", "648-650", true},
};

// The prefix Cases serves other fixtures too; the fixture's name after it keeps the tests apart.
INSTANTIATE_TEST_SUITE_P(Cases, JournalNumbers, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// A year or a season alone after the name is no volume. Without this rule "Journal of Tides, 2019"
// would gain a volume 2019.
TEST(JournalNumbers, NoneWithoutNumbersAtTheEnd) {
  for (const std::string_view text :
       {"Journal of Tides", "Journal of Tides, 2019", "Journal of Tides, Spring", ""}) {
    const Piece piece(text);
    EXPECT_FALSE(journalNumbersAtEnd(piece.tokens(), 0, piece.size()).found) << text;
  }
}

struct PagesCase {
  const char* name;
  std::string_view text;
  // The tokens the pages take with their label and brackets, or empty.
  std::string_view taken;
  // The numbers without label or brackets and with a plain hyphen: "(S. 45–67)" gives "45-67",
  // while the taken text keeps its dash.
  std::string_view pages;
  friend void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.text; }
};

class LabelledPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(LabelledPages, AreFoundWithTheirLabel) {
  const Piece piece(GetParam().text);
  const Pages pages = labelledPages(piece.tokens(), 0, piece.size());
  // A row with nothing in taken expects no find, and the two checks below then ask for an empty
  // span and empty pages as well.
  EXPECT_EQ(pages.found, !GetParam().taken.empty());
  EXPECT_EQ(piece.span(pages.first, pages.last), GetParam().taken);
  EXPECT_EQ(piece.utf8(pages.pages), GetParam().pages);
}

// "S." is a German label before a number but an initial before a name, so "S. Adebayo" must give
// nothing. Numbers without a label are not taken however much they look like pages. Of two
// labelled ranges the later one counts, and the comma before a label stays outside.
const PagesCase kPages[] = {
    {"InBrackets", "Harbour stories (pp. 1-20). Oxford", "(pp. 1-20)", "1-20"},
    {"AfterAComma", "Harbour stories, pp. 47-73", "pp. 47-73", "47-73"},
    {"OnePage", "Harbour stories, p. 7", "p. 7", "7"},
    {"GermanSeiten", "Küstenbilder, S. 85-88", "S. 85-88", "85-88"},
    {"GermanInBracketsWithEnDash", "Küstenbilder (S. 45–67)", "(S. 45–67)", "45-67"},
    {"CapitalLabel", "Harbour stories, Pp. 51-101", "Pp. 51-101", "51-101"},
    {"FollowingPages", "Harbour stories, pp. 12ff", "pp. 12ff", "12ff"},
    {"TheLastOfTwo", "Harbour stories, pp. 1-20 and pp. 30-40", "pp. 30-40", "30-40"},
    {"AnInitialS", "S. Adebayo, Harbour stories", "", ""},
    {"NoLabel", "Harbour stories, 226-240", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, LabelledPages, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// The search runs back from the end of the piece. The range is compared as it stands in the line,
// double hyphen and blanks included, because the function gives only a position and no tidied
// text. A single page such as "7" or "e1002" is enough, but "12-" has no second number and gives
// nothing.
TEST(PageRangeStart, TakesARangeOrAPageEndingThere) {
  const std::pair<std::string_view, std::string_view> kRanges[] = {
      {"Harbour stories, 226-240", "226-240"},
      {"Harbour stories, 226 - 40", "226 - 40"},
      {"Harbour stories, 226--240", "226--240"},
      {"Harbour stories, e1002", "e1002"},
      {"Harbour stories, S12", "S12"},
      {"Harbour stories, 7", "7"},
      {"Harbour stories", ""},
      {"Harbour stories, 12-", ""}};
  for (const auto& [text, range] : kRanges) {
    const Piece piece(text);
    EXPECT_EQ(piece.span(pageRangeStart(piece.tokens(), 0, piece.size()), piece.size()), range)
        << text;
  }
}

// This one reads forward from a given token and stops before the period or comma that follows the
// range.
TEST(PageRangeAt, EndsAtTheMarkAfterTheRange) {
  const Piece piece("384-404. Oxford: Clarendon, 302-14, 7 - 9x");
  const Tokens& t = piece.tokens();
  EXPECT_EQ(piece.span(0, pageRangeAt(t, 0, t.size())), "384-404");
  // The start is looked up by its text, so the test does not depend on how many tokens stand
  // before it.
  const std::size_t second = piece.find("302");
  EXPECT_EQ(piece.span(second, pageRangeAt(t, second, t.size())), "302-14");
  // A number with no range after it, and a range that runs into a word.
  EXPECT_EQ(pageRangeAt(t, piece.find("Oxford"), t.size()), piece.find("Oxford"));
  // "7 - 9x" is given up whole: the answer is the start itself, not the position after the 7.
  EXPECT_EQ(pageRangeAt(t, piece.find("7"), t.size()), piece.find("7"));
}

}  // namespace
}  // namespace bib::modern
