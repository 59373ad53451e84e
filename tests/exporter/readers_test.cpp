// The exports read back by the programs people read them with: pandoc for
// BibTeX and CSL JSON, bibutils' ris2xml for RIS; jq picks the fields out of
// pandoc's readings. On the shipped example records and on a large file of
// generated records of every kind, with the characters BibTeX and JSON
// treat specially, accents, particles and institutions.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/exporter/export_records.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::exporter::testing {
namespace {
namespace fs = std::filesystem;
using bib::testing::readFile;
using bib::testing::runProgram;
using bib::testing::TempFolder;
using bib::testing::writeFile;

const fs::path kExamples = fs::path(BIB_FIXTURE_DIR) / ".." / ".." / ".." / "examples";

// The fields both pandoc readings must agree on, entry by entry. Particles
// count with the family whichever kind pandoc makes of them; pandoc 2.17
// gives a BibTeX @misc no CSL type, which stands for "document" here; and
// its CSL JSON reader makes curly quotes of straight double quotes, which
// its BibTeX reader keeps, so both count as straight ones.
constexpr std::string_view kProjection = R"(
def names: [(. // [])[] | [(.literal // ([.["non-dropping-particle"], .["dropping-particle"], .family]
  | map(select(. != null)) | join(" "))), (.given // "")]];
map({id, type: (if .type == "" then "document" else .type end), author: (.author | names),
  editor: (.editor | names), title, container: .["container-title"],
  year: (.issued["date-parts"][0][0]?), volume, issue, page, publisher,
  place: .["publisher-place"]}) | sort_by(.id)
| walk(if type == "string" then gsub("[\u201C\u201D]"; "\"") else . end))";

// The same for records of the modern reading, with the fields only they
// have: the whole date (month, day, a range of days), the original year,
// DOI, URL, edition and genre. pandoc reads BibTeX's "and others" as a
// name "others", which CSL JSON has no place for; its CSL JSON reader
// makes a curly apostrophe of a straight one, as it does of quotes.
constexpr std::string_view kModernProjection = R"(
def names: [(. // [])[] | [(.literal // ([.["non-dropping-particle"], .["dropping-particle"], .family]
  | map(select(. != null)) | join(" "))), (.given // "")]]
  | if length > 0 and .[-1] == ["others", ""] then .[:-1] else . end;
map({id, type: (if .type == "" then "document" else .type end), author: (.author | names),
  editor: (.editor | names), title, container: .["container-title"],
  date: (.issued["date-parts"] // []), original: (.["original-date"]["date-parts"] // []),
  volume, issue, page, publisher, place: .["publisher-place"], DOI, URL, edition, genre})
| sort_by(.id)
| walk(if type == "string" then gsub("[\u201C\u201D]"; "\"") | gsub("\u2019"; "'") else . end))";

struct Shell {
  TempFolder dir;
  // Runs the script in the test's folder; its standard output.
  std::string run(const std::string& script, std::string* err = nullptr) const {
    const auto result = runProgram("/bin/sh", "set -e\n" + script + "\n", dir);
    EXPECT_EQ(result.status, 0) << script << "\n" << result.err;
    if (err != nullptr) *err = result.err;
    return result.out;
  }
};

// What ris2xml writes to its standard error of a good file: its count, a
// word for every EDBOOK, a type of the RIS format it does not know, and the
// lines that tell of an OP (the original publication), a tag it does not
// read.
std::string risComplaints(const std::string& err) {
  std::string rest;
  std::size_t start = 0;
  while (start < err.size()) {
    const std::size_t end = err.find('\n', start);
    const std::string line = err.substr(start, end - start);
    start = end == std::string::npos ? err.size() : end + 1;
    const bool known = line.starts_with("ris2xml: Processed ") ||
                       line.find("Did not recognize type 'EDBOOK'") != std::string::npos ||
                       line == "\tDefaulting to STD." || line.ends_with(" has unused tags.") ||
                       line.starts_with("ris2xml:    ") ||
                       line.find("'ORIGPUB', ") != std::string::npos;
    if (!known) rest += line + "\n";
  }
  return rest;
}

void expectReadersAgree(const std::string& records, std::size_t entries,
                        std::string_view projection = kProjection) {
  const Shell sh;
  writeFile(sh.dir / "x.bib", exported(Format::bibtex, records));
  writeFile(sh.dir / "x.json", exported(Format::csljson, records));
  writeFile(sh.dir / "x.ris", exported(Format::ris, records));
  writeFile(sh.dir / "fields.jq", std::string(projection));

  std::string err;
  sh.run("pandoc -f bibtex -t csljson x.bib > from-bibtex.json", &err);
  EXPECT_EQ(err, "");
  sh.run("pandoc -f csljson -t csljson x.json > from-json.json", &err);
  EXPECT_EQ(err, "");
  const std::string count = std::to_string(entries) + "\n";
  EXPECT_EQ(sh.run("jq length from-bibtex.json"), count);
  EXPECT_EQ(sh.run("jq length from-json.json"), count);
  // One line an entry, so a difference shows just the entries that differ.
  EXPECT_EQ(sh.run("jq -c -f fields.jq from-bibtex.json | jq -c '.[]' > a\n"
                   "jq -c -f fields.jq from-json.json | jq -c '.[]' > b\n"
                   "diff a b || true"),
            "");

  const std::string xml = sh.run("ris2xml x.ris", &err);
  EXPECT_EQ(risComplaints(err), "");
  EXPECT_NE(err.find("Processed " + std::to_string(entries) + " references."), std::string::npos)
      << err;
  EXPECT_EQ(countOf(xml, "<mods ID="), entries);
}

TEST(Readers, ReadTheExampleRecordsAlike) {
  const std::string records = readFile(kExamples / "records.ibd");
  expectReadersAgree(records, countOf(records, kRecordEnd));
}

// A name part that holds the word "and" stays one name to pandoc's BibTeX
// reader: each entry has as many authors there as in the CSL JSON.
TEST(Readers, NamePartsHoldingTheWordAndAreOneName) {
  const std::vector<std::string> lists = {
      "Michalski, Ryszard S.;Robert E. Stepp, and Edwin Diday,",
      "Stepp, R.E. and E. Diday;Diday, E.",
      "Laurel, S. AND;Hardy, O.",
      "Roe and Co, J.;and, B.;Smith, And",
  };
  std::string records;
  for (std::size_t k = 0; k < lists.size(); ++k) {
    records += record({"AU:" + lists[k], "ST:Title", "YR:19" + std::to_string(80 + k)});
  }
  const Shell sh;
  writeFile(sh.dir / "x.bib", exported(Format::bibtex, records));
  writeFile(sh.dir / "x.json", exported(Format::csljson, records));
  const std::string counts = "jq -c 'map([.id, (.author | length)]) | sort'";
  std::string err;
  const std::string fromBibtex = sh.run("pandoc -f bibtex -t csljson x.bib | " + counts, &err);
  EXPECT_EQ(err, "");
  EXPECT_EQ(fromBibtex, sh.run(counts + " x.json"));
  EXPECT_NE(fromBibtex.find("[\"Michalski1980\",2]"), std::string::npos) << fromBibtex;
}

// Text as people type it, in code page 850, with what BibTeX, LaTeX and
// JSON give a meaning of their own.
const std::vector<std::string> kWords = {
    "Memory",
    "and",
    "text",
    "Fran\x87"
    "ais",
    "M\x81nchen",
    "50%",
    "R&D",
    "$5",
    "x_1",
    "#2",
    "a~b",
    "x^2",
    "C:\\dir",
    "{braced}",
    "\"quoted\"",
    "K\x94ln",
    "\x8F"
    "ngstr\x94m",
    "na\x8Bve",
    "Stra\xE1"
    "e",
    "AND",
    "et",
    "ordinary",
    "words",
};
const std::vector<std::string> kNames = {
    "M\x81ller, H.",
    "van Dijk, T.A.",
    "de la Fontaine, J.-P.",
    "World Health Organization",
    "O'Brien, R.P.",
    "\x8F"
    "kerblom, B.",
    "Smith & Sons",
    "von Humboldt, A.",
};

class RecordMaker {
 public:
  std::string text(std::size_t words) {
    std::string out;
    for (std::size_t k = 0; k < words; ++k) out += (k ? " " : "") + pick(kWords);
    return out;
  }
  std::string names(bool edited) {
    std::string out = pick(kNames);
    if (coin()) out += ";" + pick(kNames);
    return edited ? out + " <eds>" : out;
  }
  std::string year() { return std::to_string(1900 + draw(99)) + (coin() ? "" : "b"); }
  std::string pages() { return std::to_string(draw(50)) + "-" + std::to_string(50 + draw(50)); }
  std::string keywords() { return "[" + text(1) + ", " + text(1) + "]"; }

  std::string next() {
    switch (draw(5)) {
      case 0:
        return record({"AU:" + names(false), "BT:" + text(4), "BD:" + text(3), "PL:" + text(1),
                       "PR:" + text(2), "YR:" + year(), "KW:" + keywords()});
      case 1:
        return record({"AU:" + names(true), "BT:" + text(4), "PL:" + text(1), "PR:" + text(2),
                       "YR:" + year()});
      case 2:
        return record({"AU:" + names(false), "ST:" + text(5), "SD:" + text(2),
                       "BT:" + text(3) + ". ", "BC:" + names(true), "PL:" + text(1),
                       "PR:" + text(1), "YR:" + year(), "PG:" + pages()});
      case 3:
        return record({"AU:" + names(false), "ST:" + text(5), "JR:" + text(2) + ",", "YR:" + year(),
                       "V#:" + std::to_string(draw(40)), "I#:" + std::to_string(draw(9)),
                       "PG:" + pages(), "KW:" + keywords()});
      default:
        return record({"AU:" + names(false), "ST:" + text(6), "YR:19).", "KW:" + keywords(),
                       "AN:TOO LONG REFERENCE!!!"});
    }
  }

  std::size_t draw(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  bool coin() { return draw(2) == 0; }
  const std::string& pick(const std::vector<std::string>& from) { return from[draw(from.size())]; }

 private:
  std::mt19937 random_{20261222};
};

template <typename Maker>
void expectGeneratedRecordsReadAlike(std::size_t count, std::string_view projection = kProjection) {
  Maker maker;
  std::string records;
  for (std::size_t k = 0; k < count; ++k) records += maker.next();
  expectReadersAgree(records, count, projection);
}

TEST(Readers, ReadLargeGeneratedRecordFilesAlike) {
  expectGeneratedRecordsReadAlike<RecordMaker>(5000);
}

// The modern records of the formatter's fixture: every type, long fields
// in continuation lines, dates with months, days and ranges.
TEST(Readers, ReadTheModernRecordsAlike) {
  const std::string records =
      readFile(fs::path(BIB_FIXTURE_DIR) / "formatter" / "modern" / "input.ibd");
  expectReadersAgree(records, countOf(records, kRecordEnd), kModernProjection);
}

// Records of the modern reading of every type, with what BibTeX and JSON
// treat specially in their titles, genres, editions, DOIs and URLs.
class ModernRecordMaker {
 public:
  std::string next() {
    static const std::vector<std::string> kTypes = {"book",   "chapter", "article", "thesis",
                                                    "report", "webpage", "other"};
    const std::string& type = pick(kTypes);
    std::vector<std::string> fields{"TY:" + type};
    if (draw(6) != 0) {
      fields.push_back("AU:" + names() + (type == "book" && coin() ? " <eds>" : ""));
    }
    const bool bookTitled = type == "book" || type == "thesis" || type == "report";
    fields.push_back((bookTitled ? "BT:" : "ST:") + words.text(1 + draw(6)));
    if (type == "chapter") {
      fields.push_back("BT:" + words.text(3));
      fields.push_back("BC:" + names() + " <eds>");
    }
    if (type == "article" || type == "webpage") fields.push_back("JR:" + words.text(2));
    if (type != "webpage" && coin()) fields.push_back("ET:" + pick(kEditions));
    if (type == "article" || coin()) fields.push_back("V#:" + std::to_string(1 + draw(40)));
    if (type == "article" && coin()) fields.push_back("I#:" + std::to_string(1 + draw(9)));
    if (type == "article" || type == "chapter") fields.push_back("PG:" + words.pages());
    if (coin()) fields.push_back("PL:" + words.text(1));
    if (type != "article" && type != "webpage") fields.push_back("PR:" + words.text(2));
    fields.push_back("YR:" + pick(kYears));
    if (coin()) fields.push_back("DA:" + pick(kDates));
    if (type == "thesis" || type == "report" || draw(4) == 0) {
      fields.push_back("GN:" + pick(kGenres));
    }
    if (coin()) {
      fields.push_back("DO:10." + std::to_string(1000 + draw(9000)) + "/" + pick(kDoiTails));
    }
    if (type == "webpage" || coin()) fields.push_back("UR:https://example.org/" + pick(kUrlTails));
    return record(fields);
  }

 private:
  std::string names() {
    std::string out = pick(kNames);
    for (std::size_t n = draw(3); n > 0; --n) out += ";" + pick(kNames);
    return coin() ? out : out + ";et al.";
  }
  std::size_t draw(std::size_t n) { return words.draw(n); }
  bool coin() { return words.coin(); }
  const std::string& pick(const std::vector<std::string>& from) { return words.pick(from); }

  const std::vector<std::string> kEditions{"2nd", "3rd rev.", "Second", "10th"};
  const std::vector<std::string> kYears{"1999", "2001b",    "1977/1983",
                                        "n.d.", "in press", "forthcoming"};
  const std::vector<std::string> kDates{"August 2",  "2 March",    "Aug. 2",  "May",       "Spring",
                                        "March 3-5", "2. M\x84rz", "1er mai", "3 de marzo"};
  // pandoc takes BibTeX's type as it stands, escapes and all: the genres
  // hold none of the characters BibTeX escapes.
  const std::vector<std::string> kGenres{"Doctoral dissertation",
                                         "Master's thesis",
                                         "Technical Report No. 12",
                                         "Working paper",
                                         "Film (35 mm)",
                                         "Gedr\x81"
                                         "ckte Fassung"};
  const std::vector<std::string> kDoiTails{
      "abc.2001.12", "(SICI)1097-4571(199806)49:8<693::AID>3.0.CO;2-O", "x_y%z#w"};
  const std::vector<std::string> kUrlTails{"a?b=c&d=e", "path/to%20page#part", "~user/x_y.html"};
  RecordMaker words;
};

TEST(Readers, ReadGeneratedModernRecordsAlike) {
  expectGeneratedRecordsReadAlike<ModernRecordMaker>(2000, kModernProjection);
}

}  // namespace
}  // namespace bib::exporter::testing
