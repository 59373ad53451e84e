#include "formatter/modern_layouts.h"

#include <array>
#include <string>
#include <string_view>

#include "formatter/author_list.h"
#include "formatter/editor_list.h"
#include "formatter/editor_suffix.h"
#include "formatter/field_text.h"
#include "formatter/modern_entry_text.h"
#include "formatter/name_marks.h"
#include "formatter/piece.h"

namespace bib::formatter {
namespace {

// What stands in square brackets after the title: the genre ("[Film]"),
// or for a thesis the genre and the institution ("[Doctoral dissertation,
// University]").
enum class Bracket : unsigned char { genre, genreAndPublisher, none };

// What follows the title: a chapter's editors and collection, an
// article's journal with volume, issue and pages, a web page's site, the
// book or journal of a record the rules could not read.
enum class Source : unsigned char { none, collection, journal, site, container };

struct ModernLayout {
  std::string_view type;
  TagLetters title;
  // "(2nd ed., Vol. 3)" after the title; a record the rules could not
  // read adds its pages there.
  bool details;
  Bracket bracket;
  Source source;
};

constexpr TagLetters kBookTitle{'B', 'T'};
constexpr TagLetters kTitle{'S', 'T'};

// By the TY: word; any other word is laid out as "other", the last row.
constexpr std::array<ModernLayout, 7> kModernLayouts{{
    {"book", kBookTitle, true, Bracket::genre, Source::none},
    {"chapter", kTitle, false, Bracket::genre, Source::collection},
    {"article", kTitle, false, Bracket::none, Source::journal},
    {"thesis", kBookTitle, true, Bracket::genreAndPublisher, Source::none},
    {"report", kBookTitle, true, Bracket::genre, Source::none},
    {"webpage", kTitle, false, Bracket::genre, Source::site},
    {"other", kTitle, true, Bracket::genre, Source::container},
}};

constexpr std::string_view kDoiAddress = "https://doi.org/";

const ModernLayout& layoutOf(const RecordBuffer& record) {
  const std::string_view type = fieldText(record.line(1));
  for (const ModernLayout& layout : kModernLayouts) {
    if (layout.type == type) return layout;
  }
  return kModernLayouts.back();
}

std::string_view field(const RecordBuffer& record, char first, unsigned char second) {
  return fieldOf(record, std::string_view(&first, 1), second);
}
std::string_view field(const RecordBuffer& record, TagLetters tag) {
  return field(record, static_cast<char>(tag.first), tag.second);
}

// Pieces joined by `between`, the empty ones left out.
class Joined {
 public:
  explicit Joined(std::string_view between) : between_(between) {}
  Joined& add(std::string_view before, std::string_view piece, std::string_view after = {}) {
    if (piece.empty()) return *this;
    if (!text_.empty()) text_.append(between_);
    text_.append(before).append(piece).append(after);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string_view between_;
  std::string text_;
};

std::string enclosed(std::string_view open, const std::string& text, std::string_view close) {
  std::string whole;
  if (!text.empty()) whole.append(open).append(text).append(close);
  return whole;
}

// A name list's field line without the "et al." that ends it, for the name
// lists to write ("AU:Smith, J.;et al." as "AU:Smith, J."), its field end
// mark kept.
struct NameLine {
  std::string bytes;
  bool etAl = false;
  LineView view() const {
    return LineView(reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
  }
};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == kBlank) text.remove_prefix(1);
  while (!text.empty() && text.back() == kBlank) text.remove_suffix(1);
  return text;
}

bool isEtAl(std::string_view name) {
  name = trimmed(name.substr(0, name.find(static_cast<char>(kMarkerOpen))));
  return name == "et al." || name == "et al" || name == "Et al." || name == "Et al";
}

NameLine withoutEtAl(LineView line) {
  const std::string_view text = fieldText(line);
  const std::size_t separator = text.rfind(static_cast<char>(kNameSeparator));
  NameLine cut;
  if (separator == std::string_view::npos || !isEtAl(text.substr(separator + 1))) {
    cut.bytes.assign(line.view());
    return cut;
  }
  cut.etAl = true;
  cut.bytes.assign(line.view().substr(0, kFieldTextStart - 1 + separator));
  cut.bytes.push_back(line.view().back());
  return cut;
}

// " (Ed.)" and " (Eds.)" by the line's markers, as the classic suffix has
// them, without its period.
std::string editorWords(LineView line) {
  const EditorMarks marks = editorMarksOf(line);
  std::string words;
  if (marks.editor) words += " (Ed.)";
  if (marks.editors) words += " (Eds.)";
  return words;
}

// "Smith, J. A., & Brown, B." as the author list writes it; an edited
// book's "(Eds.)" after them; "et al." after the last name given.
std::string namesElement(const RecordBuffer& record) {
  const LineView line = fieldLine(record, "A", 'U');
  if (fieldText(line).empty()) return {};
  const NameLine names = withoutEtAl(line);
  NamesText text;
  writeAuthorNames(names.view(), text.writer(), names.etAl);
  if (names.etAl) text.writer().write(", et al.");
  return text.take() + editorWords(line);
}

// "(1999, August 2)", "(n.d.)", "(in press)".
std::string dateElement(const RecordBuffer& record) {
  return enclosed("(", Joined(", ").add("", field(record, 'Y', 'R')).add("", field(record, 'D', 'A')).text(),
                  ")");
}

// "2nd ed., Vol. 3, pp. 1-20", each where given.
std::string details(const RecordBuffer& record, bool withPages) {
  Joined parts(", ");
  parts.add("", field(record, 'E', 'T'), " ed.").add("Vol. ", field(record, 'V', '#'));
  if (withPages) {
    const std::string_view pages = field(record, 'P', 'G');
    parts.add(pages.find('-') == std::string_view::npos ? "p. " : "pp. ", pages);
  }
  return parts.text();
}

// The title, its details in parentheses and its bracket. Sets
// `publisherTaken` when the bracket holds the publisher.
std::string titleElement(const RecordBuffer& record, const ModernLayout& layout,
                         bool& publisherTaken) {
  Joined title(" ");
  title.add("", field(record, layout.title));
  if (layout.details) {
    title.add("", enclosed("(", details(record, layout.source == Source::container), ")"));
  }
  const std::string_view genre = field(record, 'G', 'N');
  const std::string_view publisher = field(record, 'P', 'R');
  if (layout.bracket == Bracket::genreAndPublisher && !genre.empty()) {
    publisherTaken = !publisher.empty();
    title.add("", enclosed("[", Joined(", ").add("", genre).add("", publisher).text(), "]"));
  } else if (layout.bracket != Bracket::none) {
    title.add("[", genre, "]");
  }
  return title.text();
}

// "In J. Smith, & K. Jones (Eds.), Collection (2nd ed., pp. 1-20)".
std::string collectionElement(const RecordBuffer& record) {
  const LineView editorsLine = fieldLine(record, "B", 'C');
  const std::string_view collection = field(record, 'B', 'T');
  if (fieldText(editorsLine).empty() && collection.empty()) return {};
  std::string text = "In";
  if (!fieldText(editorsLine).empty()) {
    const NameLine editors = withoutEtAl(editorsLine);
    NamesText names;
    writeEditorNames(editors.view(), names.writer(), editors.etAl);
    if (editors.etAl) names.writer().write(" et al.");
    text += names.take() + editorWords(editorsLine);
    if (!collection.empty()) text += ",";
  }
  // A meeting's place follows its name: "In Annual Meeting of the Folk
  // Music Society, Zürich".
  const std::string_view eventPlace = field(record, 'E', 'V');
  return Joined(" ")
      .add("", text)
      .add("", Joined(", ").add("", collection).add("", eventPlace).text())
      .add("", enclosed("(", details(record, true), ")"))
      .text();
}

// "Journal, 12(3), 226-240".
std::string journalElement(const RecordBuffer& record) {
  const std::string_view volume = field(record, 'V', '#');
  std::string volumeAndIssue(volume);
  const std::string_view issue = field(record, 'I', '#');
  if (!issue.empty()) volumeAndIssue.append("(").append(issue).append(")");
  return Joined(", ")
      .add("", field(record, 'J', 'R'))
      .add("", volumeAndIssue)
      .add("", field(record, 'P', 'G'))
      .text();
}

// "London: Academic Press", or the one of them given.
std::string imprintElement(const RecordBuffer& record, bool publisherTaken) {
  return Joined(": ")
      .add("", field(record, 'P', 'L'))
      .add("", publisherTaken ? std::string_view() : field(record, 'P', 'R'))
      .text();
}

// The DOI as its address; one written as an address already stays so.
std::string doiAddress(std::string_view doi) {
  if (doi.empty() || doi.starts_with("http")) return std::string(doi);
  return std::string(kDoiAddress) + std::string(doi);
}

void writeSources(const RecordBuffer& record, const ModernLayout& layout,
                  ModernEntryText& entry) {
  switch (layout.source) {
    case Source::collection: entry.sentence(collectionElement(record)); return;
    case Source::journal: entry.sentence(journalElement(record)); return;
    case Source::site: entry.sentence(field(record, 'J', 'R')); return;
    case Source::container:
      entry.sentence(field(record, 'B', 'T'));
      entry.sentence(field(record, 'J', 'R'));
      return;
    case Source::none: return;
  }
}

}  // namespace

void writeModernEntry(const RecordBuffer& record, EntryText& out) {
  const ModernLayout& layout = layoutOf(record);
  ModernEntryText entry;
  bool publisherTaken = false;
  const std::string names = namesElement(record);
  const std::string title = titleElement(record, layout, publisherTaken);
  // Without names the title takes their place, before the date.
  if (names.empty()) {
    entry.sentence(title);
    entry.sentence(dateElement(record));
  } else {
    entry.sentence(names);
    entry.sentence(dateElement(record));
    entry.sentence(title);
  }
  writeSources(record, layout, entry);
  entry.sentence(imprintElement(record, publisherTaken));
  entry.word(doiAddress(field(record, 'D', 'O')));
  entry.word(field(record, 'U', 'R'));
  entry.word(enclosed("<", std::string(field(record, 'B', 'D')), ">"));
  entry.word(enclosed("<", std::string(field(record, 'S', 'D')), ">"));
  entry.word(field(record, 'K', 'W'));
  out.write(entry.text());
}

}  // namespace bib::formatter
