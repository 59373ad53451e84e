/*
 * Turns the lines of one tagged record into the places of an Entry. Each line goes either to a
 * handler that accepts repeats (names, keywords, notes) or to a place that takes one value, and
 * what finds no place falls through to the notes. The kind read from the first line decides where
 * the titles go, so it has to be known before the other lines are read. A last step after all
 * lines settles what depends on more than one of them, the date and its year.
 */
#include "exporter/modern_entry.h"

#include <array>
#include <optional>
#include <bitset>

#include "exporter/clean_up.h"
#include "exporter/date_parts.h"
#include "exporter/field_tags.h"
#include "exporter/record_kind.h"

namespace bib::exporter {
namespace {

struct KindWord {
  std::string_view word;
  Kind kind;
};
// No word gives an edited book: that kind is reached from "book" when the first AU: list carries
// an editor marker.
constexpr std::array<KindWord, 7> kKindWords{{
    {"book", Kind::book},
    {"chapter", Kind::chapter},
    {"article", Kind::article},
    {"thesis", Kind::thesis},
    {"report", Kind::report},
    {"webpage", Kind::webpage},
    {"other", Kind::other},
}};

// Where a kind has the texts of ST:, BT: and JR:.
enum class Place : std::uint8_t { title, container, note };
struct TitlePlaces {
  Kind kind;
  Place st;
  Place bt;
  Place jr;
};
// A book, thesis or report is titled by BT:, the rest by ST:; a chapter's
// BT: is its collection, an article's JR: its journal, a web page's its
// site. A record the rules could not read may have either container.
constexpr std::array<TitlePlaces, 8> kTitlePlaces{{
    {Kind::book, Place::note, Place::title, Place::note},
    {Kind::editedBook, Place::note, Place::title, Place::note},
    {Kind::chapter, Place::title, Place::container, Place::note},
    {Kind::article, Place::title, Place::note, Place::container},
    {Kind::thesis, Place::note, Place::title, Place::note},
    {Kind::report, Place::note, Place::title, Place::note},
    {Kind::webpage, Place::title, Place::note, Place::container},
    {Kind::other, Place::title, Place::container, Place::container},
}};

const KindWord* kindWordOf(std::string_view word) {
  for (const KindWord& kind : kKindWords) {
    if (kind.word == word) return &kind;
  }
  return nullptr;
}

// The row of a kind; one without a row gets the last, so the row of Kind::other must stay at the
// end of the table.
const TitlePlaces& placesOf(Kind kind) {
  for (const TitlePlaces& places : kTitlePlaces) {
    if (places.kind == kind) return places;
  }
  return kTitlePlaces.back();
}

// Folds ASCII capitals of `text` alone, so `lower` must be given in lower case already.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[k]) return false;
  }
  return true;
}

class ModernReader {
 public:
  explicit ModernReader(Entry& entry) : entry_(entry) { entry.modern = true; }

  void read(std::span<const std::string_view> lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) readLine(lines[k], k == 0);
    finish();
  }

 private:
  void readLine(std::string_view line, bool first) {
    // The test for an empty line comes first because front() needs at least one character.
    if (line.empty() || line.front() == kRecordEndMark) return;
    const Tag tag = tagOf(line);
    if (tag == Tag::none || tag == Tag::CT) {
      addNote(withoutEndMark(line));
      return;
    }
    const std::string_view text = trimmed(fieldTextOf(line));
    if (text.empty()) return;
    // These fields may occur repeatedly, so they are handled before the check for repeats and
    // never marked as seen.
    switch (tag) {
      case Tag::AU: addNames(text, true); return;
      case Tag::BC: addNames(text, false); return;
      case Tag::KW: addKeywords(text); return;
      case Tag::BD:
      case Tag::SD:
      case Tag::SF:
      case Tag::AN: addNote(text); return;
      default: break;
    }
    const auto bit = static_cast<std::size_t>(tag);
    // place() must stay the last test, since it writes to the entry: a repeated field or a late
    // TY: is turned away before it can overwrite anything.
    if (seen_[bit] || (tag == Tag::TY && !first) || !place(tag, text)) {
      addNote(withoutEndMark(line));
      return;
    }
    // Set after success alone: an ST: that a book sends to the notes does not count as seen.
    seen_[bit] = true;
  }

  // The field in its place; false where the kind has none for it.
  bool place(Tag tag, std::string_view text) {
    const TitlePlaces& places = placesOf(entry_.kind);
    switch (tag) {
      case Tag::TY: return readKind(text);
      case Tag::ST: return placeTitle(places.st, text, ContainerKind::collection);
      case Tag::BT: return placeTitle(places.bt, text, ContainerKind::collection);
      case Tag::JR:
        return placeTitle(places.jr, text,
                          entry_.kind == Kind::webpage ? ContainerKind::site : ContainerKind::journal);
      case Tag::PL: entry_.place = text; return true;
      case Tag::PR: entry_.publisher = text; return true;
      case Tag::YR: entry_.year = parseModernYear(text, entry_.more.originalYear); return true;
      // True even for a text that reads as no month: readDate() has then put it in the notes
      // itself, and false would add it a second time.
      case Tag::DA: readDate(text); return true;
      case Tag::VN: entry_.volume = text; return true;
      case Tag::IN: entry_.issue = text; return true;
      case Tag::PG: entry_.pages = text; return true;
      case Tag::ET: entry_.more.edition = text; return true;
      case Tag::GN: entry_.more.genre = text; return true;
      case Tag::DO: entry_.more.doi = text; return true;
      case Tag::UR: entry_.more.url = text; return true;
      case Tag::EV: entry_.more.eventPlace = text; return true;
      default: return false;
    }
  }

  // An unknown word leaves the kind as it was, and the false sends the whole line to the notes.
  bool readKind(std::string_view word) {
    const KindWord* kind = kindWordOf(word);
    if (kind != nullptr) entry_.kind = kind->kind;
    return kind != nullptr;
  }

  // The first text to arrive wins. For Kind::other both BT: and JR: aim at the container, so with
  // both present the later one is refused and becomes a note.
  bool placeTitle(Place place, std::string_view text, ContainerKind container) {
    if (place == Place::title && entry_.title.empty()) {
      entry_.title = text;
      return true;
    }
    if (place == Place::container && entry_.container.empty()) {
      entry_.container = text;
      entry_.containerKind = container;
      return true;
    }
    return false;
  }

  // A date that reads as no month ("Spring") is kept in the notes.
  void readDate(std::string_view text) {
    MonthDay date;
    if (!readMonthDay(text, date)) {
      addNote(text);
      return;
    }
    entry_.more.month = date.month;
    entry_.more.day = date.day;
    entry_.more.lastDay = date.lastDay;
    dateText_ = text;
  }

  // The first AU: list names the key, and where it carries an editor
  // marker the AU: lists name editors: those of an edited book, as in the
  // classic records.
  void addNames(std::string_view list, bool authors) {
    if (authors && authorsAreEditors_ < 0) {
      // Decided before cutEtAl() shortens the list: in "Smith, J.;et al.<eds>" the marker stands
      // after the part that is cut and would be lost.
      authorsAreEditors_ = hasEditorMarker(list) ? 1 : 0;
      // The kind may change here after titles were placed, which does no harm as both kinds of
      // book have the same row in kTitlePlaces.
      if (authorsAreEditors_ == 1 && entry_.kind == Kind::book) entry_.kind = Kind::editedBook;
    }
    const bool etAl = cutEtAl(list);
    // Taken after the cut, so the key's names hold no "et al.", and taken from AU: even where that
    // list names editors.
    if (authors && entry_.keyNames.empty()) entry_.keyNames = list;
    if (authors && authorsAreEditors_ == 0) {
      entry_.authorLists.push_back(list);
      // Or-ed in, so a later list without "et al." does not clear the flag an earlier one set.
      entry_.more.authorsEtAl |= etAl;
    } else {
      entry_.editorLists.push_back(list);
      entry_.more.editorsEtAl |= etAl;
    }
  }

  void addNote(std::string_view text) { exporter::addNote(entry_, text); }
  void addKeywords(std::string_view text) { exporter::addKeywords(entry_, text); }

  // A month with no year to go with is no date the formats hold: its text
  // goes to the notes.
  void finish() {
    ModernFields& more = entry_.more;
    if (more.month != 0 && entry_.year.digits.empty()) {
      more.month = more.day = more.lastDay = 0;
      addNote(dateText_);
    }
  }

  Entry& entry_;
  // -1 until the first AU: line.
  int authorsAreEditors_ = -1;
  // Indexed by the tag's number, one bit for each field that was given its place.
  std::bitset<kTagCount> seen_;
  // The DA: text behind the month now in the entry, a view into the caller's lines, kept so that
  // finish() can still move it to the notes.
  std::string_view dateText_;
};

}  // namespace

// Looks at what follows the last ";" up to any "<". For "Smith, J.;et al.<eds>" the separator is
// at 9, the rest reads "et al." and the list becomes its first 9 characters. On false the list is
// left untouched, as for "et al." alone or ";et al.", where no name would remain.
bool cutEtAl(std::string_view& list) {
  const std::size_t separator = list.rfind(';');
  if (separator == std::string_view::npos) return false;
  std::string_view last = list.substr(separator + 1);
  last = trimmed(last.substr(0, last.find('<')));
  if (!equalsIgnoringCase(last, "et al.") && !equalsIgnoringCase(last, "et al")) return false;
  const std::string_view names = trimmed(list.substr(0, separator));
  if (names.empty()) return false;
  list = names;
  return true;
}

void readModernEntry(std::span<const std::string_view> lines, Entry& entry) {
  ModernReader(entry).read(lines);
}

std::optional<Kind> kindOfWord(std::string_view word) {
  const KindWord* kind = kindWordOf(word);
  if (kind == nullptr) return std::nullopt;
  return kind->kind;
}

}  // namespace bib::exporter
