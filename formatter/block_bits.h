#pragma once
// The set bits of a 16-byte block's byte mask, counted by two table look-ups:
// the processors the programs are built for need not count bits in one
// instruction, and the library's count is a call.

#include <array>
#include <bit>
#include <cstddef>

namespace bib::formatter {

inline constexpr std::array<unsigned char, 256> kBitsOfByte = [] {
  std::array<unsigned char, 256> bits{};
  for (std::size_t k = 0; k < bits.size(); ++k) {
    bits[k] = static_cast<unsigned char>(std::popcount(static_cast<unsigned>(k)));
  }
  return bits;
}();

// For a mask of at most 16 bits.
inline int bitsOfBlockMask(unsigned mask) {
  return kBitsOfByte[mask & 0xFFU] + kBitsOfByte[(mask >> 8) & 0xFFU];
}

}  // namespace bib::formatter
