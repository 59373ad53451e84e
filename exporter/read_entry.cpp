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
// line's third place ends one.
std::uint8_t tagTextsInside(std::string_view line) {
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
// texts the kind is decided from.
void findTags(std::span<const std::string_view> lines, std::uint64_t colonLines,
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

// The second pass: each line's field to its place in the entry, or to the
// notes. The kind, and where the authors go, come from the first pass.
class EntryReader {
 public:
  EntryReader(std::span<const std::string_view> lines, Entry& entry, const LineTags& found)
      : lines_(lines), entry_(entry), found_(found) {
    const int au = found_.firstLine[index(Tag::AU)];
    const bool firstAuthorsEdited =
        au >= 0 && hasEditorMarker(lines[static_cast<std::size_t>(au)]);
    entry.kind = kindOf(found_.kindTexts, firstAuthorsEdited);
    authors_ = entry.kind == Kind::editedBook || (entry.kind == Kind::other && firstAuthorsEdited)
                   ? &entry.editorLists
                   : &entry.authorLists;
  }

  void read() {
    for (std::size_t k = 0; k < lines_.size(); ++k) readLine(k);
  }

 private:
  static std::size_t index(Tag tag) { return static_cast<std::size_t>(tag); }

  void readLine(std::size_t number) {
    const std::string_view line = lines_[number];
    if (line.empty() || line.front() == kRecordEndMark) return;
    const Tag tag = number < found_.tags.size() ? found_.tags[number] : tagOf(line);
    // The modern reading's tags are no tags of a classic record.
    if (tag >= kFirstModernTag) {
      addNote(entry_, withoutEndMark(line));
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
      case Tag::KW: addKeywords(entry_, text); return;
      case Tag::BD:
      case Tag::SD:
      case Tag::SF:
      case Tag::AN: addNote(entry_, text); return;
      default: break;
    }
    const bool first = found_.firstLine[index(tag)] == static_cast<int>(number);
    if (first && hasPlaceFor(entry_.kind, tag, found_.firstLine[index(Tag::ST)] >= 0)) {
      place(tag, text);
    } else {
      addNote(entry_, withoutEndMark(line));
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

  std::span<const std::string_view> lines_;
  Entry& entry_;
  const LineTags& found_;
  // The AU: lines' names: the authors', or an edited book's editors'.
  std::vector<std::string_view>* authors_ = nullptr;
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

}  // namespace

bool holdsOnlyEmptyLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    if (!line.empty() && line.front() == kRecordEndMark) continue;
    if (line.find_first_not_of(" \t") != std::string_view::npos) return false;
  }
  return true;
}

// A record whose first line is TY: goes to the modern reading.
void readEntry(std::span<const std::string_view> lines, Entry& entry, std::uint64_t colonLines) {
  entry.clear();
  LineTags found;
  lines = prepareLines(lines, colonLines, entry, found);
  if (!lines.empty() && found.tags[0] == Tag::TY) {
    readModernEntry(lines, entry);
    return;
  }
  EntryReader(lines, entry, found).read();
}

}  // namespace bib::exporter
