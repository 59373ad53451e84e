#pragma once
// The quick way of the entry's copy of a piece of the record's lines
// (EntryText::writeField, entry_text.h): where bytes may be read a block
// past the piece, it is copied in whole blocks, with no branch on its
// length but for pieces longer than a block; write() copies any piece by
// its length.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace bib::formatter {

inline constexpr std::size_t kFieldBlock = 32;

// Copies `bytes` to `to` a block at a time, the last block taking up to
// kFieldBlock - 1 bytes past the piece from where it lies and writing them
// past its end in `to`, where the next piece overwrites them.
inline void copyFieldBlocks(char* to, std::string_view bytes) {
  std::memcpy(to, bytes.data(), kFieldBlock);
  for (std::size_t k = kFieldBlock; k < bytes.size(); k += kFieldBlock) {
    std::memcpy(to + k, bytes.data() + k, kFieldBlock);
  }
}

}  // namespace bib::formatter
