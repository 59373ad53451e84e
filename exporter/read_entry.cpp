#include "exporter/read_entry.h"

#include <array>
#include <cstdint>
#include <vector>

#include "exporter/clean_up.h"
#include "exporter/continuation_lines.h"
#include "exporter/field_tags.h"
#include "exporter/modern_entry.h"
#include "exporter/record_kind.h"

namespace bib::exporter {
namespace {

// The tag texts inside a line that may hold some: every colon past the
// line's third place ends one. Out of the pass over the lines, which meets
// such a line seldom.
[[gnu::noinline]] std::uint8_t tagTextsInside(std::string_view line) {
  std::uint8_t texts = 0;
  for (std::size_t colon = line.find(':', 3); colon != std::string_view::npos;
       colon = line.find(':', colon + 1)) {
    texts |= tagTextOf(line[colon - 2], line[colon - 1]).kindText;
  }
  return texts;
}

// The kind's tag texts of a line whose tag text at its start, if any, is
// `atStart`, and those inside it where it may hold some. "BC:" counts only
// in a line with an editor marker.
std::uint8_t kindTextsOf(std::string_view line, const TagName& atStart, bool colonPastTag) {
  std::uint8_t texts = atStart.kindText;
  if (colonPastTag) [[unlikely]] texts |= tagTextsInside(line);
  if ((texts & kBC) != 0 && !hasEditorMarker(line)) texts &= ~kBC;
  return texts;
}

// What the first pass finds of the lines' tags.
struct LineTags {
  // The tags of the first lines.
  std::array<Tag, 32> tags;
  // The first line of each tag, -1 for a tag not seen.
  std::array<int, kTagCount> firstLine;
  // The kind's tag texts of all the lines.
  unsigned kindTexts = 0;
};

// One pass finds each line's tag, the first line of each tag and the tag
// texts the kind is decided from. A function of its own: inlined into the
// entry's reading, its loop ran short of registers.
[[gnu::noinline]] void findTags(std::span<const std::string_view> lines, std::uint64_t colonLines,
                                LineTags& found) {
  found.firstLine.fill(-1);
  unsigned texts = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    const TagName& held = line.size() >= 3 && line[2] == ':' ? tagTextOf(line[0], line[1]) : kNoTag;
    if (k < found.tags.size()) found.tags[k] = held.tag;
    if (held.tag != Tag::none && found.firstLine[static_cast<std::size_t>(held.tag)] < 0) {
      found.firstLine[static_cast<std::size_t>(held.tag)] = static_cast<int>(k);
    }
    const bool colonPastTag = k >= 64 || ((colonLines >> k) & 1u) != 0;
    texts |= kindTextsOf(line, held, colonPastTag);
  }
  found.kindTexts = texts;
}

// The kind from the tag texts of all the lines, as recordKind() decides it.
Kind kindOf(unsigned texts, bool firstAuthorsEdited) {
  const auto has = [&](unsigned bits) { return (texts & bits) == bits; };
  if (has(kAU | kYR | kBT | kPL | kPR) && (texts & kBC) == 0) {
    return firstAuthorsEdited ? Kind::editedBook : Kind::book;
  }
  if (has(kBT | kBC | kST)) return Kind::chapter;
  if (has(kJR | kST)) return Kind::article;
  return Kind::other;
}

// Whether the entry of this kind has a place for the first field of `tag`.
// The titles and the journal compete for the title and the container.
bool hasPlaceFor(Kind kind, Tag tag, bool hasTitleLine) {
  switch (tag) {
    case Tag::BT: return kind != Kind::article && (kind != Kind::other || !hasTitleLine);
    case Tag::ST: return kind != Kind::book && kind != Kind::editedBook;
    case Tag::JR: return kind == Kind::article || kind == Kind::other;
    default: return true;
  }
}

// What both readings of a record share: the pass over the lines' tags,
// the kind it decides and where the authors go, and the notes and
// keywords every line may add to. `Reader` reads each line.
template <typename Reader>
class LinesReading {
 public:
  void read() {
    for (std::size_t k = 0; k < lines_.size(); ++k) static_cast<Reader*>(this)->readLine(k);
  }

 protected:
  LinesReading(std::span<const std::string_view> lines, Entry& entry, const LineTags& found)
      : lines_(lines), entry_(entry), found_(found) {
    const int au = found_.firstLine[index(Tag::AU)];
    const bool firstAuthorsEdited =
        au >= 0 && hasEditorMarker(lines[static_cast<std::size_t>(au)]);
    entry.kind = kindOf(found_.kindTexts, firstAuthorsEdited);
    authors_ = entry.kind == Kind::editedBook || (entry.kind == Kind::other && firstAuthorsEdited)
                   ? &entry.editorLists
                   : &entry.authorLists;
  }

  static std::size_t index(Tag tag) { return static_cast<std::size_t>(tag); }

  void addNote(std::string_view text) { exporter::addNote(entry_, text); }
  void addKeywords(std::string_view text) { exporter::addKeywords(entry_, text); }

  std::span<const std::string_view> lines_;
  Entry& entry_;
  const LineTags& found_;
  // The AU: lines' names: the authors', or an edited book's editors'.
  std::vector<std::string_view>* authors_ = nullptr;
};

// The plain second pass: the tag's place found by three switches a line.
class EntryReader final : public LinesReading<EntryReader> {
 public:
  EntryReader(std::span<const std::string_view> lines, Entry& entry, const LineTags& found)
      : LinesReading(lines, entry, found) {}

 private:
  friend LinesReading;

  void readLine(std::size_t number) {
    const std::string_view line = lines_[number];
    if (line.empty() || line.front() == kRecordEndMark) return;
    const Tag tag = number < found_.tags.size() ? found_.tags[number] : tagOf(line);
    // The modern reading's tags are no tags of a classic record.
    if (tag >= kFirstModernTag) {
      addNote(withoutEndMark(line));
      return;
    }
    const std::string_view text = trimmed(fieldTextOf(line));
    if (text.empty()) return;
    switch (tag) {
      case Tag::AU:
        if (entry_.keyNames.empty()) entry_.keyNames = text;
        authors_->push_back(text);
        return;
      case Tag::BC: entry_.editorLists.push_back(text); return;
      case Tag::KW: addKeywords(text); return;
      case Tag::BD:
      case Tag::SD:
      case Tag::SF:
      case Tag::AN: addNote(text); return;
      default: break;
    }
    const bool first = found_.firstLine[index(tag)] == static_cast<int>(number);
    if (first && hasPlaceFor(entry_.kind, tag, found_.firstLine[index(Tag::ST)] >= 0)) {
      place(tag, text);
    } else {
      addNote(withoutEndMark(line));
    }
  }

  void place(Tag tag, std::string_view text) {
    switch (tag) {
      case Tag::BT:
        if (entry_.kind == Kind::chapter) {
          entry_.container = collectionTitle(text);
        } else {
          entry_.title = text;
        }
        return;
      case Tag::ST: entry_.title = text; return;
      case Tag::JR:
        entry_.container = journalName(text);
        entry_.containerKind = ContainerKind::journal;
        return;
      case Tag::PL: entry_.place = text; return;
      case Tag::PR: entry_.publisher = text; return;
      case Tag::YR: entry_.year = parseYear(text); return;
      case Tag::VN: entry_.volume = text; return;
      case Tag::IN: entry_.issue = text; return;
      case Tag::PG: entry_.pages = text; return;
      default: return;
    }
  }
};

// The second pass with one switch a line: the place of each tag and
// whether its first field has one, decided in the same look, and the field
// text cut from the line with no bounds to check again, the tag being known.
class PlacingReader final : public LinesReading<PlacingReader> {
 public:
  PlacingReader(std::span<const std::string_view> lines, Entry& entry, const LineTags& found)
      : LinesReading(lines, entry, found) {}

 private:
  friend LinesReading;

  void readLine(std::size_t number) {
    const std::string_view line = lines_[number];
    if (line.empty() || line.front() == kRecordEndMark) return;
    const Tag tag = number < found_.tags.size() ? found_.tags[number] : tagOf(line);
    // The modern reading's tags are no tags of a classic record.
    if (tag >= kFirstModernTag) {
      addNote(withoutEndMark(line));
      return;
    }
    // A known tag stands with its colon in the line's first three places.
    std::size_t size = line.size() - 3;
    if (size > 0 && line[line.size() - 1] == kFieldEndMark) --size;
    const std::string_view text = trimmed({line.data() + 3, size});
    if (text.empty()) return;
    const bool first = found_.firstLine[index(tag)] == static_cast<int>(number);
    const Kind kind = entry_.kind;
    switch (tag) {
      case Tag::AU:
        if (entry_.keyNames.empty()) entry_.keyNames = text;
        authors_->push_back(text);
        return;
      case Tag::BC: entry_.editorLists.push_back(text); return;
      case Tag::KW: addKeywords(text); return;
      case Tag::BD:
      case Tag::SD:
      case Tag::SF:
      case Tag::AN: addNote(text); return;
      case Tag::BT:
        if (!first || kind == Kind::article ||
            (kind == Kind::other && found_.firstLine[index(Tag::ST)] >= 0)) {
          break;
        }
        if (kind == Kind::chapter) {
          entry_.container = collectionTitle(text);
        } else {
          entry_.title = text;
        }
        return;
      case Tag::ST:
        if (!first || kind == Kind::book || kind == Kind::editedBook) break;
        entry_.title = text;
        return;
      case Tag::JR:
        if (!first || (kind != Kind::article && kind != Kind::other)) break;
        entry_.container = journalName(text);
        entry_.containerKind = ContainerKind::journal;
        return;
      case Tag::PL: if (first) { entry_.place = text; return; } break;
      case Tag::PR: if (first) { entry_.publisher = text; return; } break;
      case Tag::YR: if (first) { entry_.year = parseYear(text); return; } break;
      case Tag::VN: if (first) { entry_.volume = text; return; } break;
      case Tag::IN: if (first) { entry_.issue = text; return; } break;
      case Tag::PG: if (first) { entry_.pages = text; return; } break;
      default: return;
    }
    addNote(withoutEndMark(line));
  }
};

// The record's lines as the readings take them, their continuation lines
// joined where there are any, and what the pass over their tags found.
std::span<const std::string_view> prepareLines(std::span<const std::string_view> lines,
                                               std::uint64_t colonLines, Entry& entry,
                                               LineTags& found) {
  findTags(lines, colonLines, found);
  if (found.firstLine[static_cast<std::size_t>(Tag::CT)] < 0) return lines;
  joinContinuationLines(lines, entry.joinedText, entry.joinedLines);
  findTags(entry.joinedLines, kEveryLine, found);
  return entry.joinedLines;
}

// A record whose first line is TY: goes to the modern reading, any other to
// `Reader`.
template <typename Reader>
void readWith(std::span<const std::string_view> lines, Entry& entry, std::uint64_t colonLines) {
  entry.clear();
  LineTags found;
  lines = prepareLines(lines, colonLines, entry, found);
  if (!lines.empty() && found.tags[0] == Tag::TY) {
    readModernEntry(lines, entry);
    return;
  }
  Reader(lines, entry, found).read();
}

}  // namespace

bool holdsOnlyEmptyLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    if (!line.empty() && line.front() == kRecordEndMark) continue;
    if (line.find_first_not_of(" \t") != std::string_view::npos) return false;
  }
  return true;
}

void readEntry(std::span<const std::string_view> lines, Entry& entry, std::uint64_t colonLines) {
  readWith<PlacingReader>(lines, entry, colonLines);
}

void readEntryByTags(std::span<const std::string_view> lines, Entry& entry,
                     std::uint64_t colonLines) {
  readWith<EntryReader>(lines, entry, colonLines);
}

}  // namespace bib::exporter
