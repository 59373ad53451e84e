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

}  // namespace

int copyCountingColons(unsigned char* to, const unsigned char* from, std::size_t size) {
  constexpr std::size_t kBlock = sizeof(__m128i);
  static_assert(kCopyReadAhead >= kBlock);
  // Sixteen bytes kept, then sixteen made zero: read from 16 - n, the bytes
  // that keep the first n of a block.
  alignas(16) static constexpr unsigned char kKeep[2 * kBlock] = {
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const __m128i colon = _mm_set1_epi8(':');
  const __m128i one = _mm_set1_epi8(1);
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;
  std::size_t at = 0;
  for (; at + kBlock <= size; at += kBlock) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), block);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(block, colon), one), zero));
  }
  // The last block, whole or not, with its bytes past the text made zero:
  // they are the zero bytes after the copy, and hold no colon.
  const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + kBlock - (size - at)));
  const __m128i last =
      _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)), keep);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), last);
  sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(last, colon), one), zero));
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

namespace {

#else

int colonsIn(const unsigned char* text, std::size_t size) {
  return static_cast<int>(std::count(text, text + size, ':'));
}

#endif

}  // namespace

#if !defined(__SSE2__)

int copyCountingColons(unsigned char* to, const unsigned char* from, std::size_t size) {
  std::memcpy(to, from, size);
  std::memset(to + size, 0, kCopyReadAhead);
  return colonsIn(to, size);
}

#endif

bool holdsOnlyTagColons(RecordBuffer& record, int tagColons) {
  if (record.joinedLines != 0) return false;
  if (record.textColons != kColonsNotCounted) return record.textColons == tagColons;
  std::memset(record.text.data() + record.textSize, 0, kRecordTextPadding);
  return colonsIn(record.text.data(), record.textSize) == tagColons;
}

}  // namespace bib::formatter
