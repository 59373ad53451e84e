#pragma once
// The record being formatted: its lines as read, the tags seen in them and
// the layouts chosen from those tags. One buffer serves every record of a
// run; gatherRecord resets it before each.

#include <array>
#include <cstdint>

#include "common/line_string.h"

namespace bib::formatter {

// The first byte of a record-end line («PG» in code page 850).
inline constexpr unsigned char kRecordEndMark = 0xAE;

inline constexpr int kRecordLines = 20;

// Which field tags occur somewhere in the record's lines.
struct TagFlags {
  bool hasAU = false;
  bool hasBT = false;
  bool hasST = false;
  bool hasBD = false;
  bool hasSD = false;
  bool hasBCEd = false;
  bool hasPL = false;
  bool hasPR = false;
  bool hasYR = false;
  bool hasJR = false;
  bool hasIssue = false;
  bool hasPG = false;
  bool hasSF = false;
  friend bool operator==(const TagFlags&, const TagFlags&) = default;
};

struct LayoutChoice {
  bool bookLayout = false;
  bool chapterLayout = false;
  bool articleLayout = false;
  bool otherLayout = false;
  friend bool operator==(const LayoutChoice&, const LayoutChoice&) = default;
};

// The first two characters of the field lines that the layouts look for.
struct TagLetters {
  unsigned char first;
  unsigned char second;
};
inline constexpr std::array<TagLetters, 16> kIndexedTags{{
    {'A', 'U'}, {'B', 'T'}, {'A', 'T'}, {'S', 'T'}, {'B', 'D'}, {'A', 'D'}, {'S', 'D'}, {'P', 'L'},
    {'P', 'R'}, {'Y', 'R'}, {'J', 'R'}, {'V', '#'}, {'I', '#'}, {'P', 'G'}, {'B', 'C'}, {'S', 'F'},
}};

// A set of line numbers of a record: bit n - 1 for line n.
using LineSet = std::uint32_t;
static_assert(kRecordLines <= 32, "one bit per line");

struct RecordBuffer {
  std::array<LineString, kRecordLines> lines;
  int lineCount = 0;
  TagFlags flags;
  LayoutChoice layouts;
  // For each of kIndexedTags, the lines that begin with its two characters.
  std::array<LineSet, kIndexedTags.size()> tagLines{};

  // Line `number` of the record; outside 1..lineCount an empty line, so an
  // absent field reads as a field without characters.
  const LineString& line(int number) const {
    static const LineString kNoLine;
    return (number >= 1 && number <= lineCount) ? lines[static_cast<std::size_t>(number - 1)]
                                                : kNoLine;
  }
};

}  // namespace bib::formatter
