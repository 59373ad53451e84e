#pragma once
// The record being formatted: its lines as read, the tags seen in them and
// the layouts chosen from those tags. One buffer serves every record of a
// run; gatherRecord resets it before each.

#include <array>
#include <cstdint>
#include <string>

#include "common/line_string.h"
#include "common/line_view.h"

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

// Room for a whole record of kept lines with their CR LF, and zero bytes
// after it, so that its lines can be read a block at a time past their end.
inline constexpr std::size_t kRecordTextPadding = 32;
inline constexpr std::size_t kRecordTextCapacity =
    kRecordLines * (LineView::kCapacity + 2) + kRecordTextPadding;

struct RecordBuffer {
  RecordBuffer() = default;
  // A copy holds its lines in its own copies, whatever the original's lines
  // pointed into.
  RecordBuffer(const RecordBuffer& other) { *this = other; }
  RecordBuffer& operator=(const RecordBuffer& other) {
    if (this == &other) return *this;
    lineCount = other.lineCount;
    linesTaken = other.linesTaken;
    flags = other.flags;
    layouts = other.layouts;
    tagLines = other.tagLines;
    lines = other.lines;
    joinedLines = other.joinedLines;
    special = other.special;
    for (std::size_t k = 0; k < kRecordLines; ++k) {
      if (!isJoined(k)) continue;
      joined[k] = other.joined[k];
      lines[k] = LineView(reinterpret_cast<const unsigned char*>(joined[k].data()),
                          other.lines[k].length());
    }
    copyOut(0);
    return *this;
  }

  // Copies lines `first` (0-based) to lineCount out of wherever they are,
  // the reader's buffer or the record's text, and points them at their
  // copies, so the record outlives that buffer. A joined line has its own.
  void copyOut(std::size_t first) {
    linesInText = false;
    for (std::size_t k = first; k < static_cast<std::size_t>(lineCount); ++k) {
      if (isJoined(k) || lines[k].view().data() == copies[k].view().data()) continue;
      copies[k].assign(lines[k].view());
      lines[k] = LineView(copies[k]);
    }
  }

  // Whether line k + 1 is a field line joined with its continuation lines.
  bool isJoined(std::size_t k) const { return ((joinedLines >> k) & 1U) != 0; }

  // Each line where it is held: in the reader's buffer while the record is
  // taken from there whole, otherwise in its copy below.
  std::array<LineView, kRecordLines> lines;
  std::array<LineString, kRecordLines> copies;
  // A record that lay whole in the reader's buffer is copied here in one
  // piece, its lines as they stood there, each followed by its CR LF and the
  // last by zero bytes. linesInText tells that the lines point here.
  std::array<unsigned char, kRecordTextCapacity> text;
  bool linesInText = false;
  // A field line and the "CT:" lines after it, joined: the field line,
  // without its last byte, the continuations' field texts, and that byte,
  // followed by zero bytes that may be read as a line of the text may.
  // Bit k of joinedLines tells that line k + 1 points into joined[k], whose
  // room stays from one record to the next.
  std::array<std::string, kRecordLines> joined;
  LineSet joinedLines = 0;
  // Some line begins with "CT:" or "TY:": the record may have continuation
  // lines to join, or be a record of the modern reading. Set where its tags
  // are noted.
  bool special = false;
  int lineCount = 0;
  // The lines of its file the record took: more than lineCount where the
  // buffer did not keep them all or continuation lines were joined.
  int linesTaken = 0;
  TagFlags flags;
  LayoutChoice layouts;
  // For each of kIndexedTags, the lines that begin with its two characters.
  std::array<LineSet, kIndexedTags.size()> tagLines{};

  // Line `number` of the record; outside 1..lineCount an empty line, so an
  // absent field reads as a field without characters.
  LineView line(int number) const {
    return (number >= 1 && number <= lineCount) ? lines[static_cast<std::size_t>(number - 1)]
                                                : LineView();
  }
};

}  // namespace bib::formatter
