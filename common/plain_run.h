#pragma once
// The fast path of the UTF-8 reading and writing: the run of plain ASCII
// bytes (0x20 to 0x7F) at the front of a text, found sixteen bytes at a time.
// Such a byte is the same in UTF-8 and in code page 850 and no stand-in: it
// is copied as it is. Anything else (a line end, a control byte, a byte of
// the upper half) stops the run and is looked at on its own.

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib {

inline constexpr unsigned char kFirstPlainByte = 0x20;

constexpr bool isPlainByte(unsigned char byte) { return byte >= kFirstPlainByte && byte < 0x80; }

#if defined(__SSE2__)
// The bytes of a block of sixteen that stop a run, as a mask. A signed
// comparison finds both ends of the range at once: the bytes of the upper
// half are negative, so only the plain ones are greater than the last
// control byte.
inline unsigned stopsOf(__m128i block) {
  const __m128i lastControl = _mm_set1_epi8(static_cast<char>(kFirstPlainByte - 1));
  const auto plain = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(block, lastControl)));
  return plain ^ 0xFFFFu;
}
#endif

// How many bytes from the front are plain, at most n.
inline std::size_t plainRunLength(const unsigned char* bytes, std::size_t n) {
  std::size_t k = 0;
#if defined(__SSE2__)
  for (; k + 16 <= n; k += 16) {
    const auto stops = stopsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k)));
    if (stops != 0) return k + static_cast<std::size_t>(std::countr_zero(stops));
  }
#endif
  while (k < n && isPlainByte(bytes[k])) ++k;
  return k;
}

// As plainRunLength, and the run copied to `to` on the way, which has room
// for n bytes (past the run, bytes of the last block may be written too).
inline std::size_t copyPlainRun(const unsigned char* from, std::size_t n, char* to) {
  std::size_t k = 0;
#if defined(__SSE2__)
  for (; k + 16 <= n; k += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), block);
    const auto stops = stopsOf(block);
    if (stops != 0) return k + static_cast<std::size_t>(std::countr_zero(stops));
  }
  // The last few bytes of a text of sixteen or more are taken as the block
  // that ends with them: the bytes it shares with the one before are copied
  // again, the same, and only its stops from k on count.
  if (k < n && n >= 16) {
    const std::size_t last = n - 16;
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + last));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + last), block);
    const auto stops = stopsOf(block) >> (k - last);
    return stops != 0 ? k + static_cast<std::size_t>(std::countr_zero(stops)) : n;
  }
#endif
  for (; k < n && isPlainByte(from[k]); ++k) to[k] = static_cast<char>(from[k]);
  return k;
}

}  // namespace bib
