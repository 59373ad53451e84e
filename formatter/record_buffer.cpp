/*
 * Keeps a record's lines packed in one text buffer, with views in `lines` pointing into it or into
 * joined strings. A line is added by roomFor, then filling the bytes, then setLine. Whatever moves
 * or replaces the text must also repoint the views and drop the colon count.
 */
#include "formatter/record_buffer.h"

#include <cstring>

namespace bib::formatter {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The bytes of a line of the text with the CR LF after it.
std::size_t sizeInText(LineView line) { return static_cast<std::size_t>(line.length()) + 2; }

const unsigned char* bytesOf(LineView line) {
  return reinterpret_cast<const unsigned char*>(line.view().data());
}

}  // namespace

RecordBuffer& RecordBuffer::operator=(const RecordBuffer& other) {
  if (this == &other) return *this;
  std::memcpy(text.data(), other.text.data(), other.textSize);
  textSize = other.textSize;
  textColons = other.textColons;
  joined = other.joined;
  joinedLines = other.joinedLines;
  special = other.special;
  lineCount = other.lineCount;
  linesTaken = other.linesTaken;
  flags = other.flags;
  layouts = other.layouts;
  tagLines = other.tagLines;
  for (std::size_t k = 0; k < static_cast<std::size_t>(lineCount); ++k) {
    const LineView line = other.lines[k];
    const unsigned char* bytes = isJoined(k)
                                     ? reinterpret_cast<const unsigned char*>(joined[k].data())
                                     : text.data() + (bytesOf(line) - other.text.data());
    lines[k] = LineView(bytes, line.length());
  }
  return *this;
}

unsigned char* RecordBuffer::roomFor(int number) {
  if (number <= lineCount) {
    // Only the last line can be taken back, since just its own size is subtracted: 30 bytes free
    // 32 with the CR LF.
    textSize -= sizeInText(lines[static_cast<std::size_t>(number - 1)]);
    lineCount = number - 1;
  }
  return text.data() + textSize;
}

void RecordBuffer::setLine(int number, std::size_t length) {
  unsigned char* at = text.data() + textSize;
  std::memcpy(at + length, kCrLf.data(), kCrLf.size());
  lines[static_cast<std::size_t>(number - 1)] = LineView(at, static_cast<int>(length));
  textSize += length + kCrLf.size();
  textColons = kColonsNotCounted;
  lineCount = number;
}

void RecordBuffer::putLine(int number, std::string_view bytes) {
  unsigned char* at = roomFor(number);
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  setLine(number, bytes.size());
}

void RecordBuffer::takeText(const unsigned char* from) {
  // textSize must already be set, as it gives the number of bytes copied.
  std::memcpy(text.data(), from, textSize);
  textColons = kColonsNotCounted;
}

void RecordBuffer::packText() {
  std::size_t size = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(lineCount); ++k) {
    if (isJoined(k)) continue;
    const LineView line = lines[k];
    unsigned char* at = text.data() + size;
    // Old and new places may overlap, hence memmove; lines only move towards the start, so none
    // overwrites a later one not yet moved.
    std::memmove(at, bytesOf(line), sizeInText(line));
    lines[k] = LineView(at, line.length());
    size += sizeInText(line);
  }
  textSize = size;
  textColons = kColonsNotCounted;
}

}  // namespace bib::formatter
