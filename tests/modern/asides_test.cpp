// The pieces that stand aside from the run of title, container and
// publisher: editions, translators and the year of a first edition, the
// genre of a thesis, report or talk, a book's volume, and the file's own
// description and keywords. Each is taken out of the text, so the rules
// after it see only the run.

#include "modern/asides.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::Fields;
using testing::LineForm;
using testing::shown;

// One row of the tables below. The text is given as UTF-8, and the row states both results of the
// cut: what must remain in the text and what the reference must have received.
struct AsideCase {
  // Becomes the end of the test's name, so it may hold letters, digits and underscores, and must
  // not repeat within one table.
  const char* name;
  std::string_view text;
  // What is left for the other rules.
  std::string_view rest;
  // Members a row leaves out keep their defaults, so a row names just what it expects to be
  // filled.
  Fields fields;
  friend void PrintTo(const AsideCase& c, std::ostream* os) { *os << c.text; }
};

// The blank a cut leaves before the mark after it says nothing.
std::string withoutBlanksBeforeMarks(std::string text) {
  // The search starts again from the front after each cut, so two blanks before a period both go:
  // "book  ." becomes "book ." and then "book.". Other marks are left alone, which keeps the blank
  // before the colon in "Paris : Seuil".
  for (std::size_t at = text.find(" ."); at != std::string::npos; at = text.find(" ."))
    text.erase(at, 1);
  return text;
}

class Asides : public ::testing::TestWithParam<AsideCase> {};

TEST_P(Asides, AreTakenOutOfTheText) {
  const AsideCase& c = GetParam();
  const LineForm form(c.text);
  Characters chars;
  chars.useStandIns(form.standIns());
  // A copy, because takeAsides cuts the text in place and the result is compared afterwards.
  std::string text = form.bytes();
  Tokens tokens;
  tokens.split(text, chars);
  Reference r;
  takeAsides(text, tokens, chars, r);
  // Just the actual text is tidied, so a row's rest is written without a blank before a period.
  // Cutting "(2nd ed.)" may leave "The tide book . London", which still matches kBook.
  EXPECT_EQ(withoutBlanksBeforeMarks(form.utf8(text)), c.rest);
  EXPECT_EQ(shown(r, form), shown(c.fields));
  // The tokens are those of what is left.
  EXPECT_EQ(tokens.text(), text);
}

const std::string_view kBook = "The tide book. London: Sage.";

// The edition is stored without its closing word: "3rd rev. ed." gives "3rd rev" and "2. Aufl."
// gives "2". A year before "ed." counts as an edition too. The last row has an ordinal with no
// edition word after it, so the title must come through whole.
const AsideCase kEditions[] = {
    {"Apa", "The tide book (2nd ed.). London: Sage.", kBook, {.kind = "other", .edition = "2nd"}},
    {"Harvard", "The tide book. 2nd ed. London: Sage.", kBook, {.kind = "other", .edition = "2nd"}},
    {"WordsWrittenOut",
     "The tide book (Second edition). London: Sage.",
     kBook,
     {.kind = "other", .edition = "Second"}},
    {"RevisedAndNumbered",
     "The tide book (3rd rev. ed.). London: Sage.",
     kBook,
     {.kind = "other", .edition = "3rd rev"}},
    {"GermanAufl",
     "Das Gezeitenbuch. 2. Aufl. Berlin: Beck.",
     "Das Gezeitenbuch. Berlin: Beck.",
     {.kind = "other", .edition = "2"}},
    {"GermanAuflage",
     "Das Gezeitenbuch (5. Auflage). Berlin: Beck.",
     "Das Gezeitenbuch. Berlin: Beck.",
     {.kind = "other", .edition = "5"}},
    {"French",
     "Le livre des marées (2e éd.). Paris : Seuil.",
     "Le livre des marées. Paris : Seuil.",
     {.kind = "other", .edition = "2e"}},
    // An edition word the bracket opens with names no contributor.
    {"RevisedInBrackets",
     "The tide book (Rev. ed.). London: Sage.",
     kBook,
     {.kind = "other", .edition = "Rev"}},
    // The period after it still ends the part before the place.
    {"AfterACommaBeforeAPeriod",
     "The tide book, 2nd ed. London: Sage.",
     kBook,
     {.kind = "other", .edition = "2nd"}},
    {"YearOfTheEdition",
     "The tide book (1978 ed.). London: Sage.",
     kBook,
     {.kind = "other", .edition = "1978"}},
    {"EditionWordsInATitle",
     "The Second World War at sea. London: Sage.",
     "The Second World War at sea. London: Sage.",
     {.kind = "other"}},
};

// These rows expect no field beyond the kind, so what they check is the cut itself. In
// OriginalWorkPublished the aside ends the text, and the blank before it must go as well, since
// the helper above removes blanks before periods and not at the end.
const AsideCase kContributors[] = {
    {"Translator", "The tide book (L. Marsh, Trans.). London: Sage.", kBook, {.kind = "other"}},
    {"EditorAndTranslator",
     "The tide book (J. A. Miller, Ed., & J. Forrester, Trans.). London: Sage.",
     kBook,
     {.kind = "other"}},
    {"EditorOfTheBook", "The tide book (D. Sayer, Ed.). London: Sage.", kBook, {.kind = "other"}},
    {"TransSentence",
     "The tide book. Trans. Lydia Marsh and Nick Roe. London: Sage.",
     kBook,
     {.kind = "other"}},
    {"TranslatedBy",
     "The tide book. Translated by L. Marsh. London: Sage.",
     kBook,
     {.kind = "other"}},
    {"UebersetztVon",
     "Das Gezeitenbuch. Übersetzt von L. Marsh. Berlin: Beck.",
     "Das Gezeitenbuch. Berlin: Beck.",
     {.kind = "other"}},
    {"OriginalWorkPublished",
     "The tide book. London: Sage. (Original work published 1949)",
     kBook,
     {.kind = "other"}},
    {"OrigPubl", "The tide book (Orig. publ. 1871). London: Sage.", kBook, {.kind = "other"}},
};

// The genre also decides the kind: a dissertation gives "thesis", a working paper "report", a
// conference session "chapter". What follows the comma in the dissertation's bracket becomes the
// publisher, while a report's number stays in its genre. A bracket that names no genre, "[in
// Polish]", must stay in the text.
const AsideCase kGenres[] = {
    {"DissertationWithItsInstitution",
     "The tide book [Doctoral dissertation, University of Tromsø].",
     "The tide book.",
     {.kind = "thesis", .publisher = "University of Tromsø", .genre = "Doctoral dissertation"}},
    {"MastersThesis",
     "The tide book (Master's thesis).",
     "The tide book.",
     {.kind = "thesis", .genre = "Master's thesis"}},
    {"ReportNumber",
     "The tide book (Report No. 12). Geneva: WLO.",
     "The tide book. Geneva: WLO.",
     {.kind = "report", .genre = "Report No. 12"}},
    {"WorkingPaper",
     "The tide book [Working paper]. Geneva: WLO.",
     "The tide book. Geneva: WLO.",
     {.kind = "report", .genre = "Working paper"}},
    {"Talk",
     "The tide book [Conference session]. Tide Days, Porto.",
     "The tide book. Tide Days, Porto.",
     {.kind = "chapter", .genre = "Conference session"}},
    {"LanguageNoteStays",
     "The tide book. London: Sage. [in Polish]",
     "The tide book. London: Sage. [in Polish]",
     {.kind = "other"}},
};

// A volume keeps its number or range without the label. The description loses its angle brackets,
// but the keywords keep their square ones. In DescriptionBeforeAPeriod the period after the note
// must go too: cutting "<a note>" alone would leave "Sage. .", which the helper turns into
// "Sage.." and not into kBook.
const AsideCase kVolumesAndNotes[] = {
    {"Volume", "The tide book (Vol. 4). London: Sage.", kBook, {.kind = "other", .volume = "4"}},
    {"GermanBand",
     "Das Gezeitenbuch (Bd. 2). Berlin: Beck.",
     "Das Gezeitenbuch. Berlin: Beck.",
     {.kind = "other", .volume = "2"}},
    {"Volumes",
     "The tide book (Vols. 1-3). London: Sage.",
     kBook,
     {.kind = "other", .volume = "1-3"}},
    {"DescriptionAndKeywords",
     "The tide book. London: Sage. <with a preface> [tides, sea]",
     kBook,
     {.kind = "other", .description = "with a preface", .keywords = "[tides, sea]"}},
    {"DescriptionBeforeAPeriod",
     "The tide book. London: Sage. <a note>.",
     kBook,
     {.kind = "other", .description = "a note"}},
};

INSTANTIATE_TEST_SUITE_P(Editions, Asides, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Contributors, Asides, ::testing::ValuesIn(kContributors),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Genres, Asides, ::testing::ValuesIn(kGenres),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(VolumesAndNotes, Asides, ::testing::ValuesIn(kVolumesAndNotes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NamesGenre, ThesesAndReportsByTheirWords) {
  // The telling word may stand first, as in "Thèse de doctorat", or last, as in "Unveröffentlichte
  // Diplomarbeit".
  const std::pair<std::string_view, bool> kTheses[] = {{"Doctoral dissertation", true},
                                                       {"Master's thesis", true},
                                                       {"Thèse de doctorat", true},
                                                       {"Unveröffentlichte Diplomarbeit", true},
                                                       {"Harbour stories", false}};
  for (const auto& [text, thesis] : kTheses) {
    const testing::Piece piece(text);
    EXPECT_EQ(namesThesis(piece.tokens(), 0, piece.size()), thesis) << text;
  }
  // "Working hours" and "Paper boats" each share one word with "Working Paper", so neither word
  // may be enough alone.
  const std::pair<std::string_view, bool> kReports[] = {
      {"Technical Report", true}, {"Working Paper 12", true},  {"Discussion Papers", true},
      {"Policy Brief", true},     {"Forschungsbericht", true}, {"Working hours", false},
      {"Paper boats", false}};
  for (const auto& [text, report] : kReports) {
    const testing::Piece piece(text);
    EXPECT_EQ(namesReport(piece.tokens(), 0, piece.size()), report) << text;
  }
}

}  // namespace
}  // namespace bib::modern
