// DOIs and URLs taken out of a reference wherever they stand, with the
// words that lead to them and the access date after them, and the numbers
// that are no field (ISBN, PMID).

#include "modern/identifiers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::LineForm;

// Checks takeIdentifiers, which works in place: it cuts the DOI or the URL out of the line, with
// the words around it, and hands the two back through its other arguments. Each row gives a line,
// the DOI, the URL and the remaining text expected. LineForm turns the row's text into the bytes
// the function works on and turns each result back into UTF-8 for the comparison. Closing periods
// and blanks are trimmed from the remaining text first, so no row says whether they were left
// there.
struct IdentifierCase {
  const char* name;
  std::string_view text;
  // The bare DOI from its "10." on, without label or link in front. A link to a DOI fills this
  // field and leaves the url empty.
  std::string_view doi;
  // The link as written, with its scheme if it has one, but with the blanks inside it closed up.
  std::string_view url;
  // What is left, less the periods and blanks at its end.
  std::string_view rest;
  friend void PrintTo(const IdentifierCase& c, std::ostream* os) { *os << c.text; }
};

class Identifiers : public ::testing::TestWithParam<IdentifierCase> {};

// Cutting a link off the end leaves the mark of the sentence before it: "Tide. Retrieved from ..."
// leaves "Tide." and perhaps a blank, compared as "Tide". Other leftovers, such as a comma or an
// open bracket, are not trimmed and so fail the row. The emptiness test comes first because back()
// on an empty view is undefined. The result is a view into the argument and lasts no longer than
// the characters passed in.
std::string_view withoutClosingMarks(std::string_view text) {
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

TEST_P(Identifiers, AreTakenOutWithTheirWords) {
  const IdentifierCase& c = GetParam();
  const LineForm form(c.text);
  // A string of its own, because the call below changes it.
  std::string text = form.bytes();
  // Both start empty, so a row with an empty doi or url also shows that nothing was written there.
  std::string doi, url;
  takeIdentifiers(text, doi, url);
  EXPECT_EQ(form.utf8(doi), c.doi);
  EXPECT_EQ(form.utf8(url), c.url);
  EXPECT_EQ(withoutClosingMarks(form.utf8(text)), c.rest);
}

// What the rows with this article must leave. Its "1(2), 3-4" has to survive beside the numbers of
// a DOI or PMID. The text is repeated at the head of those rows, so a change here must be made
// there as well.
const std::string_view kArticle = "Tide. Journal of Tides, 1(2), 3-4";

// The ways to write one DOI must all give the same text. Brackets inside it stay, as in
// "0003-066X(59)1.29". The last row has three near misses that must stay in the line: a digit
// before the "10.", two digits where the others have four, and a blank after the slash.
const IdentifierCase kDois[] = {
    {"DoiColon", "Tide. Journal of Tides, 1(2), 3-4. doi:10.5555/jt.2019.045",
     "10.5555/jt.2019.045", "", kArticle},
    {"DoiLabelInCapitals", "Tide. Journal of Tides, 1(2), 3-4. DOI: 10.5555/jt.2019.045",
     "10.5555/jt.2019.045", "", kArticle},
    {"DoiLink", "Tide. Journal of Tides, 1(2), 3-4. https://doi.org/10.5555/jt.2019.045",
     "10.5555/jt.2019.045", "", kArticle},
    {"OldDoiLink", "Tide. Journal of Tides, 1(2), 3-4. http://dx.doi.org/10.5555/jt.2019.045",
     "10.5555/jt.2019.045", "", kArticle},
    {"LabelBeforeTheLink",
     "Tide. Journal of Tides, 1(2), 3-4. DOI: https://doi.org/10.5555/jt.2019.045",
     "10.5555/jt.2019.045", "", kArticle},
    {"AvailableAtTheLink",
     "Tide. Journal of Tides, 1(2), 3-4. Available at: https://doi.org/10.5555/jt.2019.045",
     "10.5555/jt.2019.045", "", kArticle},
    {"DoiLinkInAngleBrackets",
     "Tide. Journal of Tides, 1(2), 3-4. <https://doi.org/10.5555/jt.2019.045>", "10.5555/jt.2019.045",
     "", kArticle},
    {"BareDoi", "Tide. Journal of Tides, 1(2), 3-4. 10.5555/jt.2019.045", "10.5555/jt.2019.045", "",
     kArticle},
    {"BracketsInsideTheDoi", "Tide. Journal of Tides, 1(2), 3-4. doi:10.5555/0003-066X(59)1.29",
     "10.5555/0003-066X(59)1.29", "", kArticle},
    {"DoiThenAnotherLink",
     "Tide. Journal of Tides, 1(2), 3-4. https://doi.org/10.5555/jt.1 https://example.org/tide",
     "10.5555/jt.1", "https://example.org/tide", kArticle},
    {"NoDoiInOtherNumbers", "Tide. Journal 110.5555/x and 10.55/x and 10.1234/ x", "", "",
     "Tide. Journal 110.5555/x and 10.55/x and 10.1234/ x"},
};

const IdentifierCase kUrls[] = {
    {"RetrievedFrom", "Tide. Retrieved from https://example.org/tide", "",
     "https://example.org/tide", "Tide"},
    {"RetrievedOnADate", "Tide. Retrieved May 5, 2010, from https://example.org/tide", "",
     "https://example.org/tide", "Tide"},
    {"AvailableAtWithAccessDate",
     "Tide. Available at: https://example.org/tide (Accessed: 3 May 2020).", "",
     "https://example.org/tide", "Tide"},
    {"OnlineAndAccessDateInSquareBrackets",
     "Tide. [Online] Available at: http://example.org/tide [Accessed 12 May 2019].", "",
     "http://example.org/tide", "Tide"},
    {"AccessDateAsALastSentence", "Tide. https://example.org/tide. Accessed 25 February 2016.", "",
     "https://example.org/tide", "Tide"},
    {"InAngleBrackets", "Tide (Sage) <https://example.org/tide>", "", "https://example.org/tide",
     "Tide (Sage)"},
    // Blanks in a URL, as text copied from a PDF has them.
    {"BrokenAfterItsSlashes", "Tide. < http:// www.example.org/ index.php/ tide_notes >.", "",
     "http://www.example.org/index.php/tide_notes", "Tide"},
    {"BrokenInItsHostName", "Tide. http://www.example. com/tide/2779. Accessed 11 April 2012.", "",
     "http://www.example.com/tide/2779", "Tide"},
    {"WordsAfterASlash", "Tide. Online: http://www.example.org/ and more", "",
     "http://www.example.org/", "Tide. and more"},
    {"WwwWithoutScheme", "Tide. Online: www.example.org/tide", "", "www.example.org/tide", "Tide"},
    {"QueryKeptWhole", "Tide. URL: https://example.org/tide?a=b&c=d.", "",
     "https://example.org/tide?a=b&c=d", "Tide"},
    {"FtpLink", "Tide. Journal of Tides, 1(2), 3-4. ftp://files.example.org/tide.pdf", "",
     "ftp://files.example.org/tide.pdf", kArticle},
    {"GermanLead", "Tide. Abgerufen von https://example.de/tide", "", "https://example.de/tide",
     "Tide"},
    {"FrenchLeadWithDate", "Tide. Consulté le 3 mai 2020, à l'adresse https://example.fr/tide", "",
     "https://example.fr/tide", "Tide"},
    {"SpanishLead", "Tide. Recuperado de https://example.es/marea", "", "https://example.es/marea",
     "Tide"},
    {"TheFirstOfTwo", "Tide. https://example.org/a https://example.org/b", "",
     "https://example.org/a", "Tide"},
};

// These numbers leave the line with their labels, and with the brackets around them, but reach
// neither output.
const IdentifierCase kNumbers[] = {
    {"Isbn", "Tide. London: Sage. ISBN 978-0-00-000000-0.", "", "", "Tide. London: Sage"},
    {"Pmid", "Tide. Journal of Tides, 1(2), 3-4. PMID: 12345678", "", "", kArticle},
    {"PmidInBrackets", "Tide. Journal of Tides, 1(2), 3-4 (PMID 12345678).", "", "", kArticle},
};

// A row is reported as Dois/Identifiers.AreTakenOutWithTheirWords/DoiColon, which a test filter
// can pick out alone.
INSTANTIATE_TEST_SUITE_P(Dois, Identifiers, ::testing::ValuesIn(kDois),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Urls, Identifiers, ::testing::ValuesIn(kUrls),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Numbers, Identifiers, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::modern
