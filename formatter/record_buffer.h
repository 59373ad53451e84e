#pragma once
// The record being formatted: its lines as read, the tags seen in them and
// the layouts chosen from those tags. One buffer serves every record of a
// run; gatherRecord clears it before each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/line_string.h"
#include "common/line_view.h"
#include "formatter/field_tags.h"

namespace bib::formatter {

// The first byte of a record-end line («PG» in code page 850).
inline constexpr unsigned char kRecordEndMark = 0xAE;

inline constexpr int kRecordLines = 20;

struct LayoutChoice {
  bool bookLayout = false;
  bool chapterLayout = false;
  bool articleLayout = false;
  bool otherLayout = false;
  friend bool operator==(const LayoutChoice&, const LayoutChoice&) = default;
};

// A set of line numbers of a record: bit n - 1 for line n.
using LineSet = std::uint32_t;
static_assert(kRecordLines <= 32, "one bit per line");

// Room for the kept lines of a record, each followed by its CR LF.
inline constexpr std::size_t kRecordTextCapacity = kRecordLines * (LineView::kCapacity + 2);
// Bytes after the text's room: the colon count of tags_at_line_starts.h
// sets some to zero and reads them, so that it counts whole blocks, and the
// entry's copy of a piece of the text (field_block_copy.h) reads a block
// past it.
inline constexpr std::size_t kRecordTextPadding = 32;

// The text's colons where they were not counted as it was copied.
inline constexpr int kColonsNotCounted = -1;

struct RecordBuffer {
  RecordBuffer() = default;
  // A copy shows its own text and joined lines.
  RecordBuffer(const RecordBuffer& other) { *this = other; }
  RecordBuffer& operator=(const RecordBuffer& other);

  // An empty record, before the first line of the next one is read. The
  // room of the joined lines stays for the next record.
  void clear() {
    lineCount = 0;
    linesTaken = 0;
    textSize = 0;
    textColons = kColonsNotCounted;
    joinedLines = 0;
    special = false;
    flags = {};
    layouts = {};
  }

  // Where line `number` of the record goes in the text: the line after the
  // last, or the last line once more, which the next line of a record
  // longer than the buffer reads over. Room for a line of 255 bytes and
  // its CR LF.
  unsigned char* roomFor(int number);
  // Makes the `length` bytes put at roomFor(number) that line.
  void setLine(int number, std::size_t length);
  // Makes `bytes`, at most 255 of them, line `number`.
  void putLine(int number, std::string_view bytes);

  // Copies the textSize bytes at `from`, lines 1 to lineCount each with its
  // CR LF, into the text, where the lines already show the places they get
  // there.
  void takeText(const unsigned char* from);

  // Moves the lines of the text together after some were joined, so that
  // the text again holds nothing but the record's other lines.
  void packText();

  // Whether line k + 1 is a field line joined with its continuation lines.
  bool isJoined(std::size_t k) const { return ((joinedLines >> k) & 1U) != 0; }

  // Line `number` of the record; outside 1..lineCount an empty line, so an
  // absent field reads as a field without characters.
  LineView line(int number) const {
    return (number >= 1 && number <= lineCount) ? lines[static_cast<std::size_t>(number - 1)]
                                                : LineView();
  }

  // Each line as the steps read it: in the text below, or its joined line.
  std::array<LineView, kRecordLines> lines;
  // The lines that are not joined, in their order, each followed by its
  // CR LF, as they stood in the file.
  std::array<unsigned char, kRecordTextCapacity + kRecordTextPadding> text;
  std::size_t textSize = 0;
  // The colons of the text, where they were counted as it was copied there
  // whole (lines_in_buffer.h); any other change of the text makes them
  // kColonsNotCounted.
  int textColons = kColonsNotCounted;
  // A line read on its way into the text, where the reader cannot show it
  // in its own buffer.
  LineString lineRead;
  // A field line and the "CT:" lines after it, joined: the field line,
  // without its last byte, the continuations' field texts, and that byte.
  // Bit k of joinedLines tells that line k + 1 shows joined[k], whose room
  // stays from one record to the next.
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
  // For each of kFieldTags, the lines that begin with its two characters.
  std::array<LineSet, kFieldTags.size()> tagLines{};
};

}  // namespace bib::formatter
