// One record's entry in each format, the kinds, names, clean-up, keys,
// escaping and damaged records, checked on the exported text.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exporter/entry_writer.h"
#include "exporter/record_export.h"
#include "tests/exporter/export_records.h"

namespace bib::exporter::testing {
namespace {

// "Fludernik" with its u-umlaut in code page 850, and an editor with a particle.
const std::string kArticle =
    record({"AU:Fl\x81"
            "dernik, M.;van Dijk, T.A.",
            "ST:The historical present", "SD:a reply", "JR:Text,", "YR:1991b", "V#:11", "I#:3",
            "PG:365-397", "KW:[tense, narrative]"});

// The trailing comma of "Text," and the keyword brackets are gone in all three formats, and "T.A."
// gains a blank between the initials. BibTeX writes the year without its letter, which survives in
// the key.
TEST(Export, ArticleInEachFormat) {
  EXPECT_EQ(exported(Format::bibtex, kArticle),
            "@article{Fludernik1991b,\n"
            "  author = {Flüdernik, M. and van Dijk, T. A.},\n"
            "  title = {{The historical present}},\n"
            "  journal = {{Text}},\n"
            "  volume = {11},\n"
            "  number = {3},\n"
            "  pages = {365--397},\n"
            "  year = {1991},\n"
            "  note = {a reply},\n"
            "  keywords = {tense, narrative},\n"
            "}\n\n");
  // RIS splits what the other formats keep together: the page range becomes SP and EP, and authors
  // and keywords get a line apiece. Its lines end in CR LF, and the ER line keeps its trailing
  // blank.
  EXPECT_EQ(exported(Format::ris, kArticle),
            "TY  - JOUR\r\nID  - Fludernik1991b\r\nAU  - Flüdernik, M.\r\n"
            "AU  - van Dijk, T. A.\r\nTI  - The historical present\r\nJO  - Text\r\n"
            "VL  - 11\r\nIS  - 3\r\nSP  - 365\r\nEP  - 397\r\nPY  - 1991\r\nN1  - a reply\r\n"
            "KW  - tense\r\nKW  - narrative\r\nER  - \r\n\r\n");
  // CSL JSON is where the year's letter has a member of its own, and where the particle "van" is
  // parted from the family name. The closing bracket of the list comes from finish(), after the
  // last entry.
  EXPECT_EQ(
      exported(Format::csljson, kArticle),
      "[\n  {\n"
      "    \"id\": \"Fludernik1991b\",\n"
      "    \"type\": \"article-journal\",\n"
      "    \"author\": [\n"
      "      {\"family\": \"Flüdernik\", \"given\": \"M.\"},\n"
      "      {\"family\": \"Dijk\", \"given\": \"T. A.\", \"non-dropping-particle\": \"van\"}\n"
      "    ],\n"
      "    \"title\": \"The historical present\",\n"
      "    \"container-title\": \"Text\",\n"
      "    \"volume\": \"11\",\n"
      "    \"issue\": \"3\",\n"
      "    \"page\": \"365-397\",\n"
      "    \"issued\": {\"date-parts\": [[1991]]},\n"
      "    \"year-suffix\": \"b\",\n"
      "    \"note\": \"a reply\",\n"
      "    \"keyword\": \"tense, narrative\"\n"
      "  }\n]\n");
}

// The JSON list must stay valid with nothing in it, so begin() and finish() still yield brackets.
// The other two formats have no frame around their entries and give no bytes at all.
TEST(Export, NoRecordsIsAnEmptyList) {
  EXPECT_EQ(exported(Format::csljson, ""), "[]\n");
  EXPECT_EQ(exported(Format::bibtex, ""), "");
  EXPECT_EQ(exported(Format::ris, ""), "");
}

struct KindCase {
  // Needs at least two fields, because the second one labels a failure.
  std::vector<std::string> fields;
  std::string bibtex;
  std::string ris;
  std::string csl;
};

// A journal makes an article, and a title inside a book title makes a chapter. An editor marker in
// the author field turns a book into EDBOOK in RIS, while BibTeX and CSL still call it a book.
// Without PR the same book falls back to the general kind.
TEST(Export, KindFollowsTheFieldsAsTheLayoutChoiceSeesThem) {
  const std::vector<KindCase> cases = {
      {{"AU:Ong, W.J.", "BT:Orality", "PL:London", "PR:Methuen", "YR:1982"},
       "@book{",
       "TY  - BOOK",
       "\"book\""},
      {{"AU:Middleton, D. <eds>", "BT:Remembering", "PL:London", "PR:Sage", "YR:1990"},
       "@book{",
       "TY  - EDBOOK",
       "\"book\""},
      {{"AU:Chafe, W.L.", "ST:Deployment", "BT:Pear stories.", "BC:Chafe, W.L. <ed>", "PL:Norwood",
        "PR:Ablex", "YR:1980"},
       "@incollection{",
       "TY  - CHAP",
       "\"chapter\""},
      {{"AU:Fludernik, M.", "ST:Tense", "JR:Text,", "YR:1991", "V#:11"},
       "@article{",
       "TY  - JOUR",
       "\"article-journal\""},
      // A book title found by "AT:", the tag only hand-written records use.
      {{"AU:Ong, W.J.", "AT:Orality", "PL:London", "PR:Methuen", "YR:1982"},
       "@book{",
       "TY  - BOOK",
       "\"book\""},
      // A book without its publisher is no book to the layout choice.
      {{"AU:Ong, W.J.", "BT:Orality", "PL:London", "YR:1982"},
       "@misc{",
       "TY  - GEN",
       "\"document\""},
  };
  for (const KindCase& c : cases) {
    const std::string text = record(c.fields);
    EXPECT_TRUE(exported(Format::bibtex, text).starts_with(c.bibtex)) << c.fields[1];
    // The line end is part of the expected start, so a longer type name beginning alike would not
    // pass. The JSON entry opens with its id, which is why the type there is searched for instead.
    EXPECT_TRUE(exported(Format::ris, text).starts_with(c.ris + "\r\n")) << c.fields[1];
    EXPECT_NE(exported(Format::csljson, text).find("\"type\": " + c.csl), std::string::npos)
        << c.fields[1];
  }
}

// The markers decide the role of the names and must then vanish from them, even when two stand in
// a row.
TEST(Export, EditorsOfAnEditedBookAndOfAChapterCarryNoMarker) {
  const std::string edited = record({"AU:Middleton, D.;Edwards, D. <eds> <ed>", "BT:Remembering",
                                     "PL:London", "PR:Sage", "YR:1990"});
  // The names come from the author field, but the marker after them makes them editors.
  EXPECT_NE(exported(Format::bibtex, edited).find("  editor = {Middleton, D. and Edwards, D.},\n"),
            std::string::npos);
  const std::string ris = exported(Format::ris, edited);
  EXPECT_NE(ris.find("A2  - Middleton, D.\r\nA2  - Edwards, D.\r\n"), std::string::npos);
  // The same people must not be listed a second time as authors.
  EXPECT_EQ(ris.find("AU  -"), std::string::npos);

  // In a chapter the roles come from two fields: AU gives the author and BC the editor, here the
  // same person, who must appear under both. The book title ends in a full stop and a blank, and
  // both have to go.
  const std::string chapter =
      record({"AU:Chafe, W.L.", "ST:Deployment", "BT:The pear stories. ",
              "BC:Chafe, W.L. <author> <ed>", "PL:Norwood", "PR:Ablex", "YR:1980", "PG:9-50"});
  const std::string bib = exported(Format::bibtex, chapter);
  EXPECT_NE(bib.find("  author = {Chafe, W. L.},\n  editor = {Chafe, W. L.},\n"),
            std::string::npos);
  EXPECT_NE(bib.find("  booktitle = {{The pear stories}},\n"), std::string::npos);
  EXPECT_NE(exported(Format::ris, chapter).find("T2  - The pear stories\r\n"), std::string::npos);
  // Looks through the whole entry, so a marker left in any field would be caught.
  EXPECT_EQ(bib.find('<'), std::string::npos);
}

// A name without a comma can't be split into family and given parts. BibTeX would split it at its
// blanks, so it gets braces of its own, and CSL uses "literal". The second name shows that a
// particle may be several words, "de la", and that a comma elsewhere in the list does not change
// the first name.
TEST(Export, NamesWithoutACommaAreLiteral) {
  const std::string text =
      record({"AU:World Health Organization;de la Fontaine, J.", "ST:Report", "YR:1990"});
  EXPECT_NE(
      exported(Format::bibtex, text).find("{{World Health Organization} and de la Fontaine, J.}"),
      std::string::npos);
  const std::string csl = exported(Format::csljson, text);
  EXPECT_NE(csl.find("{\"literal\": \"World Health Organization\"}"), std::string::npos);
  EXPECT_NE(
      csl.find(
          "{\"family\": \"Fontaine\", \"given\": \"J.\", \"non-dropping-particle\": \"de la\"}"),
      std::string::npos);
  EXPECT_NE(exported(Format::ris, text).find("AU  - World Health Organization\r\n"),
            std::string::npos);
}

// BibTeX takes the word "and" for the separator between names wherever it
// stands between blanks, so a name part holding it is braced.
TEST(Export, NamePartsHoldingTheWordAndAreBraced) {
  const struct {
    std::string list;
    std::string authors;
  } cases[] = {
      {"Michalski, Ryszard S.;Robert E. Stepp, and Edwin Diday,",
       "Michalski, Ryszard S. and Robert E. Stepp, {and Edwin Diday{,}}"},
      {"Stepp, R.E. and E. Diday", "Stepp, {R. E. and E. Diday}"},
      {"Laurel, S. AND;Hardy, O.", "Laurel, {S. AND} and Hardy, O."},
      {"Roe and Co, J.", "{Roe and Co}, J."},
      {"and, B.", "{and}, B."},
      {"Smith, And", "Smith, {And}"},
      // The letters inside a word are no separator.
      {"Anderson, Sandy;Band, A.", "Anderson, Sandy and Band, A."},
      {"Sandy Anderson, K.", "Sandy Anderson, K."},
  };
  for (const auto& c : cases) {
    const std::string bib = exported(Format::bibtex, record({"AU:" + c.list, "ST:Title"}));
    EXPECT_NE(bib.find("  author = {" + c.authors + "},\n"), std::string::npos) << bib;
  }
}

// Text that does not parse as a year must still reach the output: as it stands in BibTeX and RIS,
// and as a literal in CSL, where date-parts would need a number. JSON numbers may not start with a
// zero, so 0990 is written as 990.
TEST(Export, AYearThatIsNoYearIsKeptAsText) {
  const std::string text = record({"AU:Doe, J.", "ST:Something garbled", "YR:19)."});
  EXPECT_NE(exported(Format::bibtex, text).find("  year = {19).},\n"), std::string::npos);
  EXPECT_NE(exported(Format::ris, text).find("PY  - 19).\r\n"), std::string::npos);
  EXPECT_NE(exported(Format::csljson, text).find("\"issued\": {\"literal\": \"19).\"}"),
            std::string::npos);
  // Four digits with a leading zero are a year, written as a JSON number.
  EXPECT_NE(
      exported(Format::csljson, record({"ST:Old", "YR:0990"})).find("{\"date-parts\": [[990]]}"),
      std::string::npos);
}

// A key is the first author's family name, without its particle, and the year. Without an author
// the first title word stands in, stripped of its quotation marks, and a record with neither name,
// title nor year becomes "anon". A key in use gets the next free letter: the second plain
// Muller1987 would be Muller1987a, but that came from a record's own year, so it becomes
// Muller1987b.
TEST(Export, KeysAreUniqueAndFoldedToAscii) {
  const std::string text =
      record({"AU:M\x81ller, H.", "ST:One", "YR:1987a"}) +  // Muller1987a, given out first
      record({"AU:M\x81ller, H.", "ST:Two", "YR:1987"}) +   // Muller1987
      record({"AU:Muller, K.", "ST:Three", "YR:1987"}) +    // Muller1987b: a is taken
      record({"AU:\x8F"
              "kerblom, B.;Ong, W.",
              "ST:Four", "YR:1995"}) +
      record({"ST:\"Quoted\" title words", "YR:1970"}) +
      record({"AU:van der Berg, A.", "ST:Five", "YR:1980"}) + record({"SD:nothing else"});
  const std::string bib = exported(Format::bibtex, text);
  const std::vector<std::string> keys = {"Muller1987a", "Muller1987", "Muller1987b", "Akerblom1995",
                                         "Quoted1970",  "Berg1980",   "anon"};
  std::size_t at = 0;
  for (const std::string& key : keys) {
    // Each search starts where the last key was found, so the order of the entries is checked too.
    // The brace and the comma around the key keep Muller1987 from matching Muller1987a. After one
    // miss the position is npos, and the later keys fail as well.
    at = bib.find("{" + key + ",\n", at);
    EXPECT_NE(at, std::string::npos) << key;
  }
  const std::string ris = exported(Format::ris, text);
  EXPECT_NE(ris.find("ID  - Muller1987b\r\n"), std::string::npos);
  EXPECT_NE(exported(Format::csljson, text).find("\"id\": \"Muller1987b\""), std::string::npos);
}

// One title carries the characters special to BibTeX, and the note has quotation marks and a tab,
// which matter to JSON and to line-based RIS.
TEST(Export, SpecialCharactersParseAndPrintAsTyped) {
  const std::string text = record(
      {"AU:O'Brien, J. & Co", "ST:50% of $x_1 #2 ~ ^ \\ {a} } {", "SD:say \"hi\"\ttab", "YR:1999"});
  const std::string bib = exported(Format::bibtex, text);
  // Braces that pair up are escaped with a backslash, but the stray "} {" at the end turn into
  // commands. BibTeX counts braces even after a backslash, so an unpaired one would end the value
  // too early or too late.
  EXPECT_NE(bib.find("title = {{50\\% of \\$x\\_1 \\#2 \\textasciitilde{} \\textasciicircum{} "
                     "\\textbackslash{} \\{a\\} \\textbraceright{} \\textbraceleft{}}},"),
            std::string::npos)
      << bib;
  EXPECT_NE(bib.find("author = {O'Brien, J. \\& Co}"), std::string::npos);
  const std::string csl = exported(Format::csljson, text);
  EXPECT_NE(csl.find("\"title\": \"50% of $x_1 #2 ~ ^ \\\\ {a} } {\""), std::string::npos) << csl;
  // The tab becomes a blank instead of a JSON escape, and RIS does the same.
  EXPECT_NE(csl.find("\"note\": \"say \\\"hi\\\" tab\""), std::string::npos) << csl;
  EXPECT_NE(exported(Format::ris, text).find("N1  - say \"hi\" tab\r\n"), std::string::npos);
}

// A page range whose numbers need no escaping is written without the
// decoded copy the others take: both ways must give the same text.
struct PagesCase {
  // The text after "PG:", in code page 850 like the rest of a record.
  std::string pages;
  std::string bibtex;
  std::string csl;
};

// Blanks around the hyphen go, and a doubled hyphen counts as one separator. BibTeX writes "--"
// just when there is a number on both sides, so "-5" and "12-" keep their single hyphen. The rows
// with an underscore, u-umlaut, quotation marks or braces are the ones that need decoding or
// escaping.
TEST(Export, PageRangesPlainOrNot) {
  const std::vector<PagesCase> cases = {
      {"12 - 19", "  pages = {12--19},\n", "\"page\": \"12-19\""},
      {"-5", "  pages = {-5},\n", "\"page\": \"-5\""},
      {"12-", "  pages = {12-},\n", "\"page\": \"12-\""},
      {"ii_a--iv", "  pages = {ii\\_a--iv},\n", "\"page\": \"ii_a-iv\""},
      {"\x81" "1-\x81" "2", "  pages = {ü1--ü2},\n", "\"page\": \"ü1-ü2\""},
      {"\"7\"-9", "  pages = {\"7\"--9},\n", "\"page\": \"\\\"7\\\"-9\""},
      {"3-{4}", "  pages = {3--\\{4\\}},\n", "\"page\": \"3-{4}\""},
  };
  for (const PagesCase& c : cases) {
    const std::string text = record({"AU:Doe, J.", "ST:Pages", "YR:1999", "PG:" + c.pages});
    const std::string bib = exported(Format::bibtex, text);
    EXPECT_NE(bib.find(c.bibtex), std::string::npos) << c.pages << "\n" << bib;
    const std::string csl = exported(Format::csljson, text);
    EXPECT_NE(csl.find(c.csl), std::string::npos) << c.pages << "\n" << csl;
  }
}

// A keyword list whose text is its keywords joined goes out without the
// join: what is taken for one must be exactly what the join makes, and
// the usual lists are taken.
TEST(Export, KeywordListsJoinedAlreadyAreTheirOwnJoin) {
  // A list counts as joined when its separators are exactly a comma and one blank and no keyword
  // is empty or has blanks at its ends. Blanks inside a keyword are fine in themselves; "a b ,c"
  // fails for the blank before the comma and the missing one after it.
  const struct {
    std::string_view list;
    bool joined;
  } cases[] = {
      {"memory, text", true},  {"memory", true},         {"a, b, c", true},
      {"\x81" "ber, b", true},   {"a,b", false},           {"a , b", false},
      {"a,  b", false},        {"a, , b", false},        {"a,", false},
      {", a", false},          {"a, b,", false},         {"a\t, b", false},
      {"a, \tb", false},       {"a b ,c", false},        {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isJoinedAlready(c.list), c.joined) << c.list;
  }
  // Every list of up to seven bytes of a few that matter.
  constexpr std::string_view kBytes = "a, \t";
  // Reused from list to list, so the comparison also relies on joinKeywords replacing the former
  // contents.
  std::string joined;
  for (std::size_t size = 1; size <= 7; ++size) {
    std::size_t count = 1;
    for (std::size_t k = 0; k < size; ++k) count *= kBytes.size();
    // Counts through the lists of this size by reading n as a number in base four, lowest digit
    // first. With size 3, n = 6 has the digits 2, 1, 0 and gives blank, comma, "a". For size 7
    // that makes 16384 lists.
    for (std::size_t n = 0; n < count; ++n) {
      std::string list;
      for (std::size_t k = 0, rest = n; k < size; ++k, rest /= kBytes.size()) {
        list += kBytes[rest % kBytes.size()];
      }
      // A refused list merely takes the slower way through the join, so a refusal can't give wrong
      // text. A list wrongly accepted could, and that is what the comparison rules out.
      if (!isJoinedAlready(list)) continue;
      joinKeywords({list}, plainCodePage850(), joined);
      ASSERT_EQ(joined, list);
    }
  }
}

// The fields go out straight into the writer's buffer when they fit there:
// wherever a buffer of any small size ends, in the middle of an opening, a
// value or a closing, the bytes are the same.
TEST(Export, EveryPlaceTheBufferEndsGivesTheSameBytes) {
  // The records bring together the parts that are written differently: repeated notes and keyword
  // fields, a page range and a single page, escaped characters, and a year with a leading zero.
  const std::string text =
      kArticle +
      record({"AU:Ong, W.J.", "BT:Orality and literacy: the technologizing of the word",
              "PL:London", "PR:Methuen", "YR:1982", "PG:12-19", "SD:first note",
              "AN:second note", "KW:[orality, literacy]", "KW:[print]"}) +
      record({"AU:Doe, J.", "ST:50% of {it}", "YR:0990", "PG:7", "V#:3\\4", "KW:[a,b]"});
  for (const Format format : {Format::bibtex, Format::ris, Format::csljson}) {
    const std::string whole = exported(format, text);
    // From a buffer of one byte, where nothing longer fits, up to sizes that hold many whole
    // fields, so both the direct way and the fallback are taken.
    for (std::size_t capacity = 1; capacity <= 160; ++capacity) {
      StringSink sink;
      TextWriter out(sink, capacity);
      Exporter exporter(format, out);
      exporter.begin();
      exportRecordText(text, exporter);
      exporter.finish();
      // The last bytes may still be in the buffer, and the sink shows them only after this.
      out.flush();
      ASSERT_EQ(sink.text(), whole) << static_cast<int>(format) << " capacity " << capacity;
    }
  }
}

TEST(Export, EveryRecordGivesOneEntryEvenDamaged) {
  const std::string text = record({"XX:unknown tag", "no tag at all"}) +  // notes, whole
                           record({"ST:first", "ST:second"}) +            // the repeat is a note
                           "AU:Cut, A.\xFA\r\nST:cut off";                // no record-end line
  const std::string bib = exported(Format::bibtex, text);
  EXPECT_EQ(countOf(bib, "\n@") + (bib.starts_with("@") ? 1 : 0), 3u);
  EXPECT_NE(bib.find("note = {XX:unknown tag. no tag at all}"), std::string::npos) << bib;
  EXPECT_NE(bib.find("note = {ST:second}"), std::string::npos);
  EXPECT_NE(bib.find("@misc{Cut,\n  author = {Cut, A.},\n  title = {{cut off}},\n"),
            std::string::npos)
      << bib;
  EXPECT_EQ(countOf(exported(Format::ris, text), "TY  - "), 3u);
  EXPECT_EQ(countOf(exported(Format::csljson, text), "\"id\": "), 3u);
}

// A record of nothing but empty lines is no reference, wherever it stands:
// the entries are those of the records around it.
TEST(Export, RecordsOfEmptyLinesGiveNoEntry) {
  const std::string first = record({"AU:Ong, W.J.", "BT:Orality", "PL:London", "PR:Methuen",
                                    "YR:1982"});
  const std::string last = kArticle;
  const std::string end(kRecordEnd);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"an empty line after the last record", first + last + "\r\n"},
      {"empty lines after the last record", first + last + "\r\n\r\n\r\n"},
      {"a line of blanks after the last record", first + last + " \t \r\n"},
      {"blanks without a line end after the last record", first + last + "  "},
      {"empty lines before a record-end line", first + "\r\n\r\n" + end + last},
      {"a record-end line alone", first + end + last},
      {"record-end lines before the first record", end + "\r\n" + end + first + last},
  };
  for (const Format format : {Format::bibtex, Format::ris, Format::csljson}) {
    const std::string expected = exported(format, first + last);
    for (const auto& c : cases) {
      EXPECT_EQ(exported(format, c.text), expected) << c.name;
    }
    EXPECT_EQ(exported(format, "\r\n\r\n"), exported(format, "")) << "only empty lines";
  }
}

}  // namespace
}  // namespace bib::exporter::testing

namespace bib::exporter::testing {
namespace {

// Records written in pieces of any size, a CR LF or a record cut between
// two writes, export as the whole text does; repeated keys get their
// letters in the order of the records however many wait to be written.
TEST(RecordExport, PiecesOfAnySizeExportAsTheWholeText) {
  // The article comes three times, so its key Fludernik1991b is repeated twice and gains a further
  // letter after the year's own: first "ba", then "bb". The last record is cut off to test the end
  // of the input as well.
  const std::string text =
      kArticle + record({"AU:Ong, W.J.", "BT:Orality", "PL:London", "PR:Methuen", "YR:1982"}) +
      kArticle + kArticle + "AU:Cut, A.\xFA\r\nST:cut off";
  const std::string whole = exported(Format::bibtex, text);
  EXPECT_LT(whole.find("{Fludernik1991ba,"), whole.find("{Fludernik1991bb,"));
  // Needed beside the comparison above: a missing second key gives npos, the largest position, and
  // would pass as being later.
  EXPECT_NE(whole.find("{Fludernik1991bb,"), std::string::npos);
  // Pieces of one byte split every CR LF, while the last size hands over the whole text in one
  // write.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, text.size()}) {
    StringSink sink;
    TextWriter out(sink);
    RecordExport inPieces(Format::bibtex, out);
    for (std::size_t at = 0; at < text.size(); at += piece) {
      inPieces.records().write(std::string_view(text).substr(at, piece));
      // Flushing after each write passes the piece on by itself, so that pieces are not gathered
      // into larger ones first.
      inPieces.records().flush();
    }
    // The cut-off record has no end line to complete it, so it is finishing the export that brings
    // it out. The flush of the output has to come after that.
    inPieces.finish();
    out.flush();
    EXPECT_EQ(sink.text(), whole) << piece;
  }
}

}  // namespace
}  // namespace bib::exporter::testing

namespace bib::exporter::testing {
namespace {

// Many records of one author and year, among others, through a key table
// that grows many times: every key is given out once, in the letters' order.
TEST(Keys, ThousandsOfRepeatsStayUniqueAndInOrder) {
  // The authors "Other0", "Other1" and so on get keys without a repeat and make the table grow
  // between the repeats of Ong1982.
  std::string text;
  for (int k = 0; k < 3000; ++k) {
    text += record({"AU:Ong, W.", "ST:Same", "YR:1982"});
    text += record({"AU:Other" + std::to_string(k) + ", A.", "ST:Else", "YR:1990"});
  }
  const std::string ris = exported(Format::ris, text);
  std::set<std::string> keys;
  std::vector<std::string> ongKeys;
  for (std::size_t at = ris.find("ID  - "); at != std::string::npos;
       at = ris.find("ID  - ", at + 1)) {
    // The key runs from behind the six characters of "ID  - " to the CR that ends the line.
    const std::string key = ris.substr(at + 6, ris.find('\r', at) - at - 6);
    EXPECT_TRUE(keys.insert(key).second) << key;
    if (key.starts_with("Ong1982")) ongKeys.push_back(key);
  }
  EXPECT_EQ(keys.size(), 6000u);
  ASSERT_EQ(ongKeys.size(), 3000u);
  // The first record has no letter, so the index equals the number of the repeat. Letters count
  // like spreadsheet columns: 26 is "z" and 27 is "aa". For 2999, "dki" is 4 * 676 + 11 * 26 + 9.
  EXPECT_EQ(ongKeys[0], "Ong1982");
  EXPECT_EQ(ongKeys[26], "Ong1982z");
  EXPECT_EQ(ongKeys[27], "Ong1982aa");
  EXPECT_EQ(ongKeys[2999], "Ong1982dki");
}

}  // namespace
}  // namespace bib::exporter::testing
