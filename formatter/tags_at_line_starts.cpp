#include "formatter/tags_at_line_starts.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib::formatter {
namespace {

#if defined(__SSE2__)

// Counts the colons of a text sixteen bytes a step, in one loop whose only
// branch is its end. The text is followed by zero bytes up to the next
// multiple of 16 of its size, which the count reads, so that no byte is
// left over for a loop of single bytes.
int colonsIn(const unsigned char* text, std::size_t size) {
  constexpr std::size_t kBlock = sizeof(__m128i);
  const __m128i colon = _mm_set1_epi8(':');
  const __m128i one = _mm_set1_epi8(1);
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;
  for (std::size_t at = 0; at < size; at += kBlock) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(block, colon), one);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(hits, zero));
  }
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

#else

int colonsIn(const unsigned char* text, std::size_t size) {
  return static_cast<int>(std::count(text, text + size, ':'));
}

#endif

}  // namespace

bool holdsOnlyTagColons(RecordBuffer& record, int tagColons) {
  if (record.joinedLines != 0) return false;
  std::memset(record.text.data() + record.textSize, 0, kRecordTextPadding);
  return colonsIn(record.text.data(), record.textSize) == tagColons;
}

}  // namespace bib::formatter
