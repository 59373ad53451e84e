/*
 * Finds the next place where a surname's scan has something to decide, with one of two loops
 * picked at compile time. Both give the same position for the same bytes, so a changed stop
 * condition must change in both.
 */
#include "formatter/surname_scan.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "formatter/name_marks.h"

namespace bib::formatter {

#if defined(__SSE2__)

int surnameStop(const unsigned char* bytes, int from, int last) {
  constexpr int kBlock = 16;
  const __m128i separator = _mm_set1_epi8(static_cast<char>(kNameSeparator));
  const __m128i comma = _mm_set1_epi8(static_cast<char>(kComma));
  const __m128i open = _mm_set1_epi8(static_cast<char>(kMarkerOpen));
  for (int p = from;; p += kBlock) {
    // The three loads start one byte apart, so bit k of every comparison belongs to position p +
    // k. No block starts after `last`, so reading ends by position last + 17.
    const unsigned char* at = bytes + (p - 1);
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(here, separator), _mm_cmpeq_epi8(here, comma)),
                     _mm_or_si128(_mm_cmpeq_epi8(next, separator), _mm_cmpeq_epi8(second, open)));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    // The positions from `last` on stop the scan whatever they hold.
    const int toLast = last - p;
    // With last = p + 5 this sets bits 5 and up, so the lowest set bit gives `last` unless an
    // earlier position hits.
    if (toLast < kBlock) mask |= ~0U << std::max(toLast, 0);
    if (mask != 0) return p + std::countr_zero(mask);
  }
}

#else

// A byte at a time where there is no SSE2.
int surnameStop(const unsigned char* bytes, int from, int last) {
  for (int p = from;; ++p) {
    const unsigned char* at = bytes + (p - 1);
    if (at[0] == kNameSeparator || at[0] == kComma || at[1] == kNameSeparator ||
        at[2] == kMarkerOpen || p >= last) {
      return p;
    }
  }
}

#endif

}  // namespace bib::formatter
