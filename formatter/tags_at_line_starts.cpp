#include "formatter/tags_at_line_starts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace bib::formatter {
namespace {

// Counts the colons of a text 240 bytes at a time, so that a block's count
// fits a byte and the compiler compares and adds many bytes at once. The
// text is followed by zero bytes up to the next multiple of 16 of its size,
// which the count reads, so that no byte is left over for a loop of single
// bytes.
int colonsIn(const unsigned char* text, std::size_t size) {
  constexpr std::size_t kBlock = 240;
  const std::size_t padded = (size + 15) / 16 * 16;
  int colons = 0;
  for (std::size_t at = 0; at < padded; at += kBlock) {
    const std::size_t end = std::min(padded, at + kBlock);
    std::uint8_t inBlock = 0;
    for (std::size_t k = at; k < end; ++k) inBlock += text[k] == ':';
    colons += inBlock;
  }
  return colons;
}

}  // namespace

bool holdsOnlyTagColons(RecordBuffer& record, int tagColons) {
  if (record.joinedLines != 0) return false;
  std::memset(record.text.data() + record.textSize, 0, kRecordTextPadding);
  return colonsIn(record.text.data(), record.textSize) == tagColons;
}

}  // namespace bib::formatter
