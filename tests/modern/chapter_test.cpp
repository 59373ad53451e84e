// Contributions to a collection: "In" (and its German, French, Spanish and
// Portuguese words) after the title, the editors before or after the
// collection's title, the pages wherever they stand, and "In:" before a
// journal, which makes an article after all.

#include "modern/chapter.h"

#include <gtest/gtest.h>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::caseName;
using testing::ReadsReferences;
using testing::ReferenceCase;

// Names are expected family name first whichever way the source writes them: "B. A. Van der Kolk"
// becomes "Van der Kolk, B. A.", with the particles kept in the family name, and "Adebayo, M."
// stays as it is. One editor ends in <ed>, several in <eds>, and "et al." counts as more. A long
// dash between pages comes out as a hyphen. "Springer, Berlin" has the publisher before the place,
// the reverse of "Oxford: Clarendon", and each must still reach its own field. A row without a
// place in its text expects none.
const ReferenceCase kEditorsBeforeTheCollection[] = {
    {"ParticleInAnEditorsName",
     "Ferro, L. (2017). Lanterns on the quay. In B. A. Van der Kolk & L. Weisaeth (Eds.), Harbour "
     "stories (pp. 303-330). New York: Guilford.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Van der Kolk, B. A. | Weisaeth, L. <eds>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "303-330",
      .place = "New York",
      .publisher = "Guilford"}},
    {"EditorsEtAl",
     "Ferro, L. (2017). Lanterns on the quay. In M. Adebayo et al. (Eds.), Harbour stories (pp. "
     "1-20). Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. | et al. <eds>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "1-20",
      .publisher = "Clarendon"}},
    {"EditorMarkAfterAComma",
     "Ferro, L. (2017). Lanterns on the quay. In M. Adebayo, ed., Harbour stories, 101-120. "
     "Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. <ed>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "101-120",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"SpringerPublisherBeforePlace",
     "Ferro, L. (2017). Lanterns on the quay. In: Adebayo, M., Quist, P. (eds.) Harbour stories, "
     "pp. 101–120. Springer, Berlin.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. | Quist, P. <eds>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "101-120",
      .place = "Berlin",
      .publisher = "Springer"}},
    {"HarvardPagesAfterThePublisher",
     "Ferro, L. (2017) 'Lanterns on the quay', in Adebayo, M. and Quist, P. (eds) Harbour "
     "stories. Oxford: Clarendon, pp. 101-120.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. | Quist, P. <eds>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "101-120",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"GermanPagesAfterThePublisher",
     "Ferro, L. (2017). Die Laternen am Kai. In: Adebayo, M. (Hrsg.): Hafengeschichten. Münster: "
     "LIT, 191-210.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. <ed>",
      .year = "2017",
      .title = "Die Laternen am Kai",
      .container = "Hafengeschichten",
      .pages = "191-210",
      .place = "Münster",
      .publisher = "LIT"}},
    {"FrenchDansDir",
     "Ferro, L. (2017). Les lanternes du quai. Dans M. Adebayo (dir.), Histoires de port (p. "
     "101-120). Paris : Seuil.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. <ed>",
      .year = "2017",
      .title = "Les lanternes du quai",
      .container = "Histoires de port",
      .pages = "101-120",
      .place = "Paris",
      .publisher = "Seuil"}},
    {"PagesInBracketsWithoutALabel",
     "Ferro, L. (2017). Lanterns. In P. Quist (Ed.), Facing the limits of the harbour (443-464). "
     "Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Quist, P. <ed>",
      .year = "2017",
      .title = "Lanterns",
      .container = "Facing the limits of the harbour",
      .pages = "443-464",
      .publisher = "Clarendon"}},
    // The title before the date, "In" the first word after it.
    {"TitleBeforeTheDate",
     "The quay. (2003). In M. Adebayo (Ed.), Harbour stories (pp. 3-9). Oxford: Clarendon.",
     {.kind = "chapter",
      .editors = "Adebayo, M. <ed>",
      .year = "2003",
      .title = "The quay",
      .container = "Harbour stories",
      .pages = "3-9",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"PlaceAfterTheCollectionsComma",
     "Ferro, L. (1990). Lanternes. In C. Roe & A. Vasquez (Eds). Histoires du port, Paris, France "
     ": "
     "PUF.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Roe, C. | Vasquez, A. <eds>",
      .year = "1990",
      .title = "Lanternes",
      .container = "Histoires du port",
      .place = "Paris, France",
      .publisher = "PUF"}},
    {"TitleBeforeTheDateAndNoMore",
     "The quay. (forthcoming). In Harbour stories.",
     {.kind = "chapter",
      .year = "forthcoming",
      .title = "The quay",
      .container = "Harbour stories"}},
};

// Here the collection's title comes straight after "In" and ends at the comma before the editors'
// phrase, and the names end where the pages begin. The phrase need not tell how many editors
// follow, so one name gives <ed> and two or three give <eds>. In "M. Adebayo, P. Quist, and J.
// Roe" the commas part whole names, not a family name from its initials. "ed. M. Adebayo" opens a
// name and must not be read as an edition. Shortened pages stay short: "101–20" becomes "101-20",
// not "101-120".
const ReferenceCase kEditorsAfterTheCollection[] = {
    {"ChicagoEditedBy",
     "Ferro, Lucia. 2017. \"Lanterns on the Quay.\" In Harbour Stories, edited by Mira Adebayo "
     "and Piet Quist, 101–20. Oxford: Oxford University Press.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, Mira | Quist, Piet <eds>",
      .year = "2017",
      .title = "Lanterns on the Quay",
      .container = "Harbour Stories",
      .pages = "101-20",
      .place = "Oxford",
      .publisher = "Oxford University Press"}},
    {"EditedByAListWithCommas",
     "Ferro, Lucia. 2017. \"Lanterns on the Quay.\" In Harbour Stories, edited by M. Adebayo, P. "
     "Quist, and J. Roe, 101–20.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, M. | Quist, P. | Roe, J. <eds>",
      .year = "2017",
      .title = "Lanterns on the Quay",
      .container = "Harbour Stories",
      .pages = "101-20"}},
    {"EdAfterTheCollection",
     "Ferro, L. (2017). Lanterns on the quay. In Harbour stories, ed. M. Adebayo, 101-120. "
     "Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. <ed>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "101-120",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"FrenchEdPar",
     "Ferro, L. (2017). Les lanternes du quai. In Histoires de port, éd. par M. Adebayo, 101-120. "
     "Paris : Seuil.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. <ed>",
      .year = "2017",
      .title = "Les lanternes du quai",
      .container = "Histoires de port",
      .pages = "101-120",
      .place = "Paris",
      .publisher = "Seuil"}},
    {"ItalianACuraDi",
     "Ferro, L. (2017). Le lanterne del molo. In Storie di porto, a cura di M. Adebayo, 101-120. "
     "Roma: Laterza.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. <ed>",
      .year = "2017",
      .title = "Le lanterne del molo",
      .container = "Storie di porto",
      .pages = "101-120",
      .place = "Roma",
      .publisher = "Laterza"}},
};

// Names after "edited by" are written given names first, whatever their
// number of words; after ", eds." and "ed. by" the place may follow in
// brackets or in a part of its own.
const ReferenceCase kEditorsGivenFirst[] = {
    {"ThreeWordNamesAndInitials",
     "Ferro, Lucia. 2017. \"Lanterns.\" In Harbour Stories, edited by Mira Adebayo, P. Quist, "
     "and Ana Maria Roe, 101–20. Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, Mira | Quist, P. | Roe, Ana Maria <eds>",
      .year = "2017",
      .title = "Lanterns",
      .container = "Harbour Stories",
      .pages = "101-20",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"SuffixAfterTheGivenNames",
     "Ferro, Lucia. 2017. \"Lanterns.\" In Harbour Stories, edited by John Quist Jr. and Mira "
     "Adebayo, 101–20. Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Quist, John Jr | Adebayo, Mira <eds>",
      .year = "2017",
      .title = "Lanterns",
      .container = "Harbour Stories",
      .pages = "101-20",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"EdByThenPlaceInBrackets",
     "Ferro, Lucia. 2017. ‘Lanterns’, in Harbour Stories, ed. by Mira Adebayo (Oxford: "
     "Clarendon), pp. 101–20",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, Mira <ed>",
      .year = "2017",
      .title = "Lanterns",
      .container = "Harbour Stories",
      .pages = "101-20",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"EdsAfterACommaThenAPart",
     "Ferro, Lucia. 2017. “Lanterns.” In Harbour Stories, eds. Mira Adebayo and Piet Quist. "
     "Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, Mira | Quist, Piet <eds>",
      .year = "2017",
      .title = "Lanterns",
      .container = "Harbour Stories",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"EditionAfterTheEditors",
     "Ferro, Lucia. 2017. “Lanterns.” In Harbour Stories, edited by Mira Adebayo and Piet Quist, "
     "2nd ed. Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, Mira | Quist, Piet <eds>",
      .year = "2017",
      .title = "Lanterns",
      .container = "Harbour Stories",
      .edition = "2nd",
      .place = "Oxford",
      .publisher = "Clarendon"}},
};

// In the first row nothing but the editors' mark, "(eds.)", shows that a collection follows the
// quoted title, and the pages come last, after the year. The second row does have an "In", but its
// pages stand before it: "(pp. 1-27)" must leave the chapter's title and go to the pages, although
// the collection has not been named yet.
const ReferenceCase kWithoutIn[] = {
    {"EditorsWithTheirMarkOpenAPart",
     "Ferro, Lucia. \"Introduction.\" Mira Adebayo and Piet Quist (eds.). Harbour Stories. "
     "Oxford: Clarendon, 2017. 1-12.",
     {.kind = "chapter",
      .authors = "Ferro, Lucia",
      .editors = "Adebayo, Mira | Quist, Piet <eds>",
      .year = "2017",
      .title = "Introduction",
      .container = "Harbour Stories",
      .pages = "1-12",
      .place = "Oxford",
      .publisher = "Clarendon"}},
    {"PagesAfterTheChaptersTitle",
     "Ferro, L. (2017). Lanterns on the quay (pp. 1-27). In R. Gunther & A. Mughan (Eds.), "
     "Harbour stories. Oxford: Clarendon.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Gunther, R. | Mughan, A. <eds>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "1-27",
      .place = "Oxford",
      .publisher = "Clarendon"}},
};

// "In:" before a journal with its numbers, as German lists write it.
const ReferenceCase kJournalsAfterIn[] = {
    {"VolumeIssuePages",
     "Ferro, L. (2017). Die Laternen am Kai. In: Zeitschrift für erfundene Häfen 14 (7), 201-214.",
     {.kind = "article",
      .authors = "Ferro, L.",
      .year = "2017",
      .title = "Die Laternen am Kai",
      .container = "Zeitschrift für erfundene Häfen",
      .volume = "14",
      .issue = "7",
      .pages = "201-214"}},
};

// ReadsReferences comes from the shared test helpers, so this part of the tests supplies just
// rows. Each table needs a prefix of its own, because GoogleTest builds identifiers from the
// prefix and the suite, and a repeated pair would not compile.
INSTANTIATE_TEST_SUITE_P(ChapterEditorsFirst, ReadsReferences,
                         ::testing::ValuesIn(kEditorsBeforeTheCollection), caseName);
INSTANTIATE_TEST_SUITE_P(ChapterEditorsAfter, ReadsReferences,
                         ::testing::ValuesIn(kEditorsAfterTheCollection), caseName);
// These rows depend on where a name splits: "Ana Maria Roe" gives "Roe, Ana Maria", and "John
// Quist Jr." gives "Quist, John Jr", with the suffix after the given names. "eds." before the
// names marks editors, while "2nd ed." after them must become the edition and not one more editor.
INSTANTIATE_TEST_SUITE_P(ChapterEditorsGivenFirst, ReadsReferences,
                         ::testing::ValuesIn(kEditorsGivenFirst), caseName);
INSTANTIATE_TEST_SUITE_P(ChapterWithoutIn, ReadsReferences, ::testing::ValuesIn(kWithoutIn),
                         caseName);
// The counterpart of the chapter tables: "In:" opens the part here too, yet the numbers "14 (7),
// 201-214" must win and give an article with volume 14, issue 7 and pages 201-214. A change that
// makes "In:" decide the kind by itself fails here.
INSTANTIATE_TEST_SUITE_P(ArticleAfterIn, ReadsReferences, ::testing::ValuesIn(kJournalsAfterIn),
                         caseName);

// Where findChapter sees the chapter begin, and where it must not: an "in"
// inside a title, after a quote inside it, or before a word in lower case.
struct StartCase {
  // Used as the end of the test's name, so it must be unique in kStarts and free of blanks and
  // punctuation.
  const char* name;
  // Begins with the title, without authors or year, because findChapter is called directly and not
  // through the reading of a whole reference.
  std::string_view text;
  // The word the title ends before, or empty for none.
  std::string_view titleEnd;
  // GoogleTest finds this by the type of its argument and prints the text of a failing row instead
  // of the raw bytes of the struct.
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.text; }
};

// Kept apart from ReadsReferences because it checks one decision alone. When a whole reference
// reads wrongly, these tests tell whether the start of the chapter was already misplaced.
class ChapterStarts : public ::testing::TestWithParam<StartCase> {};

// A row with an empty titleEnd expects no chapter and leaves the test early; the others compare
// the word found at the start. The check is on the word's text and not on its position, so a new
// row should not hold the expected word twice.
TEST_P(ChapterStarts, AtInOpeningAPart) {
  const testing::Piece piece(GetParam().text);
  // The range runs from token 1 to the end of the piece, so the first token lies outside it and no
  // row can expect a chapter to begin there.
  const ChapterStart start = findChapter(piece.tokens(), 1, piece.size());
  if (GetParam().titleEnd.empty()) {
    // The message is built just when the check fails, and then shows the text from the wrongly
    // found start to the end.
    EXPECT_FALSE(start.found) << piece.span(start.titleEnd, piece.size());
    return;
  }
  // An assertion that ends the test, since titleEnd is used as a position on the next line and
  // says nothing useful if no chapter was found.
  ASSERT_TRUE(start.found);
  // titleEnd is the end of the title, exclusive, so the token at that position is the first one
  // after it. That is the "In" word itself, in the case the text has it, or the first editor's
  // name where there is no such word, as with "Mira".
  EXPECT_EQ(piece.span(start.titleEnd, start.titleEnd + 1), GetParam().titleEnd);
}

// The rows work in contrasts. "Lanterns. In the harbour of stories, ed. M. Adebayo." starts a
// chapter although a lower-case word follows "In", while "Lanterns. In praise of harbours." does
// not. "'Lanterns', in" follows a quoted title and a comma, but the quote in "The “northern
// ledger” in Baltic literature" is just a piece of the title, with no mark between it and "in". In
// "vol. In" the period belongs to an abbreviation and so ends no part. When changing a rule for
// one of these, check its opposite as well.
const StartCase kStarts[] = {
    {"InAfterAPeriod", "Lanterns. In M. Adebayo (Ed.), Harbour stories.", "In"},
    {"InColon", "Lanterns. In: Harbour stories.", "In"},
    {"InAfterAComma", "'Lanterns', in M. Adebayo (ed.) Harbour stories.", "in"},
    {"InTheCollection", "Lanterns. In the harbour of stories, ed. M. Adebayo.", "In"},
    {"Dans", "Lanternes. Dans M. Adebayo (dir.), Histoires.", "Dans"},
    {"InsideATitle", "Lanterns in Baltic harbours. London: Sage.", ""},
    {"AfterAQuoteInsideTheTitle", "The “northern ledger” in Baltic literature. London: Sage.", ""},
    {"BeforeALowerCaseWord", "Lanterns. In praise of harbours. London: Sage.", ""},
    {"AfterAnAbbreviation", "Lanterns, vol. In Harbour stories.", ""},
    {"EditorsWithTheirMarkOpenAPart", "“Introduction.” Mira Adebayo (ed.). Harbour Stories.",
     "Mira"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChapterStarts, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::modern
