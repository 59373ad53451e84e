#pragma once
// One record as every export format takes it: its kind, and each field's
// text in the place the formats have for it, cleaned of the punctuation the
// record converter leaves in fields. The texts are views into the record's
// lines, still in code page 850; the writers decode them. One Entry serves
// every record of an export: reading a record clears it and keeps the room
// its lists took.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bib::exporter {

// The formatter's layouts, with the edited book told apart from the book;
// then the kinds a record of the modern reading names in its TY: line and
// the classic records lack.
enum class Kind { book, editedBook, chapter, article, other, thesis, report, webpage };

// What the container is, by which each format names it.
enum class ContainerKind : std::uint8_t { collection, journal, site };

// The year as the formats want it: four digits, an optional letter after
// them ("1991b"), or any other text, kept whole.
struct Year {
  std::string_view digits;
  std::string_view suffix;
  std::string_view literal;
  bool empty() const { return digits.empty() && literal.empty(); }
  bool operator==(const Year&) const = default;
};

// What a record of the modern reading has beyond the classic fields; all
// empty for any other record.
struct ModernFields {
  std::string_view doi;
  std::string_view url;
  // Where a talk was given (EV:).
  std::string_view eventPlace;
  std::string_view edition;
  std::string_view genre;
  // The year of the original work ("1977" of "1977/1983", whose year is
  // 1983), and the month and day the DA: line reads as, 0 where it gives
  // none; `lastDay` ends a range of days ("March 3-5").
  std::string_view originalYear;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t lastDay = 0;
  // The name list ended in "et al.", which the lists no longer hold.
  bool authorsEtAl = false;
  bool editorsEtAl = false;
  bool operator==(const ModernFields&) const = default;
};

struct Entry {
  Kind kind = Kind::other;
  // ";"-separated name lists as the record holds them, editor markers and
  // all: the authors' AU: lines, and the editors' (an edited book's AU:
  // lines, every BC: line) in the order of the lines.
  std::vector<std::string_view> authorLists;
  std::vector<std::string_view> editorLists;
  // The first AU: line's names, authors or editors: the key is made of them.
  std::string_view keyNames;
  std::string_view title;
  // The work the entry is part of: a chapter's collection, an article's
  // journal (also the journal of a record of the other kind), a web page's
  // site.
  std::string_view container;
  ContainerKind containerKind = ContainerKind::collection;
  std::string_view volume;
  std::string_view issue;
  std::string_view pages;
  std::string_view publisher;
  std::string_view place;
  Year year;
  // Descriptions, the note and the too-long notice, then, where the
  // mapping has no place for a line, the whole line: all in record order.
  std::vector<std::string_view> notes;
  // The keyword fields without their brackets, each a ","-separated list.
  std::vector<std::string_view> keywordLists;
  // Read from a record whose first line is TY:.
  bool modern = false;
  ModernFields more;
  // The record's lines with their continuation lines joined, for a record
  // that has any: the texts above may be views into it.
  std::string joinedText;
  std::vector<std::string_view> joinedLines;

  // Field by field, the texts compared, not where they stand.
  bool operator==(const Entry&) const = default;

  void clear() {
    kind = Kind::other;
    authorLists.clear();
    editorLists.clear();
    keyNames = {};
    title = container = volume = issue = pages = publisher = place = {};
    containerKind = ContainerKind::collection;
    year = {};
    notes.clear();
    keywordLists.clear();
    // Most records are classic ones without continuation lines: they cost
    // the test alone.
    if (modern || !joinedLines.empty()) [[unlikely]] {
      modern = false;
      more = {};
      joinedText.clear();
      joinedLines.clear();
    }
  }
};

}  // namespace bib::exporter
