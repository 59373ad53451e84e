/*
 * Turns small records, given as lists of tagged fields, into bibliography entries and compares the
 * text byte for byte. Three tables of cases run through one parameterized test: the first varies
 * which fields a record has, the second the text of its year, the third the marks its texts end
 * with. The longer cases start from a shared article or chapter record and add or drop fields on a
 * copy. The plain tests at the end need either raw record text, where a field can lack its end
 * mark, or an entry too long to spell out.
 */
#include "formatter/write_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/formatter/ibid_text.h"

namespace bib::formatter {
namespace {

using testing::entryOf;

// One row of the tables: a record and the entry expected from it. Fields stand in the order of the
// record's lines, which matters where a tag comes twice: with "BT:First" before "BT:Second" the
// entry shows "First".
struct EntryCase {
  // Becomes the last part of the test's name, so it must be unique within its table and made of
  // letters, digits and underscores, or GoogleTest refuses it. Only the pointer is kept, so give
  // it a string literal.
  const char* name;
  std::vector<std::string> fields;  // without their field end marks
  // Exact text, with the blank that ends most entries and the double blanks before some
  // descriptions.
  std::string entry;
  // GoogleTest finds this through the argument's type and shows the case by name; otherwise it
  // would dump the struct's bytes.
  friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

// Holds no state, so cases cannot affect each other. The tables' tests are registered under
// prefixes such as "Layouts/Entries", which keeps them apart from the plain tests of suite
// "Entries" below.
class Entries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entries, AreWrittenFromTheirRecords) {
  EXPECT_EQ(entryOf(GetParam().fields), GetParam().entry);
}

// Base record of the article cases. Its lines are not in the order of the entry: the year is the
// fourth field, yet it comes out right after the author, as "Cee, D. (1985). Title of the
// article."
const std::vector<std::string> kArticle = {"AU:Cee, Dirk", "ST:Title of the article",
                                           "JR:Journal of Examples", "YR:1985", "V#:12",
                                           "PG:1-20"};

// Takes the fields by value, so the shared base record stays as it is for the other cases. Removes
// each field with the tag, and gives the list back unchanged if there is none.
std::vector<std::string> without(std::vector<std::string> fields, const std::string& tag) {
  // Pass the tag with its colon. Only the start of a field is compared, so the same letters inside
  // a title do not remove that title.
  std::erase_if(fields, [&](const std::string& f) { return f.starts_with(tag); });
  return fields;
}

// Appends to a copy and replaces nothing: to change a field, take it out with without() first, as
// the journal case does, or the record has two lines of that tag. The place at the end is no
// matter for the issue number: "I#:3" follows "PG:1-20" in the record but is written before it,
// "12, 3, 1-20".
std::vector<std::string> with(std::vector<std::string> fields, const std::string& field) {
  fields.push_back(field);
  return fields;
}

// Base record of the chapter cases: a title, a collection title and editors marked "<ed>". The
// editor's name is turned round, "Aab, B.M. <ed>" giving "B.M. Aab (Ed.)", while the author keeps
// the surname first.
const std::vector<std::string> kChapter = {"AU:Cee, Dirk",     "ST:Title of the chapter",
                                           "BT:Title of the collection.",
                                           "BC:Aab, B.M. <ed>", "PL:London",
                                           "PR:Academic Press", "YR:1985",
                                           "PG:1-20"};
// Start of the entry for kChapter, up to the collection title. It fits only variants that leave
// the author, title, editor and year fields alone.
const std::string kChapterHead = "Cee, D. (1985). Title of the chapter. In B.M. Aab (Ed.). ";

// Neighbouring cases differ by little, to show what picks a layout and what a missing field leaves
// behind. A book without its year falls to the other layout, so "London: Academic Press" becomes
// "London. Academic Press". A missing volume or place still leaves its punctuation, ", ," or " :
// ". Book and article fields together give both parts after one author and year. "YR:85" is too
// short for four characters, so the field end mark is taken in as the third.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Entries,
    ::testing::Values(
        EntryCase{"Book",
                  {"AU:Aab, Beatrix M.", "BT:Title of the book", "PL:London",
                   "PR:Academic Press <2nd ed.>", "YR:1985", "BD:with a preface"},
                  "Aab, B. M. (1985). Title of the book. London: Academic Press (2nd ed.). "
                  "<with a preface>. "},
        EntryCase{"Chapter", kChapter,
                  kChapterHead + "Title of the collection. (pp. 1-20). London: Academic Press. "},
        EntryCase{"Article", kArticle,
                  "Cee, D. (1985). Title of the article. Journal of Examples, 12, 1-20. "},
        EntryCase{"ArticleWithIssue", with(kArticle, "I#:3"),
                  "Cee, D. (1985). Title of the article. Journal of Examples, 12, 3, 1-20. "},
        EntryCase{"ArticleWithoutVolumeKeepsItsComma", without(kArticle, "V#:"),
                  "Cee, D. (1985). Title of the article. Journal of Examples, , 1-20. "},
        EntryCase{"ArticleWithDescription", with(kArticle, "SD:review"),
                  "Cee, D. (1985). Title of the article. Journal of Examples, 12, 1-20.  "
                  "<review>. "},
        EntryCase{"UnclassifiedWithoutPlaceEndsWithItsTitles",
                  {"AU:Cee, Dirk", "ST:Some report", "SD:unpublished", "YR:1985"},
                  "Cee, D. (1985). Some report. "},
        EntryCase{"BookWithoutYearTakesTheOtherLayout",
                  {"AU:Aab, Beatrix M.", "BT:Title of the book", "PL:London",
                   "PR:Academic Press"},
                  "Aab, B. M. Title of the book. London. Academic Press. "},
        EntryCase{"ChapterWithoutPlaceKeepsItsColon", without(kChapter, "PL:"),
                  kChapterHead + "Title of the collection. (pp. 1-20). : Academic Press. "},
        EntryCase{"ChapterDescriptionsFollowWithASecondBlank",
                  with(with(kChapter, "SD:a study"), "BD:a handbook"),
                  kChapterHead + "Title of the collection. (pp. 1-20). London: Academic Press.  "
                                 "<a handbook>.  <a study>. "},
        EntryCase{"ChapterPublisherKeepsItsBrackets",
                  {"ST:Chapter", "BT:Collection.", "BC:Aa, X. <ed>", "PR:Press <2nd ed.>"},
                  "Chapter. In X. Aa (Ed.). Collection. : Press <2nd ed.>. "},
        EntryCase{"ChapterWithoutPagesOrPublisher",
                  {"ST:Chapter", "BT:Collection.", "BC:Aa, X. <ed>", "PL:Paris"},
                  "Chapter. In X. Aa (Ed.). Collection. Paris: "},
        EntryCase{"CollectionTitleClosedByABlank",
                  {"ST:Chapter", "BT:Collection ", "BC:Aa, X. <ed>", "PL:Paris"},
                  "Chapter. In X. Aa (Ed.). Collection. Paris: "},
        EntryCase{"CollectionTitleWithoutClosingCharacterIsWrittenWhole",
                  {"ST:Chapter", "BT:Handbook of discourse analysis", "BC:Aa, X. <ed>",
                   "PL:Paris"},
                  "Chapter. In X. Aa (Ed.). Handbook of discourse analysis. Paris: "},
        EntryCase{"EmptyCollectionTitle", {"ST:Chapter", "BT:", "BC:Aa, X. <ed>"},
                  "Chapter. In X. Aa (Ed.). . : "},
        EntryCase{"CollectionTitleOfOnePeriod", {"ST:Chapter", "BT:.", "BC:Aa, X. <ed>"},
                  "Chapter. In X. Aa (Ed.). . : "},
        EntryCase{"BookDescriptionWithOneBlank",
                  {"AU:Aa, X.", "BT:Book", "PL:Paris", "PR:Seuil", "YR:1990", "BD:preface"},
                  "Aa, X. (1990). Book. Paris: Seuil. <preface>. "},
        EntryCase{"NoAuthorsBeginsWithTheYear", {"ST:Report", "YR:1990"},
                  "(1990). Report. "},
        EntryCase{"RecordEndLineAloneGivesAnEmptyEntry", {}, ""},
        EntryCase{"BookAndArticle",
                  {"AU:Aa, X.", "BT:Book", "PL:Paris", "PR:Seuil", "YR:1990", "ST:Paper",
                   "JR:Journal", "V#:3"},
                  "Aa, X. (1990). Book. Paris: Seuil. Paper. Journal, 3, "},
        EntryCase{"ShortYearKeepsTheFieldEndMark", {"ST:Report", "YR:85"},
                  "(85\xFA). Report. "},
        EntryCase{"EveryYearLineCounts", {"ST:Report", "YR:1990", "YR:1991"},
                  "(1990). (1991). Report. "},
        EntryCase{"YearTextInsideALineGivesNoYear", {"ST:Report YR: none"}, "Report YR: none. "},
        EntryCase{"FirstOfTwoLinesWithTheSameTag",
                  {"AU:Aa, X.", "BT:First", "BT:Second", "PL:Paris", "PR:Seuil", "YR:1990"},
                  "Aa, X. (1990). First. Paris: Seuil. "},
        EntryCase{"AtLineIsTheBookTitle",
                  {"AU:Aa, X.", "AT:Alternative", "PL:Paris", "PR:Seuil", "YR:1990"},
                  "Aa, X. (1990). Alternative. Paris: Seuil. "},
        EntryCase{"PublisherTagInsideATitleGivesAnEmptyPublisher",
                  {"AU:Aa, X.", "BT:Why PR: matters", "PL:Paris", "YR:1990"},
                  "Aa, X. (1990). Why PR: matters. Paris: . "},
        EntryCase{"OtherLayoutWithEveryPiece",
                  {"AU:Aab, B.", "BT:Book", "BC:Cee, D. <ed>", "PL:Place", "PR:Pub", "YR:1990",
                   "BD:bd", "SD:sd", "SF:sf"},
                  "Aab, B. (1990). Book. Place. Pub. Cee, D. <ed>.  <bd>.  <sd >.  <sf>. "},
        EntryCase{"OtherLayoutTakesTheFirstOfAdAndBd",
                  {"ST:Report", "PL:Place", "AD:first", "BD:second"},
                  "Report. Place.  <first>. "},
        EntryCase{"OtherLayoutWithoutPlaceDropsTheRest",
                  {"BT:Book", "ST:Title", "PR:Pub", "SF:sf"}, "Book. Title. "}),
    [](const auto& info) { return std::string(info.param.name); });

// A year's letter, as the converter keeps it, comes back inside the
// parentheses; other text after four characters stays out as before.
INSTANTIATE_TEST_SUITE_P(
    Years, Entries,
    ::testing::Values(
        EntryCase{"WithItsLetter", {"ST:Report", "YR:1991b"}, "(1991b). Report. "},
        EntryCase{"OfThisCenturyWithItsLetter", {"ST:Report", "YR:2010a"}, "(2010a). Report. "},
        EntryCase{"WithTwoLettersGivesFour", {"ST:Report", "YR:1991ab"}, "(1991). Report. "},
        EntryCase{"WithACapitalGivesFour", {"ST:Report", "YR:1991B"}, "(1991). Report. "},
        EntryCase{"WithADigitAfterItGivesFour", {"ST:Report", "YR:19912"}, "(1991). Report. "}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that ends with the comma or period its piece closes with gives the
// mark once; another closing, or another mark, leaves the text whole.
INSTANTIATE_TEST_SUITE_P(
    Marks, Entries,
    ::testing::Values(
        EntryCase{"JournalWithItsComma", with(without(kArticle, "JR:"), "JR:American Psychologist,"),
                  "Cee, D. (1985). Title of the article. American Psychologist, 12, 1-20. "},
        EntryCase{"ArticleTitleWithItsPeriod",
                  {"ST:Is memory a script?.", "JR:Journal", "V#:3,", "I#:2,", "PG:7-9."},
                  "Is memory a script?. Journal, 3, 2, 7-9. "},
        EntryCase{"BookTitleAndPublisherWithTheirPeriods",
                  {"AU:Aa, X.", "BT:Title.", "PL:Paris", "PR:Seuil <2nd ed.>.", "YR:1990"},
                  "Aa, X. (1990). Title. Paris: Seuil (2nd ed.). "},
        EntryCase{"CollectionTitleWithTwoPeriods",
                  {"ST:Chapter.", "BT:Collection..", "BC:Aa, X. <ed>", "PL:Paris", "PR:Seuil."},
                  "Chapter. In X. Aa (Ed.). Collection. Paris: Seuil. "},
        EntryCase{"OtherLayoutWithPeriods",
                  {"BT:Book.", "ST:Title.", "PL:Place.", "PR:Pub."}, "Book. Title. Place. Pub. "},
        EntryCase{"AnEllipsisKeepsItsThreePeriods", {"ST:Memory...", "YR:1990"},
                  "(1990). Memory... "},
        EntryCase{"AMarkAloneGivesAnEmptyText", {"ST:.", "JR:,", "V#:3"}, ". , 3, "},
        EntryCase{"OnlyTheSameMarkGoes", {"ST:Title,", "JR:Journal.", "V#:3"},
                  "Title,. Journal., 3, "},
        EntryCase{"OnlyOneMarkGoes", {"ST:Title..", "JR:Journal,,", "V#:3"},
                  "Title.. Journal,, 3, "},
        EntryCase{"OtherClosingsKeepTheirMarks",
                  {"AU:Aa, X.", "BT:Book", "PL:Paris.", "PR:Seuil", "YR:1990", "BD:notes."},
                  "Aa, X. (1990). Book. Paris.: Seuil. <notes.>. "}),
    [](const auto& info) { return std::string(info.param.name); });

// Without its field end mark the letter is the byte taken for one.
TEST(Entries, YearLetterAsTheLastByteIsDropped) {
  // Raw text, since the year line must lack its mark while the title line has one. The last line
  // ends the record.
  const RecordBuffer buffer = testing::gathered("YR:1991b\r\nST:Report\xFA\r\n\xAEPG\xAF\r\n");
  // With the mark in place the same year gives "(1991b)", as the table of years shows.
  EXPECT_EQ(testing::written(buffer, writeEntry), "(1991). Report. ");
}

// The byte before the line end is cut without a look at its value: the unmarked "Report" loses its
// "t", while "Paris" loses only its mark.
TEST(Entries, DropTheLastByteOfAFieldWhateverItIs) {
  const RecordBuffer buffer = testing::gathered("ST:Report\r\nPL:Paris\xFA\r\n\xAEPG\xAF\r\n");
  EXPECT_EQ(testing::written(buffer, writeEntry), "Repor. Paris. ");
}

TEST(Entries, HaveNoLengthLimit) {
  // Every field near the line limit: the entry goes far beyond 255 bytes.
  const std::string text(250, 'x');
  // With its tag each long field is 253 bytes. Author, title, place, publisher and year together
  // select the book layout, which writes all four long texts.
  const std::string entry =
      entryOf({"AU:" + text, "BT:" + text, "PL:" + text, "PR:" + text, "YR:1990"});
  // The four texts alone make 1000 bytes, and the year and punctuation must take the entry past
  // that.
  EXPECT_GT(entry.size(), 4 * 250u);
  // The publisher comes last and closes with these two characters, so finding them shows that the
  // end was not cut off.
  EXPECT_EQ(entry.substr(entry.size() - 2), ". ");
}

}  // namespace
}  // namespace bib::formatter
