#include "formatter/tags_at_line_starts.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "formatter/tag_flags.h"

namespace bib::formatter {
namespace {

// Counts the colons of a text a block of at most 255 bytes at a time, so
// that a block's count fits a byte and the compiler compares and adds many
// bytes at once.
int colonsIn(const unsigned char* text, std::size_t size) {
  constexpr std::size_t kBlock = 255;
  int colons = 0;
  for (std::size_t at = 0; at < size; at += kBlock) {
    const std::size_t end = std::min(size, at + kBlock);
    std::uint8_t inBlock = 0;
    for (std::size_t k = at; k < end; ++k) inBlock += text[k] == ':';
    colons += inBlock;
  }
  return colons;
}

}  // namespace

bool noteTagsAtLineStarts(RecordBuffer& record) {
  if (record.joinedLines != 0) return false;
  TagSet found = 0;
  int tagColons = 0;
  for (int number = 1; number <= record.lineCount; ++number) {
    const std::string_view bytes = record.line(number).view();
    if (bytes.size() <= 2 || bytes[2] != ':') continue;
    ++tagColons;
    const TagSet tag =
        kTagTable.of(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
    found |= withEditorMarker(bytes, tag);
  }
  if (colonsIn(record.text.data(), record.textSize) != tagColons) return false;
  setFlags(found, record.flags);
  return true;
}

}  // namespace bib::formatter
