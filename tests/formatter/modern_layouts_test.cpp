// The entries of records of the modern reading (a TY: line first), laid out
// by their type: names as the classic author list writes them, the date,
// the title with its details and bracket, the source, place and
// publisher, DOI and URL; every absent piece left out with its
// punctuation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatter/modern_layouts.h"
#include "tests/formatter/ibid_text.h"

namespace bib::formatter {
namespace {

using testing::entryOf;

// One record and the entry that writeEntry() gives for it. The fields include the TY: line, which
// must come first for the modern reading, and the expected entry has no line ends, because
// formatRecords() is not in play here.
struct ModernCase {
  const char* name;
  std::vector<std::string> fields;  // without their field end marks
  // All bytes are compared, so a doubled blank or period fails the case; an empty text is what a
  // lone TY: line gives.
  std::string entry;
};

// Found through the namespace of ModernCase, so a failure shows the case's name and not the
// struct's bytes.
void PrintTo(const ModernCase& c, std::ostream* os) { *os << c.name; }

class ModernEntries : public ::testing::TestWithParam<ModernCase> {};

// entryOf() adds the end marks and the record-end line, gathers the record, chooses its layouts
// and then writes it. A modern entry ends without the blank that closes a classic one.
TEST_P(ModernEntries, AreLaidOutByTheirType) {
  EXPECT_EQ(entryOf(GetParam().fields), GetParam().entry);
}

// Takes its first list by value, so kArticle itself stays as it is for the other cases.
std::vector<std::string> with(std::vector<std::string> fields,
                              const std::vector<std::string>& more) {
  // Added at the end, since the TY: line has to stay the first line of the record.
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// Used whole, with lines added, and again in the test of two records. The order of its lines is
// not that of the entry: YR: comes last here, but the date stands right after the names. V#:27 and
// I#:2 join as "27(2)".
const std::vector<std::string> kArticle = {"TY:article",  "AU:Smith, John A.;Brown, B.",
                                           "ST:A title",  "JR:Journal of Examples",
                                           "V#:27",       "I#:2",
                                           "PG:226-240",  "YR:2019"};
// Authors keep the surname first and editors turn it round: "BC:Aab, B.;Bee, C. <eds>" becomes "In
// B. Aab, & C. Bee (Eds.)". PG:1-20 goes into the brackets behind the collection's title as "pp.
// 1-20", and PL: and PR: join as "Bern: Lang."
const std::vector<std::string> kChapter = {
    "TY:chapter", "AU:Cee, Dirk",   "ST:A chapter", "BT:The collection", "BC:Aab, B.;Bee, C. <eds>",
    "PG:1-20",    "PL:Bern",        "PR:Lang",      "YR:2004"};

// The punctuation follows the pieces that are there. Without a volume the issue keeps its
// brackets, "J, (4)"; a title ending in "?" gets no period; before a closing "et al." there is no
// "&". PG:7 gives "p. 7" and PG:1-2 "pp. 1-2". A thesis puts PR: into the bracket with GN:, but
// without GN: it is printed as a publisher, "Town: University." A DOI that is already an address
// gets no second prefix. The literal "T\x81" "bingen" is split because b is a hex digit and would
// be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Types, ModernEntries,
    ::testing::Values(
        ModernCase{"Article", kArticle,
                   "Smith, J. A., & Brown, B. (2019). A title. Journal of Examples, 27(2), "
                   "226-240."},
        ModernCase{"ArticleWithDoiAndUrl",
                   with(kArticle, {"DO:10.1000/xyz", "UR:https://example.org/a?b=c"}),
                   "Smith, J. A., & Brown, B. (2019). A title. Journal of Examples, 27(2), "
                   "226-240. https://doi.org/10.1000/xyz https://example.org/a?b=c"},
        ModernCase{"ArticleWithoutIssueOrPages",
                   {"TY:article", "AU:Aa, B.", "ST:T", "JR:J", "V#:3", "YR:1999"},
                   "Aa, B. (1999). T. J, 3."},
        ModernCase{"ArticleWithAnIssueAlone",
                   {"TY:article", "AU:Aa, B.", "ST:T", "JR:J", "I#:4", "PG:e1002", "YR:1999"},
                   "Aa, B. (1999). T. J, (4), e1002."},
        ModernCase{"TitleWithItsOwnMark",
                   {"TY:article", "AU:Aa, B.", "ST:Why lists grow?", "JR:J", "YR:1999"},
                   "Aa, B. (1999). Why lists grow? J."},
        ModernCase{"DateWithMonthAndDay",
                   {"TY:webpage", "AU:Roe, R.", "ST:A page", "JR:A site", "YR:2020",
                    "DA:August 2", "UR:https://example.org/p"},
                   "Roe, R. (2020, August 2). A page. A site. https://example.org/p"},
        ModernCase{"YearsThatAreNoYears",
                   {"TY:report", "AU:Aa, B.", "BT:T", "YR:n.d."}, "Aa, B. (n.d.). T."},
        ModernCase{"DateWithoutYear", {"TY:report", "AU:Aa, B.", "BT:T", "DA:Spring"},
                   "Aa, B. (Spring). T."},
        ModernCase{"BookWithEditionAndVolume",
                   {"TY:book", "AU:M\x81ller, K.", "BT:Erinnern", "ET:2nd", "V#:3",
                    "PL:T\x81" "bingen", "PR:Narr", "YR:1977/1983"},
                   "M\x81ller, K. (1977/1983). Erinnern (2nd ed., Vol. 3). T\x81" "bingen: Narr."},
        ModernCase{"BookWithPlaceAlone", {"TY:book", "AU:Aa, B.", "BT:T", "PL:Bern", "YR:1999"},
                   "Aa, B. (1999). T. Bern."},
        ModernCase{"BookWithoutPlaceOrPublisher", {"TY:book", "AU:Aa, B.", "BT:T", "YR:1999"},
                   "Aa, B. (1999). T."},
        ModernCase{"EditedBook",
                   {"TY:book", "AU:Editor, E. <ed>", "BT:Handbook", "PR:Press", "YR:in press"},
                   "Editor, E. (Ed.). (in press). Handbook. Press."},
        ModernCase{"EditedBookOfEditors",
                   {"TY:book", "AU:Editor, E.;Other, F. <eds>", "BT:Handbook", "YR:2001"},
                   "Editor, E., & Other, F. (Eds.). (2001). Handbook."},
        ModernCase{"Chapter", kChapter,
                   "Cee, D. (2004). A chapter. In B. Aab, & C. Bee (Eds.), The collection "
                   "(pp. 1-20). Bern: Lang."},
        ModernCase{"ChapterOfOnePageWithEdition",
                   {"TY:chapter", "AU:Cee, D.", "ST:C", "BT:B", "BC:Aab, B. <ed>", "ET:3rd",
                    "V#:2", "PG:7", "YR:2004"},
                   "Cee, D. (2004). C. In B. Aab (Ed.), B (3rd ed., Vol. 2, p. 7)."},
        ModernCase{"ChapterWithoutEditors",
                   {"TY:chapter", "AU:Cee, D.", "ST:C", "BT:B", "PG:1-2", "YR:2004"},
                   "Cee, D. (2004). C. In B (pp. 1-2)."},
        ModernCase{"ChapterWithoutItsCollection",
                   {"TY:chapter", "AU:Cee, D.", "ST:C", "YR:2004"}, "Cee, D. (2004). C."},
        ModernCase{"EditorsEtAl",
                   {"TY:chapter", "AU:Cee, D.", "ST:C", "BT:B", "BC:Aab, B.;Bee, C.;et al. <eds>",
                    "YR:2004"},
                   "Cee, D. (2004). C. In B. Aab, C. Bee, et al. (Eds.), B."},
        ModernCase{"AuthorsEtAl",
                   {"TY:article", "AU:Aa, B.;Cc, D.;et al.", "ST:T", "JR:J", "YR:1999"},
                   "Aa, B., Cc, D., et al. (1999). T. J."},
        ModernCase{"OneAuthorEtAl", {"TY:article", "AU:Aa, B.;et al.", "ST:T", "YR:1999"},
                   "Aa, B., et al. (1999). T."},
        ModernCase{"CorporateAuthor",
                   {"TY:report", "AU:World Health Organization", "BT:Report",
                    "GN:Technical Report No. 12", "PL:Geneva", "PR:WHO", "YR:2001"},
                   "World Health Organization. (2001). Report [Technical Report No. 12]. "
                   "Geneva: WHO."},
        ModernCase{"Thesis",
                   {"TY:thesis", "AU:Nguyen, T.", "BT:Patterns", "PR:University of Nowhere",
                    "YR:2015", "GN:Doctoral dissertation"},
                   "Nguyen, T. (2015). Patterns [Doctoral dissertation, University of Nowhere]."},
        ModernCase{"ThesisWithoutGenre",
                   {"TY:thesis", "AU:Nguyen, T.", "BT:Patterns", "PR:University", "PL:Town",
                    "YR:2015"},
                   "Nguyen, T. (2015). Patterns. Town: University."},
        ModernCase{"ThesisWithoutInstitution",
                   {"TY:thesis", "AU:Nguyen, T.", "BT:Patterns", "YR:2015",
                    "GN:Master's thesis"},
                   "Nguyen, T. (2015). Patterns [Master's thesis]."},
        ModernCase{"WithoutNamesTheTitleLeads",
                   {"TY:webpage", "ST:Frequently asked questions", "JR:Help", "YR:2018",
                    "UR:https://example.org/faq"},
                   "Frequently asked questions. (2018). Help. https://example.org/faq"},
        ModernCase{"OtherRecordOfTheWholeText",
                   {"TY:other", "ST:Kim, S. 1999. Notes found in a drawer."},
                   "Kim, S. 1999. Notes found in a drawer."},
        ModernCase{"OtherRecordWithGenreAndContainer",
                   {"TY:other", "AU:Aa, B.", "ST:A film", "GN:Film", "JR:Festival", "YR:2001"},
                   "Aa, B. (2001). A film [Film]. Festival."},
        ModernCase{"UnknownTypeIsLaidOutAsOther",
                   {"TY:poster", "AU:Aa, B.", "ST:A poster", "BT:Meeting", "YR:2001"},
                   "Aa, B. (2001). A poster. Meeting."},
        ModernCase{"DoiGivenAsAnAddress",
                   {"TY:article", "AU:Aa, B.", "ST:T", "DO:https://doi.org/10.1/x"},
                   "Aa, B. T. https://doi.org/10.1/x"},
        ModernCase{"DescriptionsAndKeywordsLast",
                   {"TY:book", "AU:Aa, B.", "BT:T", "BD:a reader", "YR:1999", "KW:[memory, text]",
                    "UR:https://example.org"},
                   "Aa, B. (1999). T. https://example.org <a reader> [memory, text]"},
        ModernCase{"TypeLineAlone", {"TY:book"}, ""},
        ModernCase{"EmptyFieldsAreAbsent",
                   {"TY:article", "AU:", "ST:T", "JR:", "V#:", "YR:1999"}, "T. (1999)."}),
    [](const auto& info) { return std::string(info.param.name); });

// A TY: line that is not the first leaves the record a classic one.
TEST(ModernRecords, AreTheRecordsWhoseFirstLineIsTheTypeLine) {
  EXPECT_TRUE(isModernRecord(testing::gathered(testing::record({"TY:book", "BT:T"}))));
  EXPECT_FALSE(isModernRecord(testing::gathered(testing::record({"BT:T", "TY:book"}))));
  // Without its colon TY is no tag, even at the start of the first line.
  EXPECT_FALSE(isModernRecord(testing::gathered(testing::record({"TY book"}))));
  // The writer follows the same test: laid out as a classic record, the entry ends in a blank, and
  // the late TY: line leaves no text in it.
  EXPECT_EQ(entryOf({"AU:Aa, B.", "ST:Some report", "YR:1985", "TY:book"}),
            "Aa, B. (1985). Some report. ");
}

// The entry is put together outside the entry's room, so a modern record
// gives the same bytes whichever way it is written.
TEST(ModernRecords, GiveTheSameEntryThroughTheEntryText) {
  // Two records of different types in one input: the article comes after a chapter with BC:, PL:
  // and PR: lines, none of which may show up in its entry.
  const std::string records = testing::record(kChapter) + testing::record(kArticle);
  // Goes through formatRecords(), so each entry is followed by its line end and an empty line; the
  // texts are otherwise those of the cases Chapter and Article.
  EXPECT_EQ(testing::bibliographyOf(records),
            "Cee, D. (2004). A chapter. In B. Aab, & C. Bee (Eds.), The collection "
            "(pp. 1-20). Bern: Lang.\r\n\r\n"
            "Smith, J. A., & Brown, B. (2019). A title. Journal of Examples, 27(2), "
            "226-240.\r\n\r\n");
}

}  // namespace
}  // namespace bib::formatter
