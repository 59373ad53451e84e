// Whole references through ReferenceReader::read, one of each style the
// reading knows, and what the reader does beyond the rules: a line it cannot
// read kept whole, the heading test, and buffers that carry nothing from
// one line to the next.

#include "modern/read_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::caseName;
using testing::Fields;
using testing::LineForm;
using testing::read;
using testing::ReadsReferences;
using testing::ReferenceCase;
using testing::shown;

// Runs one typed reference through a new reader and compares the fields it gives with those the
// case names, both sides printed as lines of "name: text". Three tables drive this file. The two
// of whole references share the ReadsReferences fixture and so this one test body, while the
// heading cases have a fixture of their own because their answer is only yes or no. A last test
// reads the lines of both reference tables again through a single reader, so a row added to either
// one is checked there too.
TEST_P(ReadsReferences, GivesTheirFields) {
  // Both overloads of shown end in the one that takes Fields, so the two texts list the fields in
  // the same order and leave out the empty ones. A field the case does not name must therefore
  // stay empty: if the reader found a volume in a book, the extra "volume:" line would fail the
  // comparison just as a missing title would. The expected side is compared as typed, while the
  // side that was read is first turned back into UTF-8.
  EXPECT_EQ(read(GetParam().line), shown(GetParam().fields));
}

// The initializers must name the members in the order Fields declares them, year before title and
// place before publisher, or the table does not compile. The values show what is normalized: the
// dash in "45–67" becomes a hyphen, but the short "201–18" stays "201-18" and is not filled out to
// 218. "M. Adebayo" turns into "Adebayo, M.", and "et al." stands as a last name, while an
// ellipsis between names leaves no trace. A DOI loses the address or label before it and a full
// stop after it.
const ReferenceCase kStyles[] = {
    {"Apa7Article",
     "Okonkwo, A. B., & Lindqvist, M. (2019). Tidal memory in small estuaries. Journal of "
     "Coastal Invention, 12(3), 45–67. https://doi.org/10.5555/jci.2019.045",
     {.kind = "article",
      .authors = "Okonkwo, A. B. | Lindqvist, M.",
      .year = "2019",
      .title = "Tidal memory in small estuaries",
      .container = "Journal of Coastal Invention",
      .volume = "12",
      .issue = "3",
      .pages = "45-67",
      .doi = "10.5555/jci.2019.045"}},
    {"Apa7BookWithEdition",
     "Okonkwo, A. B. (2020). The salt archive: Essays on estuaries (2nd ed.). Routledge.",
     {.kind = "book",
      .authors = "Okonkwo, A. B.",
      .year = "2020",
      .title = "The salt archive: Essays on estuaries",
      .edition = "2nd",
      .publisher = "Routledge"}},
    {"Apa7EditedBook",
     "Brandl, T., & Weiss, C. (Eds.). (2018). Handbook of imagined harbours. Springer.",
     {.kind = "book",
      .authors = "Brandl, T. | Weiss, C. <eds>",
      .year = "2018",
      .title = "Handbook of imagined harbours",
      .publisher = "Springer"}},
    {"Apa7Chapter",
     "Ferro, L. (2017). Lanterns on the quay. In M. Adebayo & P. Quist (Eds.), Harbour stories "
     "(pp. 101–120). Oxford University Press.",
     {.kind = "chapter",
      .authors = "Ferro, L.",
      .editors = "Adebayo, M. | Quist, P. <eds>",
      .year = "2017",
      .title = "Lanterns on the quay",
      .container = "Harbour stories",
      .pages = "101-120",
      .publisher = "Oxford University Press"}},
    {"Apa7TwentyOneAuthorsWithEllipsis",
     "Vargas, R., Chen, L., Abara, K., Novak, D., Ilunga, S., Petrov, A., . . . Quispe, M. "
     "(2019). Seaweed cartography. Marine Fancy, 4(2), 1-9.",
     {.kind = "article",
      .authors = "Vargas, R. | Chen, L. | Abara, K. | Novak, D. | Ilunga, S. | Petrov, A. | "
                 "Quispe, M.",
      .year = "2019",
      .title = "Seaweed cartography",
      .container = "Marine Fancy",
      .volume = "4",
      .issue = "2",
      .pages = "1-9"}},
    {"Apa7EllipsisCharacter",
     "Kowalczyk, M., Łapińska, E., … Zięba, T. (2017). Amber routes. Baltic Fancy, 3(1), 1–20.",
     {.kind = "article",
      .authors = "Kowalczyk, M. | Łapińska, E. | Zięba, T.",
      .year = "2017",
      .title = "Amber routes",
      .container = "Baltic Fancy",
      .volume = "3",
      .issue = "1",
      .pages = "1-20"}},
    {"Apa6DoiLabel",
     "Okonkwo, A. B. (2015). Tidal memory in small estuaries. Journal of Coastal Invention, 12, "
     "45-67. doi:10.5555/jci.2015.045",
     {.kind = "article",
      .authors = "Okonkwo, A. B.",
      .year = "2015",
      .title = "Tidal memory in small estuaries",
      .container = "Journal of Coastal Invention",
      .volume = "12",
      .pages = "45-67",
      .doi = "10.5555/jci.2015.045"}},
    {"Apa6RetrievedFrom",
     "Pereira, L. (2019). Salt roads of the interior. Retrieved from "
     "https://example.net/salt-roads",
     {.kind = "webpage",
      .authors = "Pereira, L.",
      .year = "2019",
      .title = "Salt roads of the interior",
      .url = "https://example.net/salt-roads"}},
    {"Apa6PlaceAndPublisher",
     "Ngata, H., & Ōtake, R. (2015). Tide tables of a vanished island. Auckland: Moana "
     "Imaginary Press.",
     {.kind = "book",
      .authors = "Ngata, H. | Ōtake, R.",
      .year = "2015",
      .title = "Tide tables of a vanished island",
      .place = "Auckland",
      .publisher = "Moana Imaginary Press"}},
    {"ChicagoAuthorDateBook",
     "Lindgren, Sofia. 2016. The Glass Orchard: A Novel History. Chicago: University of Chicago "
     "Press.",
     {.kind = "book",
      .authors = "Lindgren, Sofia",
      .year = "2016",
      .title = "The Glass Orchard: A Novel History",
      .place = "Chicago",
      .publisher = "University of Chicago Press"}},
    {"ChicagoAuthorDateArticle",
     "Lindgren, Sofia. 2016. \"Orchards under Glass.\" Journal of Imagined Horticulture 41 (3): "
     "201–18. https://doi.org/10.5555/jih.41.3.201.",
     {.kind = "article",
      .authors = "Lindgren, Sofia",
      .year = "2016",
      .title = "Orchards under Glass",
      .container = "Journal of Imagined Horticulture",
      .volume = "41",
      .issue = "3",
      .pages = "201-18",
      .doi = "10.5555/jih.41.3.201"}},
    {"ChicagoNotesArticle",
     "Lindgren, Sofia. \"Orchards under Glass.\" Journal of Imagined Horticulture 41, no. 3 "
     "(2016): 201–18.",
     {.kind = "article",
      .authors = "Lindgren, Sofia",
      .year = "2016",
      .title = "Orchards under Glass",
      .container = "Journal of Imagined Horticulture",
      .volume = "41",
      .issue = "3",
      .pages = "201-18"}},
    {"ChicagoNotesSeasonInTheDate",
     "Lindgren, Sofia, \"Orchards under Glass,\" Journal of Imagined Horticulture 41, no. 3 "
     "(Summer 2016): 201-18.",
     {.kind = "article",
      .authors = "Lindgren, Sofia",
      .year = "2016",
      .date = "Summer",
      .title = "Orchards under Glass",
      .container = "Journal of Imagined Horticulture",
      .volume = "41",
      .issue = "3",
      .pages = "201-18"}},
    {"ChicagoNotesBook",
     "Lindgren, Sofia. The Glass Orchard. Chicago: University of Chicago Press, 2016.",
     {.kind = "book",
      .authors = "Lindgren, Sofia",
      .year = "2016",
      .title = "The Glass Orchard",
      .place = "Chicago",
      .publisher = "University of Chicago Press"}},
    {"HarvardArticleAvailableAt",
     "Lindgren, S. (2016) 'Orchards under glass', Journal of Imagined Horticulture, 41(3), pp. "
     "201-218. Available at: https://example.org/orchards (Accessed: 3 May 2020).",
     {.kind = "article",
      .authors = "Lindgren, S.",
      .year = "2016",
      .title = "Orchards under glass",
      .container = "Journal of Imagined Horticulture",
      .volume = "41",
      .issue = "3",
      .pages = "201-218",
      .url = "https://example.org/orchards"}},
    {"HarvardBookEdition",
     "Lindgren, S. (2016) The glass orchard. 2nd edn. London: Faber Imaginary.",
     {.kind = "book",
      .authors = "Lindgren, S.",
      .year = "2016",
      .title = "The glass orchard",
      .edition = "2nd",
      .place = "London",
      .publisher = "Faber Imaginary"}},
    {"HarvardOnlineAccessedInBrackets",
     "Abara, K. (2018) Gull census notes. [Online] Available at: "
     "http://gulls.example.org/notes.html [Accessed 12 May 2019].",
     {.kind = "webpage",
      .authors = "Abara, K.",
      .year = "2018",
      .title = "Gull census notes",
      .url = "http://gulls.example.org/notes.html"}},
    {"VancouverLikeNames",
     "Okafor CN, Brennan AJ (2018) Salt tolerance in imaginary reeds. J Exp Bot 22(4):311-319",
     {.kind = "article",
      .authors = "Okafor, CN | Brennan, AJ",
      .year = "2018",
      .title = "Salt tolerance in imaginary reeds",
      .container = "J Exp Bot",
      .volume = "22",
      .issue = "4",
      .pages = "311-319"}},
    {"VancouverNamesBeforeTheTitle",
     "Okafor CN, Brennan AJ. Salt tolerance in imaginary reeds. J Exp Bot. 2018;22(4):311-9.",
     {.kind = "article",
      .authors = "Okafor, CN | Brennan, AJ",
      .year = "2018",
      .title = "Salt tolerance in imaginary reeds",
      .container = "J Exp Bot",
      .volume = "22",
      .issue = "4",
      .pages = "311-9"}},
    {"VancouverOneNameOneInitial",
     "Okafor C. Salt tolerance in imaginary reeds. J Exp Bot. 2018;22(4):311-9.",
     {.kind = "article",
      .authors = "Okafor, C",
      .year = "2018",
      .title = "Salt tolerance in imaginary reeds",
      .container = "J Exp Bot",
      .volume = "22",
      .issue = "4",
      .pages = "311-9"}},
    {"VancouverChapterWithTheYearAfterThePublisher",
     "Okafor C, Brennan AJ von. Reeds in Lagos, 1869-1970. In: Roe K, editor. Imaginary reeds. "
     "Brno: Suhrkamp; 1987. p. 545-72.",
     {.kind = "chapter",
      .authors = "Okafor, C | Brennan, AJ von",
      .editors = "Roe, K <ed>",
      .year = "1987",
      .title = "Reeds in Lagos, 1869-1970",
      .container = "Imaginary reeds",
      .pages = "545-72",
      .place = "Brno",
      .publisher = "Suhrkamp"}},
    {"VancouverReportWithItsMonthAndNumber",
     "Okafor C. Imaginary reeds [Internet]. Ministry of Reeds; 1956 Feb. Report No.: 1981-12.",
     {.kind = "report",
      .authors = "Okafor, C",
      .year = "1956",
      .date = "Feb",
      .title = "Imaginary reeds",
      .publisher = "Ministry of Reeds",
      .genre = "Report No.: 1981-12"}},
    {"VancouverNewspaperDay",
     "Okafor C. Imaginary reeds. The Lagos Tribune. 1975 Jun 19;",
     {.kind = "article",
      .authors = "Okafor, C",
      .year = "1975",
      .date = "Jun 19",
      .title = "Imaginary reeds",
      .container = "The Lagos Tribune"}},
    {"AmaChapterWithPagesAfterTheYear",
     "Okafor C, Brennan AJ, Roe K, et al. Reeds. In: Lee H, Vries A, eds. Imaginary Reeds: A "
     "Study. Brill; 1963:46-60.",
     {.kind = "chapter",
      .authors = "Okafor, C | Brennan, AJ | Roe, K | et al.",
      .editors = "Lee, H | Vries, A <eds>",
      .year = "1963",
      .title = "Reeds",
      .container = "Imaginary Reeds: A Study",
      .pages = "46-60",
      .publisher = "Brill"}},
    {"ElsevierChapterPublisherPlaceYear",
     "[11] C. Okafor, A.J. Brennan, Reeds of Lagos, 1869-1970, in: K. Roe, H. Lee (Eds.), "
     "Imaginary Reeds, Suhrkamp, Brno, 1987: pp. 545–572.",
     {.kind = "chapter",
      .authors = "Okafor, C. | Brennan, A.J.",
      .editors = "Roe, K. | Lee, H. <eds>",
      .year = "1987",
      .title = "Reeds of Lagos, 1869-1970",
      .container = "Imaginary Reeds",
      .pages = "545-572",
      .place = "Brno",
      .publisher = "Suhrkamp"}},
    {"IeeeChapterEditorsBeforeThePlace",
     "[11] C. Okafor and A. J. Brennan, “Reeds of Lagos,” in Imaginary reeds, K. Roe, H. Lee, "
     "and A. Vries, Eds. Brno: Suhrkamp, 1987, pp. 545–572.",
     {.kind = "chapter",
      .authors = "Okafor, C. | Brennan, A. J.",
      .editors = "Roe, K. | Lee, H. | Vries, A. <eds>",
      .year = "1987",
      .title = "Reeds of Lagos",
      .container = "Imaginary reeds",
      .pages = "545-572",
      .place = "Brno",
      .publisher = "Suhrkamp"}},
    {"IeeeArticleUrlAfterAComma",
     "[3] C. Okafor, “Reeds of Lagos,” Reed Letters, vol. 131, no. 4, pp. 621–651, 1979, "
     "Available: https://www.example.org/reeds",
     {.kind = "article",
      .authors = "Okafor, C.",
      .year = "1979",
      .title = "Reeds of Lagos",
      .container = "Reed Letters",
      .volume = "131",
      .issue = "4",
      .pages = "621-651",
      .url = "https://www.example.org/reeds"}},
    {"NatureChapterEditorsInBracketsPagesBeforeThePublisher",
     "11. Okafor, C. & Brennan, A. J. Reeds of Lagos. in Imaginary reeds (eds. Roe, K. & Lee, H.) "
     "545–572 (Suhrkamp, 1987).",
     {.kind = "chapter",
      .authors = "Okafor, C. | Brennan, A. J.",
      .editors = "Roe, K. | Lee, H. <eds>",
      .year = "1987",
      .title = "Reeds of Lagos",
      .container = "Imaginary reeds",
      .pages = "545-572",
      .publisher = "Suhrkamp"}},
    {"NatureEtAlThenANewspaper",
     "22. Okafor, C. et al. A reed in Lagos. The Lagos Courier (1987).",
     {.kind = "article",
      .authors = "Okafor, C. | et al.",
      .year = "1987",
      .title = "A reed in Lagos",
      .container = "The Lagos Courier"}},
    {"ElsevierNamesInitialsFirst",
     "C.N. Okafor, A.J. Brennan, Salt tolerance in imaginary reeds, Acc. Reed Res. 22 (2018) "
     "311-319.",
     {.kind = "article",
      .authors = "Okafor, C.N. | Brennan, A.J.",
      .year = "2018",
      .title = "Salt tolerance in imaginary reeds",
      .container = "Acc. Reed Res",
      .volume = "22",
      .pages = "311-319"}},
    // One initial after one name is no such list: the name is written
    // given names first.
    {"GivenNameAndInitialBeforeAComma",
     "Dankwart A. Rustow, ‘Transitions of harbours’, Harbour Review 2 (1970), 337-363.",
     {.kind = "article",
      .authors = "Rustow, Dankwart A.",
      .year = "1970",
      .title = "Transitions of harbours",
      .container = "Harbour Review",
      .volume = "2",
      .pages = "337-363"}},
    {"FamilyNameAndInitialWithoutADate",
     "Abara, K. Gulls and terns. London: Sage, 2011.",
     {.kind = "book",
      .authors = "Abara, K.",
      .year = "2011",
      .title = "Gulls and terns",
      .place = "London",
      .publisher = "Sage"}},
    {"InitialsAfterTheGivenNameBeforeAComma",
     "Abara, Kofi S., ‘Gulls and terns’, Tides Review 14 (2008), 65-77.",
     {.kind = "article",
      .authors = "Abara, Kofi S.",
      .year = "2008",
      .title = "Gulls and terns",
      .container = "Tides Review",
      .volume = "14",
      .pages = "65-77"}},
    {"GermanChapterInHrsg",
     "Brückner, H. (2009). Die Ordnung der Dünen. In: K. Falkenried (Hrsg.), Küstenbilder (S. "
     "45–67). Göttingen: Wallstein.",
     {.kind = "chapter",
      .authors = "Brückner, H.",
      .editors = "Falkenried, K. <ed>",
      .year = "2009",
      .title = "Die Ordnung der Dünen",
      .container = "Küstenbilder",
      .pages = "45-67",
      .place = "Göttingen",
      .publisher = "Wallstein"}},
    {"GermanBookYearAfterPublisher",
     "Brückner, Hanna: Die Ordnung der Dünen. 3. Aufl. München: Beck 2009.",
     {.kind = "book",
      .authors = "Brückner, Hanna",
      .year = "2009",
      .title = "Die Ordnung der Dünen",
      .edition = "3",
      .place = "München",
      .publisher = "Beck"}},
    {"GermanEditorMark",
     "Falkenried, K. (Hrsg.) (2011). Küstenbilder. Göttingen: Wallstein.",
     {.kind = "book",
      .authors = "Falkenried, K. <ed>",
      .year = "2011",
      .title = "Küstenbilder",
      .place = "Göttingen",
      .publisher = "Wallstein"}},
    {"CommasBetweenThePartsAndTheDateInTheNumbers",
     "Ferro, L., Die Laternen, Schule und Hafen 22,2 (1920): 111-126.",
     {.kind = "article",
      .authors = "Ferro, L.",
      .year = "1920",
      .title = "Die Laternen",
      .container = "Schule und Hafen",
      .volume = "22",
      .issue = "2",
      .pages = "111-126"}},
    {"FrenchGuillemetsAndDateAfterNames",
     "Duval, Mathilde, 2012, « Les phares oubliés », Revue d'histoire maritime imaginaire, 17 "
     "(3), p. 33-58.",
     {.kind = "article",
      .authors = "Duval, Mathilde",
      .year = "2012",
      .title = "Les phares oubliés",
      .container = "Revue d'histoire maritime imaginaire",
      .volume = "17",
      .issue = "3",
      .pages = "33-58"}},
    {"FrenchVolumeAndNumero",
     "Duval, M. (2012). Les phares oubliés. Revue d'histoire maritime imaginaire, vol. 17, n° 3, "
     "p. 33-58.",
     {.kind = "article",
      .authors = "Duval, M.",
      .year = "2012",
      .title = "Les phares oubliés",
      .container = "Revue d'histoire maritime imaginaire",
      .volume = "17",
      .issue = "3",
      .pages = "33-58"}},
    {"FrenchBlankBeforeColon",
     "Duval, M. (2012). Les phares oubliés. Paris : Éditions du Large.",
     {.kind = "book",
      .authors = "Duval, M.",
      .year = "2012",
      .title = "Les phares oubliés",
      .place = "Paris",
      .publisher = "Éditions du Large"}},
    {"SpanishChapterEn",
     "García Márquez, L. (2007). El faro de arena. En M. Ruiz (Ed.), Cuentos del litoral (pp. "
     "9–21). Madrid: Alianza.",
     {.kind = "chapter",
      .authors = "García Márquez, L.",
      .editors = "Ruiz, M. <ed>",
      .year = "2007",
      .title = "El faro de arena",
      .container = "Cuentos del litoral",
      .pages = "9-21",
      .place = "Madrid",
      .publisher = "Alianza"}},
    {"PortugueseChapterEmOrg",
     "Ferreira, A. (2010). O farol esquecido. Em R. Costa (Org.), Histórias do mar (pp. 33–50). "
     "Lisboa: Edições Maré.",
     {.kind = "chapter",
      .authors = "Ferreira, A.",
      .editors = "Costa, R. <ed>",
      .year = "2010",
      .title = "O farol esquecido",
      .container = "Histórias do mar",
      .pages = "33-50",
      .place = "Lisboa",
      .publisher = "Edições Maré"}},
};

// caseName supplies the last part of the test name, as in
// Styles/ReadsReferences.GivesTheirFields/Apa7Article. GoogleTest accepts only letters, digits and
// underscores there and stops on a name used twice in one table. The prefix Styles keeps these
// tests apart from those of the other table on the same fixture, so the two tables may share a row
// name, but two instantiations of this fixture in this file may not share a prefix.
INSTANTIATE_TEST_SUITE_P(Styles, ReadsReferences, ::testing::ValuesIn(kStyles), caseName);

// A line that gives no title, container or publisher, or neither names nor
// a date, is kept whole as the title of an "other" record, with the names
// and the year it holds.

const ReferenceCase kUnread[] = {
    {"NoNamesNoDate",
     "Minutes of the reading group, spring term.",
     {.kind = "other", .title = "Minutes of the reading group, spring term."}},
    {"OnlyNamesAndDate",
     "Okonkwo, A. B. (2019).",
     {.kind = "other",
      .authors = "Okonkwo, A. B.",
      .year = "2019",
      .title = "Okonkwo, A. B. (2019)."}},
    {"BlanksMadeSingle", "A  note\ton   nothing", {.kind = "other", .title = "A note on nothing"}},
    {"LabelTakenOff", "12. A note on nothing", {.kind = "other", .title = "A note on nothing"}},
    {"MarksOnly", "--- * ---", {.kind = "other", .title = "--- * ---"}},
};

// The same test body serves here, so these rows also demand that the fields they leave out are
// empty. The title is the line after light tidying: a run of blanks or a tab becomes one blank,
// and the label "12. " goes. Finding names does not shorten it: for "Okonkwo, A. B. (2019)." the
// authors and year are filled in and the title still repeats the full line. A line of marks alone
// also gives a record, not an empty one.
INSTANTIATE_TEST_SUITE_P(Unread, ReadsReferences, ::testing::ValuesIn(kUnread), caseName);

// One line and the answer the heading test must give for it. It is a type apart from ReferenceCase
// because no fields are read here, only a yes or no.
struct HeadingCase {
  // Becomes the last part of the test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Typed in UTF-8 and only a view, so it must point at text that outlives the tests, as the
  // string literals of the table do. The test converts it before the reader sees it.
  std::string_view line;
  bool reference;
  // GoogleTest finds this overload through the type of its argument and uses it wherever it prints
  // the parameter. Without it a failure would show the raw bytes of the struct instead of the
  // line.
  friend void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.line; }
};

// The fixture adds nothing of its own and exists to tie the parameter type to a test suite name.
// The leading colons matter: inside bib::modern a plain "testing" means the namespace of the
// helpers in reading.h, not the one of GoogleTest.
class FirstLine : public ::testing::TestWithParam<HeadingCase> {};

// Asks the question on a new reader that has read nothing before, so the answer rests on this line
// alone.
TEST_P(FirstLine, IsAReferenceOnlyWithNamesADateAndMore) {
  const LineForm form(GetParam().line);
  ReferenceReader reader;
  EXPECT_EQ(reader.readsAsReference(form.bytes(), form.standIns()), GetParam().reference);
}

// Near pairs show where the line is drawn. "Works cited, 2019" has a date but no names, and
// "Okonkwo, A. B. (2019)." has both but nothing after them, so both are refused; with "Tidal
// memory. London: Sage." added the second is accepted. A label such as "1." in front changes
// nothing, and the name of an organization counts as names. The refused line with names and a date
// is also a row of kUnread, where reading it gives a record of kind "other".
const HeadingCase kFirstLines[] = {
    {"References", "References", false},
    {"Bibliography", "Bibliography on estuaries", false},
    {"GermanHeading", "Literaturverzeichnis", false},
    {"Empty", "", false},
    {"HeadingWithAYear", "Works cited, 2019", false},
    {"NamesAndDateOnly", "Okonkwo, A. B. (2019).", false},
    {"ApaReference", "Okonkwo, A. B. (2019). Tidal memory. London: Sage.", true},
    {"ChicagoReference", "Lindgren, Sofia. 2016. The Glass Orchard. Chicago: Beacon.", true},
    {"LabelledReference", "1. Okonkwo, A. B. (2019). Tidal memory. London: Sage.", true},
    {"CorporateAuthor", "World Lighthouse Organization. (2019). Annual survey. Geneva: WLO.", true},
};

// caseName cannot be used here because it takes the info of a ReferenceCase. The lambda does the
// same for HeadingCase and builds a std::string, the type GoogleTest expects from a name
// generator.
INSTANTIATE_TEST_SUITE_P(Cases, FirstLine, ::testing::ValuesIn(kFirstLines),
                         [](const auto& info) { return std::string(info.param.name); });

// These texts go in as raw bytes, without the conversion of LineForm, so that a byte such as 0xFF
// reaches the function exactly as written.
TEST(HoldsText, OnlyBlanksAndTabsAreNothing) {
  EXPECT_FALSE(holdsText(""));
  EXPECT_FALSE(holdsText(" \t  "));
  // One mark among blanks is enough to count as text, which agrees with the row "--- * ---" above,
  // kept as a title.
  EXPECT_TRUE(holdsText(" . "));
  // In code page 850 this byte is the no-break space, and it still counts as text. It also guards
  // the sign of char: where char is signed the byte has the value -1, so a check written as "not
  // above a blank" would wrongly take it for nothing.
  EXPECT_TRUE(holdsText("\t\xFF"));
}

// The reader keeps its buffers from line to line: whatever it read before,
// a line gives the fields it gives to a fresh reader. The last two lines
// share a byte: the stand-in of "Ł" in the one, the mark "░" of code page
// 850 in the other.
TEST(ReferenceReader, CarriesNothingFromOneLineToTheNext) {
  // Views are enough, as each one points at a string literal and not at the row or the vector, so
  // neither the growth of the vector nor the reversal below can leave one dangling.
  std::vector<std::string_view> lines;
  // Only the lines are taken, not the expected fields. What a line should give is decided below by
  // a fresh reader, so a wrong expectation in a table does not fail this test as well.
  for (const ReferenceCase& c : kStyles) lines.push_back(c.line);
  for (const ReferenceCase& c : kUnread) lines.push_back(c.line);
  lines.push_back("Łukasz, W. (2013). Harbour lights. Paris: Seuil.");
  lines.push_back("░ukasz, W. (2013). Harbour lights. Paris: Seuil.");
  // Must be declared outside both loops. Made anew for each line, it would be as fresh as the
  // reader it is compared with, and the test could no longer fail.
  ReferenceReader reader;
  // Two passes put each inner line behind both of its neighbours. Lines A, B, C are read as A, B,
  // C and then as C, B, A, so B comes once after A and once after C, and what a long line leaves
  // behind meets a short one whichever of them is listed first.
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string_view line : lines) {
      // readWith converts the line and fills a new Reference on each call, so the reader is the
      // only thing that lasts from one line to the next, and a difference must come from what it
      // kept. The check does not stop the loop at a failure, and the line is added to the message
      // because the compared texts hold only fields.
      EXPECT_EQ(testing::readWith(reader, line), read(line)) << line;
    }
    // Turns the order for the second pass. The reversal after that pass has no effect, since the
    // lines are not read again.
    std::reverse(lines.begin(), lines.end());
  }
}

}  // namespace
}  // namespace bib::modern
