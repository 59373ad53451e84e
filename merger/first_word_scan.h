#pragma once
// Whether a text's first word may hold an accented letter, told eight bytes
// at a time: every accented letter of code page 850 is a byte from 0x80 up,
// and nearly every first word holds none. makeKey (sort_key.cpp) asks this
// before it looks for the accented letters themselves, byte by byte.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bib::merger {

// A byte from 0x80 up before the first space of `text`, or in the whole
// text when it holds no space.
inline bool firstWordHoldsHighByte(std::string_view text) {
  constexpr std::uint64_t kSpaces = 0x2020202020202020u;
  constexpr std::uint64_t kLowBits = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t pos = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; pos + 8 <= text.size(); pos += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + pos, 8);
      // The lowest byte flagged here is exactly the first space of the
      // eight; a flag above it may be false, and is never looked at.
      const std::uint64_t apart = word ^ kSpaces;
      const std::uint64_t spaces = (apart - kLowBits) & ~apart & kHighBits;
      if (spaces != 0) return (word & kHighBits & ((spaces & -spaces) - 1)) != 0;
      if ((word & kHighBits) != 0) return true;
    }
  }
  for (; pos < text.size() && text[pos] != ' '; ++pos) {
    if (static_cast<unsigned char>(text[pos]) >= 0x80) return true;
  }
  return false;
}

}  // namespace bib::merger
