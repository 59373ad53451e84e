#include "exporter/read_entry.h"

#include <array>
#include <cstdint>

#include "exporter/clean_up.h"
#include "exporter/record_kind.h"

namespace bib::exporter {
namespace {

constexpr char kFieldEndMark = '\xFA';
constexpr char kRecordEndMark = '\xAE';

enum class Tag : std::uint8_t {
  AU, BT, ST, BC, PL, PR, YR, JR, VN, IN, PG, BD, SD, SF, AN, KW, none
};
constexpr std::size_t kTagCount = static_cast<std::size_t>(Tag::none);

struct TagName {
  char first = 0;
  char second = 0;
  Tag tag = Tag::none;
};

// "AT:" is read wherever "BT:" is.
constexpr std::array<TagName, 17> kTagNames{{
    {'A', 'U', Tag::AU}, {'B', 'T', Tag::BT}, {'A', 'T', Tag::BT}, {'S', 'T', Tag::ST},
    {'B', 'C', Tag::BC}, {'P', 'L', Tag::PL}, {'P', 'R', Tag::PR}, {'Y', 'R', Tag::YR},
    {'J', 'R', Tag::JR}, {'V', '#', Tag::VN}, {'I', '#', Tag::IN}, {'P', 'G', Tag::PG},
    {'B', 'D', Tag::BD}, {'S', 'D', Tag::SD}, {'S', 'F', Tag::SF}, {'A', 'N', Tag::AN},
    {'K', 'W', Tag::KW},
}};

// The tags by a hash of their two characters that no two of them share, so
// a line's tag is found with one look and no chain of tests to mispredict.
constexpr std::size_t tagSlot(char first, char second) {
  return (static_cast<unsigned char>(first) * 3u + static_cast<unsigned char>(second)) & 63u;
}
using TagTable = std::array<TagName, 64>;
constexpr TagTable kTagTable = [] {
  TagTable table{};
  for (const TagName& name : kTagNames) table[tagSlot(name.first, name.second)] = name;
  return table;
}();
static_assert([] {
  for (const TagName& name : kTagNames) {
    const TagName& held = kTagTable[tagSlot(name.first, name.second)];
    if (held.first != name.first || held.second != name.second) return false;
  }
  return true;
}());

Tag tagOf(std::string_view line) {
  if (line.size() < 3 || line[2] != ':') return Tag::none;
  const TagName& held = kTagTable[tagSlot(line[0], line[1])];
  return held.first == line[0] && held.second == line[1] ? held.tag : Tag::none;
}

std::string_view withoutEndMark(std::string_view line) {
  if (!line.empty() && line.back() == kFieldEndMark) line.remove_suffix(1);
  return line;
}

std::string_view fieldTextOf(std::string_view line) { return withoutEndMark(line.substr(3)); }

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

class EntryReader {
 public:
  EntryReader(std::span<const std::string_view> lines, Entry& entry)
      : lines_(lines), entry_(entry) {
    firstLine_.fill(-1);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const Tag tag = tagOf(lines[k]);
      if (tag != Tag::none && firstLine_[index(tag)] < 0) {
        firstLine_[index(tag)] = static_cast<int>(k);
      }
    }
    entry.kind = recordKind(lines);
    const int au = firstLine_[index(Tag::AU)];
    authorsAreEditors_ =
        entry.kind == Kind::editedBook || (entry.kind == Kind::other && au >= 0 &&
                                           hasEditorMarker(lines[static_cast<std::size_t>(au)]));
  }

  void read() {
    for (std::size_t k = 0; k < lines_.size(); ++k) readLine(k);
  }

 private:
  static std::size_t index(Tag tag) { return static_cast<std::size_t>(tag); }

  void readLine(std::size_t number) {
    const std::string_view line = lines_[number];
    if (line.empty() || line.front() == kRecordEndMark) return;
    const Tag tag = tagOf(line);
    if (tag == Tag::none) {
      addNote(withoutEndMark(line));
      return;
    }
    const std::string_view text = trimmed(fieldTextOf(line));
    if (text.empty()) return;
    switch (tag) {
      case Tag::AU:
        if (entry_.keyNames.empty()) entry_.keyNames = text;
        (authorsAreEditors_ ? entry_.editorLists : entry_.authorLists).push_back(text);
        return;
      case Tag::BC: entry_.editorLists.push_back(text); return;
      case Tag::KW: addKeywords(text); return;
      case Tag::BD:
      case Tag::SD:
      case Tag::SF:
      case Tag::AN: addNote(text); return;
      default: break;
    }
    const bool first = firstLine_[index(tag)] == static_cast<int>(number);
    if (first && hasPlaceFor(entry_.kind, tag, firstLine_[index(Tag::ST)] >= 0)) {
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
        entry_.containerIsJournal = true;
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

  void addNote(std::string_view text) {
    text = trimmed(text);
    if (!text.empty()) entry_.notes.push_back(text);
  }
  void addKeywords(std::string_view text) {
    text = keywordList(text);
    if (!text.empty()) entry_.keywordLists.push_back(text);
  }

  std::span<const std::string_view> lines_;
  Entry& entry_;
  std::array<int, kTagCount> firstLine_{};
  bool authorsAreEditors_ = false;
};

}  // namespace

void readEntry(std::span<const std::string_view> lines, Entry& entry) {
  entry.clear();
  EntryReader(lines, entry).read();
}

}  // namespace bib::exporter
