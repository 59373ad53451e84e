#pragma once
// A copy of a few bytes, inline: most pieces the programs move are lines
// and fields of a few dozen bytes, where a call to the library's copy costs
// more than the copy.

#include <cstdint>
#include <cstring>

namespace bib {

// Copies `size` bytes; up to 32 of them in two loads of a word that may
// overlap, so no byte past either end is read or written.
[[gnu::always_inline]] inline void copyShortBytes(char* to, const char* from, std::size_t size) {
  const auto twoLoads = [&](auto word) {
    constexpr std::size_t kWidth = sizeof word;
    decltype(word) last;
    std::memcpy(&word, from, kWidth);
    std::memcpy(&last, from + size - kWidth, kWidth);
    std::memcpy(to, &word, kWidth);
    std::memcpy(to + size - kWidth, &last, kWidth);
  };
  struct Half {
    std::uint64_t low;
    std::uint64_t high;
  };
  if (size > 32) {
    std::memcpy(to, from, size);
  } else if (size >= 16) {
    twoLoads(Half{});
  } else if (size >= 8) {
    twoLoads(std::uint64_t{});
  } else if (size >= 4) {
    twoLoads(std::uint32_t{});
  } else {
    for (std::size_t k = 0; k < size; ++k) to[k] = from[k];
  }
}

}  // namespace bib
