// The date of a reference: where it stands, what it takes out of the line
// with it (its brackets, the mark after it, the year of a first edition),
// and what it says. A date after the names ends them; a date found later,
// where notes styles put it, leaves the names to be read without it.

#include "modern/date.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::Piece;

// Checks findDate over rows of sample references and isYearToken over single tokens. Each row
// holds a line and the year, the rest, the span of tokens and the position expected of its date,
// and three arrays of rows run through one parameterised body, so a new row needs no new test
// code. Piece turns the line into tokens, and its utf8 and span turn results back into text to
// compare with the row. That body asserts that a date was found, so lines that must yield none
// have a loop of their own.
struct DateCase {
  const char* name;
  std::string_view text;
  std::string_view year;
  // Month, day or season beside the year, without the comma between them: "(May 3, 2010)" gives
  // "May 3". The year of a first edition does not show here, nor in the year field; only the taken
  // span has it.
  std::string_view rest;
  // The tokens the date takes, its brackets and the mark after it.
  std::string_view taken;
  // True where names alone stand before the date, false where the title has already come between
  // them.
  bool afterNames;
  // GoogleTest finds this friend by argument-dependent lookup, so a failing row prints its line of
  // text and not the bytes of the struct.
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.text; }
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, AreFoundAndRead) {
  const DateCase& c = GetParam();
  const Piece piece(c.text);
  const DateFound date = findDate(piece.tokens());
  // Stops here when no date was found, since the fields compared below would then mean nothing.
  ASSERT_TRUE(date.found);
  EXPECT_EQ(piece.utf8(date.year), c.year);
  EXPECT_EQ(piece.utf8(date.rest), c.rest);
  EXPECT_EQ(piece.span(date.first, date.last), c.taken);
  EXPECT_EQ(date.afterNames, c.afterNames);
}

// Square brackets have two readings here: alone after the names, "[1970]" is the date itself, but
// beside a year in round brackets, "[1991]" is a first edition and is only taken out of the line.
// When the title has a year of its own, the one after the names wins: "(2019). Tide tables (1999)"
// gives 2019.
const DateCase kAfterNames[] = {
    {"YearWithLetter", "Okonkwo, A. B. (1999b). Tide.", "1999b", "", "(1999b).", true},
    {"MonthAndDay", "Okonkwo, A. B. (2001, August 2). Tide.", "2001", "August 2",
     "(2001, August 2).", true},
    {"DayBeforeMonth", "Okonkwo, A. B. (2001, 2 August). Tide.", "2001", "2 August",
     "(2001, 2 August).", true},
    {"AbbreviatedMonth", "Okonkwo, A. B. (2019, Aug. 2). Tide.", "2019", "Aug. 2",
     "(2019, Aug. 2).", true},
    {"SpanOfDays", "Okonkwo, A. B. (2019, March 3-5). Tide.", "2019", "March 3-5",
     "(2019, March 3-5).", true},
    {"YearLast", "Okonkwo, A. B. (May 3, 2010). Tide.", "2010", "May 3", "(May 3, 2010).", true},
    {"Season", "Okonkwo, A. B. (2004, Spring). Tide.", "2004", "Spring", "(2004, Spring).", true},
    {"GermanSeason", "Okonkwo, A. B. (Herbst 2004). Tide.", "2004", "Herbst", "(Herbst 2004).",
     true},
    {"FrenchMonth", "Okonkwo, A. B. (2003, 15 mars). Tide.", "2003", "15 mars", "(2003, 15 mars).",
     true},
    {"GermanMonthWithUmlaut", "Okonkwo, A. B. (2003, 15. März). Tide.", "2003", "15. März",
     "(2003, 15. März).", true},
    {"TwoYears", "Okonkwo, A. B. (1977/1983). Tide.", "1977/1983", "", "(1977/1983).", true},
    {"FirstEditionInside", "Okonkwo, A. B. (2011 [1991]). Tide.", "2011", "", "(2011 [1991]).",
     true},
    {"FirstEditionAfter", "Okonkwo, A. B. (2011) [1991]. Tide.", "2011", "", "(2011) [1991].",
     true},
    {"SquareBrackets", "Okonkwo, A. B. [1970]. Tide.", "1970", "", "[1970].", true},
    {"ColonAfter", "Okonkwo, A. B. (1999): Tide.", "1999", "", "(1999):", true},
    {"HarvardBareYear", "Okonkwo, A. B. 1999: Tide.", "1999", "", "1999:", true},
    {"ChicagoBareYear", "Kapoor, Ilan. 2015. Tide.", "2015", "", "2015.", true},
    {"BodyInCapitals", "POITOU-CHARENTES NATURE, 2013. Plan.", "2013", "", "2013.", true},
    {"BodyWithLowerCaseWords", "Ministère des phares imaginaires (2000). Tide.", "2000", "",
     "(2000).", true},
    {"LaterYearInTheTitleStays", "Okonkwo, A. B. (2019). Tide tables (1999). Leiden: Brill.",
     "2019", "", "(2019).", true},
};

// The words that stand for a missing year land in the year field just as written, blanks included,
// so "n. d." and "n.d." stay different texts.
const DateCase kUndated[] = {
    {"NoDate", "Okonkwo, A. B. (n.d.). Tide.", "n.d.", "", "(n.d.).", true},
    {"NoDateSpaced", "Okonkwo, A. B. (n. d.). Tide.", "n. d.", "", "(n. d.).", true},
    {"SansDate", "Okonkwo, A. B. (s.d.). Tide.", "s.d.", "", "(s.d.).", true},
    {"OhneJahr", "Okonkwo, A. B. (o.J.). Tide.", "o.J.", "", "(o.J.).", true},
    {"InPress", "Okonkwo, A. B. (in press). Tide.", "in press", "", "(in press).", true},
    {"ImDruck", "Okonkwo, A. B. (im Druck). Tide.", "im Druck", "", "(im Druck).", true},
    {"Forthcoming", "Okonkwo, A. B. (forthcoming). Tide.", "forthcoming", "", "(forthcoming).",
     true},
};

const DateCase kLater[] = {
    {"NotesStyleInBrackets", "Lindgren, S. \"Orchards.\" Horticulture 23, no. 5 (2015): 66-78.",
     "2015", "", "(2015):", false},
    {"NotesStyleAtTheEnd", "Lindgren, S. The Orchard. Roma: Odradek, 2008.", "2008", "", "2008.",
     false},
};

// The row's name ends the test's name, so it must be unique within its array and free of blanks
// and hyphens.
INSTANTIATE_TEST_SUITE_P(AfterNames, Dates, ::testing::ValuesIn(kAfterNames),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Undated, Dates, ::testing::ValuesIn(kUndated),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Later, Dates, ::testing::ValuesIn(kLater),
                         [](const auto& info) { return std::string(info.param.name); });

// 1499 and 2100 lie one step outside the accepted years, and "(draft)" shows that brackets after
// the names are not enough to make a date. An empty line has to give an answer too.
TEST(Dates, NoneWithoutAYearOrAWordOfOne) {
  for (const std::string_view text :
       {"Okonkwo, A. B. Tide tables. Leiden: Brill.", "Okonkwo, A. B. (1499). Tide.",
        "Okonkwo, A. B. (2100). Tide.", "Okonkwo, A. B. (draft). Tide.", ""}) {
    const Piece piece(text);
    EXPECT_FALSE(findDate(piece.tokens()).found) << text;
  }
}

struct YearCase {
  std::string_view token;
  bool year;
};

// The values sit in pairs around each limit: 1500 and 1499, 2099 and 2100, two letters and three,
// a small letter and a capital.
TEST(IsYearToken, FourDigitsFrom1500To2099AndUpToTwoSmallLetters) {
  const YearCase kCases[] = {{"1500", true},   {"2099", true},   {"1999b", true},
                             {"2014ab", true}, {"1499", false},  {"2100", false},
                             {"999", false},   {"19999", false}, {"2014abc", false},
                             {"1999B", false}, {"b1999", false}, {"Tide", false}};
  for (const YearCase& c : kCases) {
    const Piece piece(c.token);
    // Only token 0 is asked about, so the text must stay one token. If "2014abc" were split after
    // its digits, the check would see a good year and test something else.
    ASSERT_EQ(piece.size(), 1u) << c.token;
    EXPECT_EQ(isYearToken(piece.tokens(), 0), c.year) << c.token;
  }
}

}  // namespace
}  // namespace bib::modern
