/*
 * Checks two guesses made from the text alone: whether it holds a year in parentheses, as
 * author-year references do, and whether the start of a file is plainly BibTeX, RIS or JSON. Both
 * tables set texts that must be recognized beside near misses that must not, since an ordinary
 * bibliography can also begin with a bracket, a brace or an at sign.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/author_year.h"
#include "common/foreign_format.h"

namespace bib {
namespace {

// A text and whether a date must be found anywhere in it.
struct DateCase {
  const char* name;
  std::string text;
  bool holdsDate;
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

class AuthorYearDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(AuthorYearDate, IsToldFromOtherParentheses) {
  EXPECT_EQ(holdsAuthorYearDate(GetParam().text), GetParam().holdsDate);
}

// A date is four digits, then at once a closing parenthesis, a comma, or one small letter and the
// parenthesis. So "(1999a)" passes, while "(1999ab)", "(1999A)" and "(19990)" fail. The search
// goes on after parentheses that hold no date: "(Ed.) (1980)" is found by its second pair. A year
// starting with 0 is none, nor is one whose parenthesis never closes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthorYearDate,
    ::testing::Values(
        DateCase{"Plain", "Bartlett, F.C. (1932). Remembering.", true},
        DateCase{"WithALetter", "Smith, J. (1999a). First of two.", true},
        DateCase{"WithAMonth", "Smith, J. (2003, May). A talk.", true},
        DateCase{"ThisCentury", "Keightley, E. (2012). Memory.", true},
        DateCase{"AtTheEnd", "(1999)", true},
        DateCase{"AfterOtherParentheses", "Chafe, W. (Ed.) (1980). The pear stories.", true},
        DateCase{"HeadingWithoutDate", "References", false},
        DateCase{"EditorMark", "Chafe, W. (Ed.). Stories.", false},
        DateCase{"NoParenthesis", "Smith 1999 Title", false},
        DateCase{"ThreeDigits", "(199)", false}, DateCase{"FiveDigits", "(19990)", false},
        DateCase{"NotAYear", "(0999)", false},
        DateCase{"UnclosedAtTheEnd", "Smith, J. (1999", false},
        DateCase{"CapitalLetter", "(1999A)", false}, DateCase{"LetterNotClosed", "(1999ab)", false},
        DateCase{"PageRange", "(pp. 12-34)", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first bytes of a file and the format they must be taken for, none when the start leaves it
// open.
struct FormatCase {
  const char* name;
  std::string start;
  ForeignFormat format;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class ForeignStart : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ForeignStart, NamesTheFormatPlainlyThere) {
  EXPECT_EQ(foreignFormatOf(GetParam().start), GetParam().format);
}

// A UTF-8 byte order mark, blank lines and, for BibTeX, lines of % comments may come before the
// entry, but comments alone decide nothing. RIS needs both blanks of "TY  - ". A bracket is JSON
// only when what follows fits: "[]" and a bracket before a brace do, "[36]" and "[memory]" are
// references, and a lone "[" is too little to tell.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignStart,
    ::testing::Values(
        FormatCase{"Bibliography", "References\r\n\r\nSmith, J. (1999). A.\r\n",
                   ForeignFormat::none},
        FormatCase{"Empty", "", ForeignFormat::none},
        FormatCase{"BibtexEntry", "@article{Smith1999,\n  author = {Smith}}\n",
                   ForeignFormat::bibtex},
        FormatCase{"BibtexInParentheses", "@Book (Smith1999,\n", ForeignFormat::bibtex},
        FormatCase{"BibtexAfterBlankLinesAndAMark", "\xEF\xBB\xBF\r\n\r\n  @book{x,\r\n",
                   ForeignFormat::bibtex},
        FormatCase{"BibtexAfterComments", "% Encoding: UTF-8\n%\n\n@string{acm = \"ACM\"}\n",
                   ForeignFormat::bibtex},
        FormatCase{"AtSignInAHeading", "@ home: my references\r\n", ForeignFormat::none},
        FormatCase{"CommentsAlone", "% notes\n% more\n", ForeignFormat::none},
        FormatCase{"Ris", "TY  - JOUR\r\nAU  - Smith, J.\r\n", ForeignFormat::ris},
        FormatCase{"RisAfterAMark", "\xEF\xBB\xBFTY  - BOOK\n", ForeignFormat::ris},
        FormatCase{"TyWithoutItsBlanks", "TY - JOUR\n", ForeignFormat::none},
        FormatCase{"JsonArray", "[\n  {\n    \"id\": \"Smith1999\"", ForeignFormat::json},
        FormatCase{"JsonEmptyArray", "[]\n", ForeignFormat::json},
        FormatCase{"JsonObject", "{\"items\": []}", ForeignFormat::json},
        FormatCase{"NumberedReference", "[36] E. Garmire, Optics (1999).\r\n", ForeignFormat::none},
        FormatCase{"KeywordsFirst", "[memory] Smith, J. (1999).\r\n", ForeignFormat::none},
        FormatCase{"BraceInAHeading", "{Draft} references\r\n", ForeignFormat::none},
        FormatCase{"BracketAtTheEnd", "[", ForeignFormat::none}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib
