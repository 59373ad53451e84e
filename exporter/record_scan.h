#pragma once
// A whole record found in the bytes at hand in one pass: its lines, the
// lines that hold a colon past their tag, and a copy of its bytes where the
// record is kept. The rule is the byte at a time of record_scan.cpp; where
// SSE2 is at hand, record_scan_blocks.cpp does the same 64 bytes a step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "exporter/line_ends.h"

namespace bib::exporter {

// The most lines a scanned record has: one bit of colonLines each.
inline constexpr std::size_t kMostScannedLines = 64;

struct ScannedRecord {
  // The record's lines without their CR LF, the record-end line the last,
  // as views into the copy.
  std::array<std::string_view, kMostScannedLines> line;
  std::size_t count = 0;
  // Bit k: line k holds a colon at another place than its third byte, so
  // a tag text may stand inside it.
  std::uint64_t colonLines = 0;

  std::span<const std::string_view> lines() const { return {line.data(), count}; }
};

// The room `to` must have for scanning `bytes`: the pass copies whole
// blocks, some bytes past the record's end with them.
inline constexpr std::size_t scanRoomFor(std::size_t bytes) { return bytes + 64; }

// The record at the front of `bytes`: lines ending in CR LF, the last of
// them a record-end line (first byte 0xAE), none longer than `longest` and
// none holding a CR before its CR LF, at most kMostScannedLines of them.
// Its bytes are copied to `to`, which has scanRoomFor(bytes.size()) bytes
// of room. Gives the bytes of the record, its last CR LF with them, or 0
// when the front of `bytes` is no such record; what `to` holds then is of
// no use.
std::size_t scanRecord(std::string_view bytes, std::size_t longest, char* to,
                       ScannedRecord& record);

// The same a byte at a time: the rule itself, which scanRecord() is where
// there is no SSE2.
std::size_t scanRecordByBytes(std::string_view bytes, std::size_t longest, char* to,
                              ScannedRecord& record);

// What both scans share.
namespace scan_detail {

// A tag's colon is its line's third byte.
inline constexpr std::size_t kTagColon = 2;

// Keeps the line from `lineStart` to the CR at `end`, or tells why the
// record is not taken: no LF after the CR, a line past `longest`, or one
// line more than a record may have.
inline bool addLine(std::string_view bytes, std::size_t lineStart, std::size_t end,
                    std::size_t longest, bool colon, const char* to, ScannedRecord& record) {
  if (end + 1 >= bytes.size() || bytes[end + 1] != '\n') return false;
  const std::size_t length = end - lineStart;
  if (length > longest || record.count == kMostScannedLines) return false;
  if (colon) record.colonLines |= std::uint64_t{1} << record.count;
  record.line[record.count++] = {to + lineStart, length};
  return true;
}

inline bool isRecordEnd(std::string_view bytes, std::size_t lineStart, std::size_t end) {
  return end > lineStart && bytes[lineStart] == kRecordEndMark;
}

}  // namespace scan_detail

}  // namespace bib::exporter
