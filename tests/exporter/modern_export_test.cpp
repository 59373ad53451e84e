// The entries of records of the modern reading in each format, byte for
// byte: the kinds the classic records lack, the date's month, day and
// range, the original year, DOI and URL, the edition and genre, "et al.",
// and years that are no year.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/exporter/export_records.h"

namespace bib::exporter::testing {
namespace {

// Runs bibliographic records through the exporter and checks the BibTeX, RIS and CSL JSON text
// that comes out. A test hands tagged fields to record(), which gives the record's text, and
// exported() turns that text into one format. The parameterized suite compares the whole output of
// all three formats for each case in its table. The tests after it look at one rule at a time, so
// they search for a line, an opening or a count instead of the full text. Each test builds its own
// records, so they share no state and may run in any order.
struct ModernCase {
  // Serves as the last part of the test's name through the generator at the end of the suite, so
  // it must be unique in the table and hold only letters, digits or underscores, as GoogleTest
  // requires.
  const char* name;
  // Each string is a two-character tag, a colon and the value. Semicolons part the names of a
  // list, and a closing <eds> makes them editors: "AU:Editor, E.;Other, F. <eds>" comes out as two
  // editors and no author.
  std::vector<std::string> fields;
  // The whole output, with the blank line after the entry. Page ranges get a double hyphen, so
  // 226-240 becomes 226--240, and "et al." becomes "and others". "Aug. 2" with 2019b gives month
  // aug and date 2019-08-02, while "May" alone gives a month and no date. The PR: field is named
  // by type: publisher for a book, school for a thesis, institution for a report.
  std::string bibtex;
  // Lines end in CR LF, and an empty line follows ER. Pages are split, so 226-240 gives SP 226 and
  // EP 240. A date keeps its slashes when parts are lacking: May 2012 is 2012/05//. Of the range
  // March 3-5 only the first day is written, 2020/03/03/, and "et al." leaves no line.
  std::string ris;
  // The whole array with its brackets, not just the one object in it. The letter of 2019b goes to
  // year-suffix, a range of days gives two date-parts, and a year without a number, such as "in
  // press", is written as a literal. A particle stands apart from the family: "van der Berg" gives
  // Berg with "van der" beside it.
  std::string csljson;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModernCase. Without it a failing case would be shown as a dump of the struct's bytes instead of
// its name.
void PrintTo(const ModernCase& c, std::ostream* os) { *os << c.name; }

// Holds nothing but the parameter. The plain tests below use the same suite name without this
// fixture. That works because the instantiated cases run under the prefix Records/, which makes
// them a suite of their own.
class ModernExport : public ::testing::TestWithParam<ModernCase> {};

TEST_P(ModernExport, GivesEachFormatItsFields) {
  // One text feeds all three formats, so a difference between the outputs comes from the writers
  // and not from the input.
  const std::string records = record(GetParam().fields);
  // EXPECT rather than ASSERT lets the other two formats be compared even when this one differs.
  EXPECT_EQ(exported(Format::bibtex, records), GetParam().bibtex);
  EXPECT_EQ(exported(Format::ris, records), GetParam().ris);
  EXPECT_EQ(exported(Format::csljson, records), GetParam().csljson);
}

// The cases also pin how an entry's key is made: the first word of the first name, then the year
// without blanks or dots. "World Health Organization" with "n.d." gives Worldnd, and "in press"
// gives Ceeinpress. A book with editors only takes the editor, and a page without names takes the
// first word of its title, as in How2020. Of 1977/1983 the later year goes into the key and the
// year field, while 1977 becomes origdate, OP or original-date.
INSTANTIATE_TEST_SUITE_P(
    Records, ModernExport,
    ::testing::Values(
        ModernCase{
            "ArticleWithDateDoiUrlAndEtAl",
            {"TY:article", "AU:Smith, J. A.;van der Berg, Jan;et al.", "ST:Reading the present",
             "JR:Journal of Invented Studies", "V#:27", "I#:2", "PG:226-240", "YR:2019b",
             "DA:Aug. 2", "DO:10.5555/jis_2019%27", "UR:https://example.org/a?b=c&d={e}#f"},
            "@article{Smith2019b,\n"
            "  author = {Smith, J. A. and van der Berg, Jan and others},\n"
            "  title = {{Reading the present}},\n"
            "  journal = {{Journal of Invented Studies}},\n"
            "  volume = {27},\n"
            "  number = {2},\n"
            "  pages = {226--240},\n"
            "  year = {2019},\n"
            "  month = aug,\n"
            "  date = {2019-08-02},\n"
            "  doi = {10.5555/jis_2019%27},\n"
            "  url = {https://example.org/a?b=c&d=%7Be%7D#f},\n"
            "}\n"
            "\n",
            "TY  - JOUR\r\n"
            "ID  - Smith2019b\r\n"
            "AU  - Smith, J. A.\r\n"
            "AU  - van der Berg, Jan\r\n"
            "TI  - Reading the present\r\n"
            "JO  - Journal of Invented Studies\r\n"
            "VL  - 27\r\n"
            "IS  - 2\r\n"
            "SP  - 226\r\n"
            "EP  - 240\r\n"
            "PY  - 2019\r\n"
            "DA  - 2019/08/02/\r\n"
            "DO  - 10.5555/jis_2019%27\r\n"
            "UR  - https://example.org/a?b=c&d={e}#f\r\n"
            "ER  - \r\n"
            "\r\n",
            "[\n"
            "  {\n"
            "    \"id\": \"Smith2019b\",\n"
            "    \"type\": \"article-journal\",\n"
            "    \"author\": [\n"
            "      {\"family\": \"Smith\", \"given\": \"J. A.\"},\n"
            "      {\"family\": \"Berg\", \"given\": \"Jan\", \"non-dropping-particle\": \"van "
            "der\"}\n"
            "    ],\n"
            "    \"title\": \"Reading the present\",\n"
            "    \"container-title\": \"Journal of Invented Studies\",\n"
            "    \"volume\": \"27\",\n"
            "    \"issue\": \"2\",\n"
            "    \"page\": \"226-240\",\n"
            "    \"issued\": {\"date-parts\": [[2019, 8, 2]]},\n"
            "    \"year-suffix\": \"b\",\n"
            "    \"DOI\": \"10.5555/jis_2019%27\",\n"
            "    \"URL\": \"https://example.org/a?b=c&d={e}#f\"\n"
            "  }\n"
            "]\n"},
        ModernCase{"EditedBookOfARepublishedWork",
                   {"TY:book", "AU:Editor, E.;Other, F. <eds>", "BT:Handbook of methods", "ET:2nd",
                    "V#:3", "PL:London", "PR:Academic Press", "YR:1977/1983"},
                   "@book{Editor1983,\n"
                   "  editor = {Editor, E. and Other, F.},\n"
                   "  title = {{Handbook of methods}},\n"
                   "  volume = {3},\n"
                   "  year = {1983},\n"
                   "  address = {London},\n"
                   "  origdate = {1977},\n"
                   "  publisher = {Academic Press},\n"
                   "  edition = {2nd},\n"
                   "}\n"
                   "\n",
                   "TY  - EDBOOK\r\n"
                   "ID  - Editor1983\r\n"
                   "A2  - Editor, E.\r\n"
                   "A2  - Other, F.\r\n"
                   "TI  - Handbook of methods\r\n"
                   "VL  - 3\r\n"
                   "PY  - 1983\r\n"
                   "CY  - London\r\n"
                   "PB  - Academic Press\r\n"
                   "OP  - 1977\r\n"
                   "ET  - 2nd\r\n"
                   "ER  - \r\n"
                   "\r\n",
                   "[\n"
                   "  {\n"
                   "    \"id\": \"Editor1983\",\n"
                   "    \"type\": \"book\",\n"
                   "    \"editor\": [\n"
                   "      {\"family\": \"Editor\", \"given\": \"E.\"},\n"
                   "      {\"family\": \"Other\", \"given\": \"F.\"}\n"
                   "    ],\n"
                   "    \"title\": \"Handbook of methods\",\n"
                   "    \"volume\": \"3\",\n"
                   "    \"issued\": {\"date-parts\": [[1983]]},\n"
                   "    \"original-date\": {\"date-parts\": [[1977]]},\n"
                   "    \"publisher-place\": \"London\",\n"
                   "    \"publisher\": \"Academic Press\",\n"
                   "    \"edition\": \"2nd\"\n"
                   "  }\n"
                   "]\n"},
        ModernCase{"ChapterInPressWithEditorsEtAl",
                   {"TY:chapter", "AU:Cee, D.", "ST:A chapter", "BT:Collected pieces",
                    "BC:Aab, B.;Bee, C.;et al. <eds>", "PG:1-20", "PR:Lang", "YR:in press"},
                   "@incollection{Ceeinpress,\n"
                   "  author = {Cee, D.},\n"
                   "  editor = {Aab, B. and Bee, C. and others},\n"
                   "  title = {{A chapter}},\n"
                   "  booktitle = {{Collected pieces}},\n"
                   "  pages = {1--20},\n"
                   "  pubstate = {inpress},\n"
                   "  publisher = {Lang},\n"
                   "}\n"
                   "\n",
                   "TY  - CHAP\r\n"
                   "ID  - Ceeinpress\r\n"
                   "AU  - Cee, D.\r\n"
                   "A2  - Aab, B.\r\n"
                   "A2  - Bee, C.\r\n"
                   "TI  - A chapter\r\n"
                   "T2  - Collected pieces\r\n"
                   "SP  - 1\r\n"
                   "EP  - 20\r\n"
                   "PY  - in press\r\n"
                   "PB  - Lang\r\n"
                   "ER  - \r\n"
                   "\r\n",
                   "[\n"
                   "  {\n"
                   "    \"id\": \"Ceeinpress\",\n"
                   "    \"type\": \"chapter\",\n"
                   "    \"author\": [\n"
                   "      {\"family\": \"Cee\", \"given\": \"D.\"}\n"
                   "    ],\n"
                   "    \"editor\": [\n"
                   "      {\"family\": \"Aab\", \"given\": \"B.\"},\n"
                   "      {\"family\": \"Bee\", \"given\": \"C.\"}\n"
                   "    ],\n"
                   "    \"title\": \"A chapter\",\n"
                   "    \"container-title\": \"Collected pieces\",\n"
                   "    \"page\": \"1-20\",\n"
                   "    \"issued\": {\"literal\": \"in press\"},\n"
                   "    \"publisher\": \"Lang\"\n"
                   "  }\n"
                   "]\n"},
        ModernCase{"MastersThesisOfAMonth",
                   {"TY:thesis", "AU:Doe, Jane", "BT:A small study", "PR:Imaginary College",
                    "YR:2012", "DA:May", "GN:Master's thesis"},
                   "@mastersthesis{Doe2012,\n"
                   "  author = {Doe, Jane},\n"
                   "  title = {{A small study}},\n"
                   "  year = {2012},\n"
                   "  month = may,\n"
                   "  school = {Imaginary College},\n"
                   "  type = {Master's thesis},\n"
                   "}\n"
                   "\n",
                   "TY  - THES\r\n"
                   "ID  - Doe2012\r\n"
                   "AU  - Doe, Jane\r\n"
                   "TI  - A small study\r\n"
                   "PY  - 2012\r\n"
                   "PB  - Imaginary College\r\n"
                   "DA  - 2012/05//\r\n"
                   "M3  - Master's thesis\r\n"
                   "ER  - \r\n"
                   "\r\n",
                   "[\n"
                   "  {\n"
                   "    \"id\": \"Doe2012\",\n"
                   "    \"type\": \"thesis\",\n"
                   "    \"author\": [\n"
                   "      {\"family\": \"Doe\", \"given\": \"Jane\"}\n"
                   "    ],\n"
                   "    \"title\": \"A small study\",\n"
                   "    \"issued\": {\"date-parts\": [[2012, 5]]},\n"
                   "    \"publisher\": \"Imaginary College\",\n"
                   "    \"genre\": \"Master's thesis\"\n"
                   "  }\n"
                   "]\n"},
        ModernCase{"ReportWithoutDateAndASeason",
                   {"TY:report", "AU:World Health Organization", "BT:Report on health",
                    "GN:Technical Report No. 12", "PL:Geneva", "PR:WHO", "YR:n.d.", "DA:Spring"},
                   "@techreport{Worldnd,\n"
                   "  author = {{World Health Organization}},\n"
                   "  title = {{Report on health}},\n"
                   "  address = {Geneva},\n"
                   "  institution = {WHO},\n"
                   "  type = {Technical Report No. 12},\n"
                   "  note = {Spring},\n"
                   "}\n"
                   "\n",
                   "TY  - RPRT\r\n"
                   "ID  - Worldnd\r\n"
                   "AU  - World Health Organization\r\n"
                   "TI  - Report on health\r\n"
                   "PY  - n.d.\r\n"
                   "CY  - Geneva\r\n"
                   "PB  - WHO\r\n"
                   "M3  - Technical Report No. 12\r\n"
                   "N1  - Spring\r\n"
                   "ER  - \r\n"
                   "\r\n",
                   "[\n"
                   "  {\n"
                   "    \"id\": \"Worldnd\",\n"
                   "    \"type\": \"report\",\n"
                   "    \"author\": [\n"
                   "      {\"literal\": \"World Health Organization\"}\n"
                   "    ],\n"
                   "    \"title\": \"Report on health\",\n"
                   "    \"issued\": {\"literal\": \"n.d.\"},\n"
                   "    \"publisher-place\": \"Geneva\",\n"
                   "    \"publisher\": \"WHO\",\n"
                   "    \"genre\": \"Technical Report No. 12\",\n"
                   "    \"note\": \"Spring\"\n"
                   "  }\n"
                   "]\n"},
        ModernCase{"WebPageOfARangeOfDays",
                   {"TY:webpage", "ST:How to read a page", "JR:Example Site", "YR:2020",
                    "DA:March 3-5", "UR:https://example.org/how"},
                   "@online{How2020,\n"
                   "  title = {{How to read a page}},\n"
                   "  journal = {{Example Site}},\n"
                   "  year = {2020},\n"
                   "  month = mar,\n"
                   "  date = {2020-03-03/2020-03-05},\n"
                   "  url = {https://example.org/how},\n"
                   "}\n"
                   "\n",
                   "TY  - ELEC\r\n"
                   "ID  - How2020\r\n"
                   "TI  - How to read a page\r\n"
                   "T2  - Example Site\r\n"
                   "PY  - 2020\r\n"
                   "DA  - 2020/03/03/\r\n"
                   "UR  - https://example.org/how\r\n"
                   "ER  - \r\n"
                   "\r\n",
                   "[\n"
                   "  {\n"
                   "    \"id\": \"How2020\",\n"
                   "    \"type\": \"webpage\",\n"
                   "    \"title\": \"How to read a page\",\n"
                   "    \"container-title\": \"Example Site\",\n"
                   "    \"issued\": {\"date-parts\": [[2020, 3, 3], [2020, 3, 5]]},\n"
                   "    \"URL\": \"https://example.org/how\"\n"
                   "  }\n"
                   "]\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A DOI and a URL are written as they stand, but for the braces BibTeX
// would take for a group; a plain field of the same text is escaped.
TEST(ModernExport, BibtexUrlAndDoiAreVerbatim) {
  // The doubled backslash is a single one in the DOI. The URL has one opening and two closing
  // braces on purpose: written raw, they would end the BibTeX field too early.
  const std::string records =
      record({"TY:webpage", "ST:a_b%c", "DO:10.1/a_b%c#d~e\\f", "UR:https://x.org/{a}}"});
  const std::string bibtex = exported(Format::bibtex, records);
  // The same "_" and "%" as in the DOI, here each with a backslash before it. Leading blanks, the
  // comma and the line end are part of the search, so the whole line must match.
  EXPECT_NE(bibtex.find("  title = {{a\\_b\\%c}},\n"), std::string::npos) << bibtex;
  // Five characters that a plain field would escape, "_", "%", "#", "~" and the backslash, must
  // all come through unchanged.
  EXPECT_NE(bibtex.find("  doi = {10.1/a_b%c#d~e\\f},\n"), std::string::npos) << bibtex;
  // Each brace is encoded by itself, paired or not: "{" gives %7B and both "}" give %7D, so "{a}}"
  // becomes %7Ba%7D%7D.
  EXPECT_NE(bibtex.find("  url = {https://x.org/%7Ba%7D%7D},\n"), std::string::npos) << bibtex;
}

// The cases mark the edges of the match: capitals make no difference, "master" may run on into a
// longer word as in Masterarbeit, and the shorter "Mast" is not enough. A record without a genre
// falls back to @phdthesis.
TEST(ModernExport, ThesisIsAMastersThesisWhenItsGenreSaysSo) {
  const struct {
    // The last case uses the tag XX, so its record has as many fields as the others but no GN.
    std::string genre;
    // The brace at the end makes the whole entry type count, not just its beginning.
    std::string_view opening;
  } kCases[] = {
      {"GN:Master's thesis", "@mastersthesis{"},
      {"GN:MASTER THESIS", "@mastersthesis{"},
      {"GN:Masterarbeit", "@mastersthesis{"},
      {"GN:Doctoral dissertation", "@phdthesis{"},
      {"GN:Mast", "@phdthesis{"},
      {"XX:no genre", "@phdthesis{"},
  };
  for (const auto& c : kCases) {
    // Everything but the genre stays the same, so only the genre can change the entry type.
    const std::string bibtex =
        exported(Format::bibtex, record({"TY:thesis", "AU:Aa, B.", "BT:T", c.genre}));
    // The entry has to be the very first thing in the output, with no header or blank line before
    // it.
    EXPECT_TRUE(bibtex.starts_with(c.opening)) << c.genre << "\n" << bibtex;
  }
}

// A state of publication is written in lower case without its blank, so "In press" gives inpress,
// and takes the place of the year. "circa 1900" is not cut down to its number but kept whole as
// the year.
TEST(ModernExport, ForthcomingIsAPubstateAndOtherTextAYear) {
  const struct {
    std::string year;
    // For "n. d." there is no line to look for, so the fragment only shows that an entry with a
    // title was written. The count of years in the loop is what tests that case.
    std::string_view bibtex;
  } kCases[] = {
      {"YR:forthcoming", "  pubstate = {forthcoming},\n"},
      {"YR:In press", "  pubstate = {inpress},\n"},
      {"YR:n. d.", "  title"},
      {"YR:circa 1900", "  year = {circa 1900},\n"},
  };
  for (const auto& c : kCases) {
    const std::string bibtex = exported(Format::bibtex, record({"TY:book", "BT:T", c.year}));
    EXPECT_NE(bibtex.find(c.bibtex), std::string::npos) << c.year << "\n" << bibtex;
    // Only the "circa 1900" case may have a year field, and it must have exactly one. The case is
    // known by its text, so a change to that string in the table must be made here too, or the
    // count expected of it drops to 0.
    EXPECT_EQ(countOf(bibtex, "year ="), c.year == "YR:circa 1900" ? 1u : 0u) << bibtex;
  }
}

// Whatever a record of the modern reading lacks, it gives one entry.
TEST(ModernExport, EveryRecordGivesOneEntry) {
  // The gaps are a record with nothing but a type, an unknown type, a page without a title, and a
  // day without a year. All four are joined into one input, so a record that vanished or ran into
  // its neighbour would change the counts.
  const std::string records = record({"TY:article"}) + record({"TY:nothing known"}) +
                              record({"TY:webpage", "UR:https://x.org"}) +
                              record({"TY:book", "DA:May 2"});
  // Only the brace that closes an entry stands alone on its line. Field lines end in a brace and a
  // comma, so they are not counted.
  EXPECT_EQ(countOf(exported(Format::bibtex, records), "\n}\n"), 4u);
  // ER closes a RIS record and occurs once in each, which makes it the mark to count.
  EXPECT_EQ(countOf(exported(Format::ris, records), "ER  - "), 4u);
  // Each object has a single id, and the quotes and colon in the search keep the letters "id"
  // inside other text from counting.
  EXPECT_EQ(countOf(exported(Format::csljson, records), "\"id\": "), 4u);
}

}  // namespace
}  // namespace bib::exporter::testing
