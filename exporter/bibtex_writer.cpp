#include "exporter/bibtex_writer.h"

#include <array>
#include <string>

#include "exporter/clean_up.h"
#include "exporter/date_parts.h"
#include "exporter/plain_runs.h"

namespace bib::exporter {
namespace {

// Whether the word is "and" in any case, which BibTeX takes for the
// separator between two names.
bool isAndWord(std::string_view word) {
  return word.size() == 3 && (word[0] == 'a' || word[0] == 'A') &&
         (word[1] == 'n' || word[1] == 'N') && (word[2] == 'd' || word[2] == 'D');
}

// Whether a word of the name part, between blanks or the part's ends, is
// "and": written as it is, the part would split its name in two.
bool holdsAndWord(std::string_view utf8) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t start = 0;
  for (std::size_t at = 0; at <= utf8.size(); ++at) {
    if (at < utf8.size() && !isBlank(utf8[at])) continue;
    if (isAndWord(utf8.substr(start, at - start))) return true;
    start = at + 1;
  }
  return false;
}

// "Master's thesis", "Masterarbeit", "master thesis": a thesis whose genre
// says master is @mastersthesis, any other @phdthesis.
bool isMastersThesis(std::string_view genre) {
  for (std::size_t at = 0; at + 6 <= genre.size(); ++at) {
    bool same = true;
    for (std::size_t k = 0; k < 6 && same; ++k) {
      const char c = genre[at + k];
      same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == "master"[k];
    }
    if (same) return true;
  }
  return false;
}

// What biblatex's pubstate says of a work without a year: in press and
// forthcoming. "n.d." is no date at all, which the styles print themselves.
struct YearWord {
  std::string_view text;
  std::string_view pubstate;
};
constexpr std::array<YearWord, 4> kYearWords{{
    {"n.d.", ""}, {"n. d.", ""}, {"in press", "inpress"}, {"forthcoming", "forthcoming"},
}};

const YearWord* yearWordOf(std::string_view literal) {
  for (const YearWord& word : kYearWords) {
    if (literal.size() != word.text.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < literal.size() && same; ++k) {
      const char c = literal[k];
      same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == word.text[k];
    }
    if (same) return &word;
  }
  return nullptr;
}

}  // namespace

void BibtexWriter::write(const Entry& entry, const FirstName& keyName, std::string_view key,
                   const Decoding& decoding) {
  opening(entry.kind, key, entry);
  constexpr std::string_view kAuthor = "author";
  constexpr std::string_view kEditor = "editor";
  namesOf(kAuthor, entry.authorLists, keyName, decoding, entry.more.authorsEtAl);
  namesOf(kEditor, entry.editorLists, keyName, decoding, entry.more.editorsEtAl);
  titleField("title", entry.title, decoding);
  // A web page's site goes where pandoc reads the container of an @online.
  titleField(entry.containerKind == ContainerKind::collection ? "booktitle" : "journal",
             entry.container, decoding);
  field("volume", entry.volume, decoding);
  field("number", entry.issue, decoding);
  // Many entries have no pages, and most years are four digits: the calls
  // are made for the others only.
  if (!entry.pages.empty()) pages(entry.pages, decoding);
  if (entry.year.digits.size() == 4) {
    out_.write("  year = {", std::string_view(entry.year.digits.data(), 4), "},\n");
  } else if (!entry.modern) {
    year(entry.year, decoding);
  }
  field("address", entry.place, decoding);
  if (entry.modern) {
    modernFields(entry, decoding);
  } else {
    field("publisher", entry.publisher, decoding);
  }
  joinedField("note", notesText(entry.notes, decoding, built_), decoding);
  joinedField("keywords", keywordsText(entry.keywordLists, decoding, built_), decoding);
  out_.write("}\n\n");
}

// Each kind's opening by its literal, a piece of known length.
void BibtexWriter::opening(Kind kind, std::string_view key, const Entry& entry) {
  switch (kind) {
    case Kind::book:
    case Kind::editedBook: out_.write("@book{", key, ",\n"); return;
    case Kind::chapter: out_.write("@incollection{", key, ",\n"); return;
    case Kind::article: out_.write("@article{", key, ",\n"); return;
    case Kind::other: out_.write("@misc{", key, ",\n"); return;
    default: modernOpening(entry, key); return;
  }
}

// The kinds only a modern record has.
void BibtexWriter::modernOpening(const Entry& entry, std::string_view key) {
  switch (entry.kind) {
    case Kind::thesis:
      if (isMastersThesis(entry.more.genre)) {
        out_.write("@mastersthesis{", key, ",\n");
      } else {
        out_.write("@phdthesis{", key, ",\n");
      }
      return;
    case Kind::report: out_.write("@techreport{", key, ",\n"); return;
    // biblatex's type, which pandoc and biber read as a web page.
    case Kind::webpage: out_.write("@online{", key, ",\n"); return;
    default: out_.write("@misc{", key, ",\n"); return;
  }
}

// Most fields are plain text: one pass into the output's room tests and
// copies them, neither decoded nor escaped.
inline void BibtexWriter::field(std::string_view name, std::string_view cp850,
                                const Decoding& decoding) {
  if (cp850.empty()) return;
  if (writeIfPlain<PlainSet::bibtex>(out_, cp850, "},\n", "  ", name, " = {")) return;
  utf8Field(name, value_.of(cp850, decoding));
}

inline void BibtexWriter::titleField(std::string_view name, std::string_view cp850,
                                     const Decoding& decoding) {
  if (cp850.empty()) return;
  // The inner braces keep the case as typed: styles and pandoc would turn
  // "Französisch" into "französisch".
  if (writeIfPlain<PlainSet::bibtex>(out_, cp850, "}},\n", "  ", name, " = {{")) return;
  out_.write("  ", name, " = {{");
  escaper_.write(out_, value_.of(cp850, decoding));
  out_.write("}},\n");
}

inline void BibtexWriter::utf8Field(std::string_view name, std::string_view utf8) {
  if (utf8.empty()) return;
  out_.write("  ", name, " = {");
  escaper_.write(out_, utf8);
  out_.write("},\n");
}

template <bool kEtAl>
void BibtexWriter::names(std::string_view field, const std::vector<std::string_view>& lists,
                         const FirstName& keyName, const Decoding& decoding) {
  bool first = true;
  forEachName(lists, keyName, decoding, lists_, scratch_, [&](const Name& name) {
    // Most names are two words of plain text, most of them told so by
    // their reading and held in the list as they are written: one write
    // takes them with what comes before. A part that is the word "and"
    // itself is braced below.
    const bool andPart = isAndWord(name.vonLast) || isAndWord(name.given);
    if (name.heldJoined() && !andPart) {
      if (first) {
        out_.write("  ", field, " = {", name.joined());
      } else {
        out_.write(" and ", name.joined());
      }
      first = false;
      return;
    }
    if (first) {
      out_.write("  ", field, " = {");
    } else {
      out_.write(" and ");
    }
    first = false;
    const bool plainParts = name.plain || (!name.literal &&
                                           isPlainText(name.vonLast, PlainSet::bibtexWord) &&
                                           isPlainText(name.given, PlainSet::bibtexWord));
    if (plainParts && !andPart) {
      out_.write(name.vonLast, ", ", name.given);
      return;
    }
    if (name.literal) {
      // One brace group is one last name to BibTeX, never split.
      out_.put('{');
      escaper_.write(out_, name.vonLast);
      out_.put('}');
      return;
    }
    namePart(name.vonLast);
    out_.write(", ");
    namePart(name.given);
  });
  // "et al.": BibTeX's own word for the names not given.
  if (kEtAl && !first) out_.write(" and others");
  if (!first) out_.write("},\n");
}

void BibtexWriter::namePart(std::string_view utf8) {
  // Most name parts are one word of plain text: one scan tells, and they
  // go out as they are, with nothing to escape and, but for the word "and"
  // itself, nothing to guard.
  if (isPlainText(utf8, PlainSet::bibtexWord) && !isAndWord(utf8)) {
    out_.write(utf8);
    return;
  }
  const bool guarded = holdsAndWord(utf8);
  if (guarded) out_.put('{');
  escaper_.write(out_, utf8, true);
  if (guarded) out_.put('}');
}

void BibtexWriter::year(const Year& year, const Decoding& decoding) {
  if (year.empty()) return;
  if (year.digits.empty()) {
    // Not a year the readers know, but the text stays in the file.
    utf8Field("year", value_.of(year.literal, decoding));
    return;
  }
  out_.write("  year = {", year.digits, "},\n");
}

void BibtexWriter::pages(std::string_view cp850, const Decoding& decoding) {
  if (cp850.empty()) return;
  const PageRange range = splitPages(cp850);
  if (range.last.empty()) {
    field("pages", range.first, decoding);
    return;
  }
  // Page numbers are nearly always plain: then they go out as they are,
  // tested as they are copied, neither decoded nor escaped.
  constexpr std::string_view kOpening = "  pages = {";
  constexpr std::string_view kDashes = "--";
  constexpr std::string_view kClosing = "},\n";
  PlainPieces pieces(out_, kOpening.size() + range.first.size() + kDashes.size() +
                               range.last.size() + kClosing.size());
  if (pieces.fits()) {
    pieces.piece(kOpening);
    if (pieces.plain<PlainSet::bibtex>(range.first)) {
      pieces.piece(kDashes);
      if (pieces.plain<PlainSet::bibtex>(range.last)) {
        pieces.piece(kClosing);
        pieces.commit();
        return;
      }
    }
  }
  built_.clear();
  decoding.appendUtf8(range.first, built_);
  built_.append("--");
  decoding.appendUtf8(range.last, built_);
  utf8Field("pages", built_);
}

// What a modern record has beyond the classic fields. The date: a year
// the readers do not take as one is a pubstate, or nothing for "n.d.";
// the month as BibTeX's macro, which BibTeX, biber and pandoc all read; a
// day, or a range of days, as biblatex's date, which BibTeX passes over.
void BibtexWriter::modernFields(const Entry& entry, const Decoding& decoding) {
  const Year& date = entry.year;
  if (date.digits.empty() && !date.literal.empty()) {
    const YearWord* word = yearWordOf(date.literal);
    if (word == nullptr) {
      year(date, decoding);
    } else if (!word->pubstate.empty()) {
      out_.write("  pubstate = {", word->pubstate, "},\n");
    }
  }
  const ModernFields& more = entry.more;
  if (more.month != 0 && date.digits.size() == 4) {
    out_.write("  month = ", monthMacro(more.month), ",\n");
    if (more.day != 0) {
      out_.write("  date = {", isoDate(date.digits, more.month, more.day));
      if (more.lastDay != 0) out_.write("/", isoDate(date.digits, more.month, more.lastDay));
      out_.write("},\n");
    }
  }
  field("origdate", more.originalYear, decoding);
  switch (entry.kind) {
    case Kind::thesis: field("school", entry.publisher, decoding); break;
    case Kind::report: field("institution", entry.publisher, decoding); break;
    default: field("publisher", entry.publisher, decoding); break;
  }
  field("edition", more.edition, decoding);
  field("type", more.genre, decoding);
  verbatimField("doi", more.doi, decoding);
  verbatimField("url", more.url, decoding);
  field("venue", more.eventPlace, decoding);
}

// A DOI's or URL's "%", "#" and "_" are its own: the field is verbatim.
void BibtexWriter::verbatimField(std::string_view name, std::string_view cp850,
                                 const Decoding& decoding) {
  if (cp850.empty()) return;
  out_.write("  ", name, " = {");
  writeBibtexVerbatim(out_, value_.of(cp850, decoding));
  out_.write("},\n");
}

// "2001-08-02".
std::string BibtexWriter::isoDate(std::string_view year, int month, int day) {
  std::string date(year);
  date.push_back('-');
  date.push_back(static_cast<char>('0' + month / 10));
  date.push_back(static_cast<char>('0' + month % 10));
  date.push_back('-');
  date.push_back(static_cast<char>('0' + day / 10));
  date.push_back(static_cast<char>('0' + day % 10));
  return date;
}

}  // namespace bib::exporter
