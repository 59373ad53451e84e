// Whole lines through convertLine, compared with the record bytes of their
// kind, field by field.

#include <gtest/gtest.h>

#include <string>

#include "tests/converter/line_analysis.h"

namespace bib::converter {
namespace {

using testing::record;
using testing::recordOf;

// One line and the complete record it must give. The line is written as it would stand in a
// bibliography, before normalising, so a case exercises the separators, the markers, the choice of
// kind and the writing together. A change in any of these steps can therefore show up here as a
// different field.
struct RecordCase {
  // Becomes part of the GoogleTest name, so it may hold only letters and digits and must be unique
  // within its table. Two tables can share a name such as "Book", because the table's own prefix
  // keeps the tests apart.
  std::string name;
  // Bytes above 0x7F are written as hex escapes. Such an escape takes in every hex digit that
  // follows it, so a letter from a to f right after one would need the literal to be split; the
  // "s" in "\x99stlund" ends it by itself.
  std::string line;
  // Built with record(), which adds the 0xFA, the CR LF and the record-end line, so a case lists
  // just its tags and texts. An empty text still means that the field line is written; a field
  // that must be absent is left out of the list.
  std::string expected;
};

// Prints the input line alone; the expected record already appears in the failed comparison.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.line; }

class RecordWriters : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordWriters, WriteTheFieldsOfTheKindInOrder) {
  // Compares the bytes as a whole, so a wrong order, a stray blank, an extra field or a second
  // record fails as surely as a wrong text. recordOf copies the text into a line string first,
  // which means that a case longer than 255 bytes would be tested only in its cut form.
  EXPECT_EQ(recordOf(GetParam().line), GetParam().expected);
}

// Shared by all the tables below. It is generic because GoogleTest passes its own parameter-info
// type, from which only the case's name is taken.
auto caseName = [](const auto& info) { return info.param.name; };

// The leading blank separates it from the period of the title before it. The colon splits it into
// PL: and PR:, and the blank after the colon and the final period reach neither field: "London"
// and "Academic Press".
const std::string kPress = " London: Academic Press.";

// Several spans are counted from the year's position. In "Author, A. (1985). Remembering" the year
// is at 13: the names end 3 before it, at 10, YR: takes 4 bytes from it, and the title starts 7
// after it, at 20. In NineteenAmongTheNames the first "19" is at 8, so the names end at 5,
// "Autho", YR: is "19, " and the title starts at 15, on the "(". SubtitleStaysInTitle shows that
// the last colon divides place from publisher. In BothEditorMarks the names stop before the first
// mark, and <eds> is written ahead of <ed>.
INSTANTIATE_TEST_SUITE_P(
    Books, RecordWriters,
    ::testing::Values(
        RecordCase{"Book", "Author, A. (1985). Remembering and forgetting." + kPress,
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering and forgetting"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"EditedBook", "Editor, E. (Ed.) (1985). Readings in memory." + kPress,
                   record({{"AU:", "Editor, E. <ed>"},
                           {"BT:", "Readings in memory"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"EditorsJoinedByAmpersand",
                   "Editor, E., & Other, F. (Eds.) (1985). Readings in memory." + kPress,
                   record({{"AU:", "Editor, E.;Other, F. <eds>"},
                           {"BT:", "Readings in memory"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"BothEditorMarks",
                   "Editor, E. (Ed.), Other, F. (Eds.) (1985). Readings." + kPress,
                   record({{"AU:", "Editor, E. <eds> <ed>"},
                           {"BT:", "Readings"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"DescriptionAndKeywords",
                   "Author, A. (1985). Remembering." + kPress + " <a reader> [memory, text]",
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering"},
                           {"BD:", "a reader"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"KW:", "[memory, text]"}})},
        RecordCase{"KeywordsAfterTrimmedPublisher",
                   "Author, A. (1985). Remembering." + kPress + " [psychology, memory]",
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"KW:", "[psychology, memory]"}})},
        RecordCase{"KeywordsRightAfterDescription",
                   "Author, A. (1985). Remembering." + kPress + " <a reader>[memory]",
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering"},
                           {"BD:", "a reader"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"KW:", "memory]"}})},
        // The keyword span starts two after the ">": one byte there is too few.
        RecordCase{"KeywordsOfOneByteAreEmpty",
                   "Author, A. (1985). Remembering." + kPress + " <a reader> [",
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering"},
                           {"BD:", "a reader"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"KW:", ""}})},
        RecordCase{"TitleEndsWithQuestionMark", "Author, A. (1985). Why remember?" + kPress,
                   record({{"AU:", "Author, A."},
                           {"BT:", "Why remember"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"PublisherWithoutFinalPeriod",
                   "Author, A. (1985). Remembering. London: Academic Press",
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"AuthorMarkGivesNoMarker", "Author, A. (Author) (1985). Remembering." + kPress,
                   record({{"AU:", "Author, A."},
                           {"BT:", "Remembering"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        RecordCase{"SubtitleStaysInTitle", "Author, A. (1985). Memory: A guide." + kPress,
                   record({{"AU:", "Author, A."},
                           {"BT:", "Memory: A guide"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"}})},
        // A "19" among the names moves every span taken from the year.
        RecordCase{"NineteenAmongTheNames", "Author 19, A. (1985). Remembering." + kPress,
                   record({{"AU:", "Autho"},
                           {"BT:", "(1985). Remembering"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "19, "}})}),
    caseName);

// Ends with the blank of " In ", so each case goes on directly with the first byte of the editors'
// names. The title's period stands before that " In " and does not reach ST:, which gets
// "Remembering stories". The cases with a quoted title need other bytes around the " In " and
// spell out their own start.
const std::string kChapterStart = "Author, A. (1985). Remembering stories. In ";
// Begins with the blank that follows the period after the editor mark. The period after "text"
// stays in BT:, while "(pp. " and ")." are left out of PG:, which gets "12-34". Cases that place
// or write the pages differently do not use it.
const std::string kCollection = " Memory and text. (pp. 12-34).";

// The fields of a chapter in "Memory and text", pages 12-34, edited as `editors`.
std::string chapterRecord(std::string_view editors) {
  // Fits the cases where only the way the editors are written changes; one with another title,
  // publisher or page text lists its own fields. BT: comes before BC: although the editors stand
  // first in the line, and PG: follows YR: although the pages stand before the publisher. The text
  // behind `editors` has to live only until the call returns, since record copies its bytes into
  // the result.
  return record({{"AU:", "Author, A."},
                 {"ST:", "Remembering stories"},
                 {"BT:", "Memory and text."},
                 {"BC:", editors},
                 {"PL:", "London"},
                 {"PR:", "Academic Press"},
                 {"YR:", "1985"},
                 {"PG:", "12-34"}});
}

// Editors written initials first are turned round and joined by ";": "E. Editor & F. Other" gives
// "Editor, E.;Other, F.". What stood before the surname follows it, so "R. van Editor" gives
// "Editor, R. van", while "Editor, E." is copied as it is. EDITOR in capitals is not taken for a
// surname: Other is the first one found, and "E. EDITOR & F." lands behind it. The text before the
// pages keeps its ", ", in PR: for PagesAfterPublisher and in BT: for PagesWithoutPp. Without a
// page range PG: is left out, not written empty.
INSTANTIATE_TEST_SUITE_P(
    Chapters, RecordWriters,
    ::testing::Values(
        RecordCase{"Chapter", kChapterStart + "E. Editor & F. Other (Eds.)." + kCollection + kPress,
                   chapterRecord("Editor, E.;Other, F. <eds>")},
        RecordCase{"EditorsJoinedByCommaAmpersand",
                   kChapterStart + "E. Editor, & F. Other (Eds.)." + kCollection + kPress,
                   chapterRecord("Editor, E.;Other, F. <eds>")},
        RecordCase{"EditorsJoinedByComma",
                   kChapterStart + "E. Editor, F. Other (Eds.)." + kCollection + kPress,
                   chapterRecord("Editor, E.;Other, F. <eds>")},
        RecordCase{"ThreeEditors",
                   kChapterStart + "E. Editor, F. Other & G. Third (Eds.)." + kCollection + kPress,
                   chapterRecord("Editor, E.;Other, F.;Third, G. <eds>")},
        RecordCase{"SurnameWithParticle",
                   kChapterStart + "R. van Editor (Ed.)." + kCollection + kPress,
                   chapterRecord("Editor, R. van <ed>")},
        RecordCase{"TwoInitials", kChapterStart + "E.F. Editor (Ed.)." + kCollection + kPress,
                   chapterRecord("Editor, E.F. <ed>")},
        RecordCase{"AccentedSurname", kChapterStart + "E. \x99stlund (Ed.)." + kCollection + kPress,
                   chapterRecord("\x99stlund, E. <ed>")},
        RecordCase{"SurnameFirstIsCopied",
                   kChapterStart + "Editor, E. (Ed.)." + kCollection + kPress,
                   chapterRecord("Editor, E. <ed>")},
        RecordCase{"AuthorMark", kChapterStart + "E. Editor (Author)." + kCollection + kPress,
                   chapterRecord("Editor, E. <author>")},
        RecordCase{"SurnameInCapitalsIsMissed",
                   kChapterStart + "E. EDITOR & F. Other (Eds.)." + kCollection + kPress,
                   chapterRecord("Other, E. EDITOR & F. <eds>")},
        RecordCase{"QuotedTitleWithPeriodInside",
                   "Author, A. (1985). \"Remembering stories.\" In E. Editor (Ed.)." + kCollection +
                       kPress,
                   chapterRecord("Editor, E. <ed>")},
        RecordCase{"QuotedTitleBeforeInColon",
                   "Author, A. (1985). \"Remembering stories.\" In: E. Editor (Ed.)." +
                       kCollection + kPress,
                   chapterRecord(": E. Editor <ed>")},
        RecordCase{"QuotedTitleWithPeriodOutside",
                   "Author, A. (1985). \"Remembering stories\". In E. Editor (Ed.)." + kCollection +
                       kPress,
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering stories\""},
                           {"BT:", "Memory and text."},
                           {"BC:", "Editor, E. <ed>"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"PG:", "12-34"}})},
        RecordCase{"PagesAfterPublisher",
                   kChapterStart +
                       "E. Editor (Ed.). Memory and text. London: Academic Press, pp. 12-34. "
                       "[memory]",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering stories"},
                           {"BT:", "Memory and text."},
                           {"BC:", "Editor, E. <ed>"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press, "},
                           {"YR:", "1985"},
                           {"PG:", "12-34"},
                           {"KW:", "[memory]"}})},
        RecordCase{"PagesWithoutPp",
                   kChapterStart + "E. Editor (Ed.). Memory and text, 12-34." + kPress,
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering stories"},
                           {"BT:", "Memory and text, "},
                           {"BC:", "Editor, E. <ed>"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"PG:", "12-34"}})},
        RecordCase{"NoPagesWithDescription",
                   kChapterStart + "E. Editor (Ed.). Memory and text." + kPress +
                       " <one chapter> [memory]",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering stories"},
                           {"SD:", "one chapter"},
                           {"BT:", "Memory and text."},
                           {"BC:", "Editor, E. <ed>"},
                           {"PL:", "London"},
                           {"PR:", "Academic Press"},
                           {"YR:", "1985"},
                           {"KW:", "[memory]"}})}),
    caseName);

// PG: leaves out the last byte of the body, normally the final period; in NoFinalPeriod that byte
// is the 6, so "34-56" gives "34-5". A book's publisher differs, keeping its last byte when it is
// not a period. JR: stops before the blank in front of the volume, so a comma there stays in the
// field. After a quoted title JR: starts with the blank before the journal, whether the period is
// inside or outside the quotes. The colon in "12: 34-56" divides volume from pages and does not
// make the line a book.
INSTANTIATE_TEST_SUITE_P(
    Articles, RecordWriters,
    ::testing::Values(
        RecordCase{"Article", "Author, A. (1985). Remembering texts. Journal of Memory, 12, 34-56.",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering texts"},
                           {"JR:", "Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"}})},
        RecordCase{"JournalWithoutComma",
                   "Author, A. (1985). Remembering texts. Journal of Memory 12, 34-56.",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering texts"},
                           {"JR:", "Journal of Memory"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"}})},
        RecordCase{"TwoAuthors",
                   "Author, A., & Other, B. (1985). Texts. Journal of Memory, 12: 34-56.",
                   record({{"AU:", "Author, A.;Other, B."},
                           {"ST:", "Texts"},
                           {"JR:", "Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"}})},
        RecordCase{"QuotedTitlePeriodInside",
                   "Author, A. (1985). \"Remembering texts.\" Journal of Memory, 12, 34-56.",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering texts"},
                           {"JR:", " Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"}})},
        RecordCase{"QuotedTitlePeriodOutside",
                   "Author, A. (1985). \"Remembering texts\". Journal of Memory, 12, 34-56.",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering texts"},
                           {"JR:", " Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"}})},
        RecordCase{"TitleEndsWithQuestionMark",
                   "Author, A. (1985). Why remember? Journal of Memory, 12, 34-56.",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Why remember"},
                           {"JR:", "Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"}})},
        RecordCase{"NoFinalPeriod",
                   "Author, A. (1985). Remembering texts. Journal of Memory, 12, 34-56",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Remembering texts"},
                           {"JR:", "Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-5"}})},
        RecordCase{
            "DescriptionAndKeywords",
            "Author, A. (1985). Texts. Journal of Memory, 12, 34-56. <a review> [memory, text]",
            record({{"AU:", "Author, A."},
                    {"ST:", "Texts"},
                    {"SD:", "a review"},
                    {"JR:", "Journal of Memory,"},
                    {"YR:", "1985"},
                    {"V#:", "12"},
                    {"PG:", "34-56"},
                    {"KW:", "[memory, text]"}})},
        RecordCase{"KeywordsWithoutDescription",
                   "Author, A. (1985). Texts. Journal of Memory, 12, 34-56. [memory]",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Texts"},
                           {"JR:", "Journal of Memory,"},
                           {"YR:", "1985"},
                           {"V#:", "12"},
                           {"PG:", "34-56"},
                           {"KW:", "[memory]"}})}),
    caseName);

// With a year the title starts 7 after it and drops the final period. The byte just before that
// start is skipped: usually a blank, it is the opening quote in QuoteRightAfterTheYearIsPassed, so
// only the closing one remains. Without a year AU: and YR: are missing, the title keeps its
// period, and KW: is written even if empty. In DescriptionClosedBeforeOpened ">" is at 29 and "<"
// at 31: the title ends at 31 - 2 = 29, the description is empty, and the keywords start at 29 + 2
// = 31, on the "<".
INSTANTIATE_TEST_SUITE_P(
    Unclassified, RecordWriters,
    ::testing::Values(
        RecordCase{"WithYear", "Author, A. (1985). Working notes on memory. Unpublished.",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Working notes on memory. Unpublished"},
                           {"YR:", "1985"}})},
        RecordCase{"QuotedTitleKeepsItsQuotes", "Author, A. (1985). \"Notes\".",
                   record({{"AU:", "Author, A."}, {"ST:", "\"Notes\""}, {"YR:", "1985"}})},
        RecordCase{"QuoteRightAfterTheYearIsPassed", "Author, A. (1985).\"Notes on memory\".",
                   record({{"AU:", "Author, A."}, {"ST:", "Notes on memory\""}, {"YR:", "1985"}})},
        RecordCase{"WithYearDescriptionAndKeywords",
                   "Author, A. (1985). Working notes. <draft> [memory]",
                   record({{"AU:", "Author, A."},
                           {"ST:", "Working notes"},
                           {"SD:", "draft"},
                           {"YR:", "1985"},
                           {"KW:", "[memory]"}})},
        RecordCase{"WithoutYear", "Minutes of the reading group, spring term. <private copy>",
                   record({{"ST:", "Minutes of the reading group, spring term."},
                           {"SD:", "private copy"},
                           {"KW:", ""}})},
        RecordCase{
            "WithoutYearWithKeywords", "Minutes of the reading group, spring term. [minutes]",
            record({{"ST:", "Minutes of the reading group, spring term."}, {"KW:", "[minutes]"}})},
        RecordCase{"WithoutYearOrMarkers", "Minutes of the reading group, spring term.",
                   record({{"ST:", "Minutes of the reading group, spring term."}, {"KW:", ""}})},
        RecordCase{"DescriptionClosedBeforeOpened", "Minutes of the reading group> <spring term",
                   record({{"ST:", "Minutes of the reading group>"},
                           {"SD:", ""},
                           {"KW:", "<spring term"}})}),
    caseName);

// Years of this century are found as "(20dd" and written like any other.
INSTANTIATE_TEST_SUITE_P(
    YearsOfThisCentury, RecordWriters,
    ::testing::Values(
        RecordCase{"Book", "Smith, J. (2005). Text and context. London: Longman.",
                   record({{"AU:", "Smith, J."},
                           {"BT:", "Text and context"},
                           {"PL:", "London"},
                           {"PR:", "Longman"},
                           {"YR:", "2005"}})},
        RecordCase{"ArticleWithNineteenInPages",
                   "Smith, J. (2019). News. Journal of Things, 12, 119-130.",
                   record({{"AU:", "Smith, J."},
                           {"ST:", "News"},
                           {"JR:", "Journal of Things,"},
                           {"YR:", "2019"},
                           {"V#:", "12"},
                           {"PG:", "119-130"}})},
        RecordCase{"Chapter",
                   "Smith, J. (2011). News. In E. Editor (Ed.). Media. (pp. 1-9). London: Longman.",
                   record({{"AU:", "Smith, J."},
                           {"ST:", "News"},
                           {"BT:", "Media."},
                           {"BC:", "Editor, E. <ed>"},
                           {"PL:", "London"},
                           {"PR:", "Longman"},
                           {"YR:", "2011"},
                           {"PG:", "1-9"}})},
        RecordCase{
            "Unclassified", "Smith, J. (2003). Working notes. Unpublished.",
            record({{"AU:", "Smith, J."}, {"ST:", "Working notes. Unpublished"}, {"YR:", "2003"}})},
        // A line whose year comes first keeps it, as it always did.
        RecordCase{"EarlierNineteenStays", "Smith, J. (1998). Reprint of (2005). London: Longman.",
                   record({{"AU:", "Smith, J."},
                           {"BT:", "Reprint of (2005)"},
                           {"PL:", "London"},
                           {"PR:", "Longman"},
                           {"YR:", "1998"}})}),
    caseName);

// A line that fails leaves no trace at all, not even a record-end line, so the number of records
// can be smaller than the number of lines read.
TEST(RecordWriters, LineFailingTheLengthTestWritesNothing) {
  // Twenty bytes, with names and a year that would otherwise be found, so it is the length alone
  // that keeps the record from being written. The 27 bytes of QuotedTitleKeepsItsQuotes are enough
  // for one.
  EXPECT_EQ(recordOf("Smith, J. (1985). Te"), "");
  // Empty lines stand between the references of a bibliography, and each passes through the
  // conversion like any other line, so they must add nothing to the file.
  EXPECT_EQ(recordOf(""), "");
}

}  // namespace
}  // namespace bib::converter
