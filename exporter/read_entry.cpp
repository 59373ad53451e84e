#include "exporter/read_entry.h"

#include <array>
#include <cstdint>

#include "exporter/clean_up.h"
#include "exporter/record_kind.h"

namespace bib::exporter {
namespace {

constexpr char kFieldEndMark = '\xFA';
constexpr char kRecordEndMark = '\xAE';

enum class Tag : std::uint8_t { AU, BT, ST, BC, PL, PR, YR, JR, VN, IN, PG, BD, SD, SF, AN, KW, none };
constexpr std::size_t kTagCount = static_cast<std::size_t>(Tag::none);

struct TagName {
  std::string_view name;
  Tag tag;
};

// "AT:" is read wherever "BT:" is.
constexpr std::array<TagName, 17> kTagNames{{
    {"AU", Tag::AU}, {"BT", Tag::BT}, {"AT", Tag::BT}, {"ST", Tag::ST}, {"BC", Tag::BC},
    {"PL", Tag::PL}, {"PR", Tag::PR}, {"YR", Tag::YR}, {"JR", Tag::JR}, {"V#", Tag::VN},
    {"I#", Tag::IN}, {"PG", Tag::PG}, {"BD", Tag::BD}, {"SD", Tag::SD}, {"SF", Tag::SF},
    {"AN", Tag::AN}, {"KW", Tag::KW},
}};

Tag tagOf(std::string_view line) {
  if (line.size() < 3 || line[2] != ':') return Tag::none;
  // Two bytes compared in place: a call to compare each name costs more.
  for (const TagName& each : kTagNames) {
    if (line[0] == each.name[0] && line[1] == each.name[1]) return each.tag;
  }
  return Tag::none;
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
      if (tag != Tag::none && firstLine_[index(tag)] < 0) firstLine_[index(tag)] = static_cast<int>(k);
    }
    entry.kind = recordKind(lines);
    const int au = firstLine_[index(Tag::AU)];
    authorsAreEditors_ =
        entry.kind == Kind::editedBook ||
        (entry.kind == Kind::other && au >= 0 && hasEditorMarker(lines[static_cast<std::size_t>(au)]));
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
