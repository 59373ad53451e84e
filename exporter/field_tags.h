#pragma once
// The field tags a record's lines begin with, told by one look at a table:
// the tags the classic records hold, and after them the tags of a record
// of the modern reading (its TY: line first) and the continuation line.

#include <array>
#include <cstdint>
#include <string_view>

#include "exporter/line_ends.h"

namespace bib::exporter {

// The modern reading's tags and the continuation line stand after the
// classic ones and just before `none`: a classic reading takes all of them
// for no known tag with the one test it makes for `none`.
enum class Tag : std::uint8_t {
  AU, BT, ST, BC, PL, PR, YR, JR, VN, IN, PG, BD, SD, SF, AN, KW,
  TY, CT, DO, UR, ET, DA, GN, EV, none
};
inline constexpr std::size_t kTagCount = static_cast<std::size_t>(Tag::none);
inline constexpr Tag kFirstModernTag = Tag::TY;

// The tag texts the kind is decided from, wherever they stand in a line,
// a bit each; "BC:" counts in a line that holds "<ed".
enum KindText : std::uint8_t {
  kAU = 1, kBT = 2, kST = 4, kPL = 8, kPR = 16, kYR = 32, kJR = 64, kBC = 128
};

struct TagName {
  char first = 0;
  char second = 0;
  Tag tag = Tag::none;
  std::uint8_t kindText = 0;
};

// "AT:" is read wherever "BT:" is.
inline constexpr std::array<TagName, 25> kTagNames{{
    {'A', 'U', Tag::AU, kAU}, {'B', 'T', Tag::BT, kBT}, {'A', 'T', Tag::BT, kBT},
    {'S', 'T', Tag::ST, kST}, {'B', 'C', Tag::BC, kBC}, {'P', 'L', Tag::PL, kPL},
    {'P', 'R', Tag::PR, kPR}, {'Y', 'R', Tag::YR, kYR}, {'J', 'R', Tag::JR, kJR},
    {'V', '#', Tag::VN}, {'I', '#', Tag::IN}, {'P', 'G', Tag::PG}, {'B', 'D', Tag::BD},
    {'S', 'D', Tag::SD}, {'S', 'F', Tag::SF}, {'A', 'N', Tag::AN}, {'K', 'W', Tag::KW},
    {'T', 'Y', Tag::TY}, {'C', 'T', Tag::CT}, {'D', 'O', Tag::DO}, {'U', 'R', Tag::UR},
    {'E', 'T', Tag::ET}, {'D', 'A', Tag::DA}, {'G', 'N', Tag::GN}, {'E', 'V', Tag::EV},
}};

// The tags by a hash of their two characters that no two of them share, so
// a line's tag is found with one look and no chain of tests to mispredict.
constexpr std::size_t tagSlot(char first, char second) {
  return (static_cast<unsigned char>(first) * 34u + static_cast<unsigned char>(second)) & 63u;
}
using TagTable = std::array<TagName, 64>;
inline constexpr TagTable kTagTable = [] {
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

inline constexpr TagName kNoTag{};

// The tag text of the two bytes before a colon, or kNoTag.
inline const TagName& tagTextOf(char first, char second) {
  const TagName& held = kTagTable[tagSlot(first, second)];
  return held.first == first && held.second == second ? held : kNoTag;
}

inline constexpr char kFieldEndMark = '\xFA';

// The line without its field end mark, where it ends in one.
inline std::string_view withoutEndMark(std::string_view line) {
  if (!line.empty() && line.back() == kFieldEndMark) line.remove_suffix(1);
  return line;
}

// The text of a line of a known tag: what follows the tag and its colon,
// without the field end mark.
inline std::string_view fieldTextOf(std::string_view line) {
  return withoutEndMark(line.substr(3));
}

// The tag a line begins with, its colon the line's third byte.
inline Tag tagOf(std::string_view line) {
  if (line.size() < 3 || line[2] != ':') return Tag::none;
  return tagTextOf(line[0], line[1]).tag;
}

}  // namespace bib::exporter
