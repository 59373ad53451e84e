#include "formatter/tags_at_line_starts.h"

#include <algorithm>
#include <cstdint>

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

bool holdsOnlyTagColons(const RecordBuffer& record, int tagColons) {
  return record.joinedLines == 0 && colonsIn(record.text.data(), record.textSize) == tagColons;
}

}  // namespace bib::formatter
