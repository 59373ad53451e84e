#pragma once
// A few bytes at any address read as one word, as the scans and the hash
// of the export read them: by a copy, which compiles to one load.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib::exporter {

inline std::uint64_t loadWord(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

inline std::uint32_t loadHalf(const char* at) {
  std::uint32_t half;
  std::memcpy(&half, at, sizeof half);
  return half;
}

#if defined(__SSE2__)
// Eight or four bytes in the low lane of a vector, the rest zero.
template <typename Word>
__m128i loadLowLane(const char* at) {
  if constexpr (sizeof(Word) == 8) {
    return _mm_cvtsi64_si128(static_cast<long long>(loadWord(at)));
  } else {
    return _mm_cvtsi32_si128(static_cast<int>(loadHalf(at)));
  }
}
#endif

}  // namespace bib::exporter
