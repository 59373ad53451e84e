#pragma once
// Where the lines of a record file end: at CR LF; a bare CR or LF stays in
// its line.

#include <bit>
#include <cstddef>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib::exporter {

inline constexpr std::string_view kLineEndBytes = "\r\n";
inline constexpr char kRecordEndMark = '\xAE';

// Where the first CR LF at or after `from` begins, or npos. Lines are a few
// dozen bytes: sixteen are tested at a time inline, which costs less than a
// library search for each line.
inline std::size_t findLineEnd(std::string_view text, std::size_t from) {
  std::size_t at = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    for (unsigned crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
         crs != 0; crs &= crs - 1) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(crs));
      if (end + 1 < text.size() && text[end + 1] == '\n') return end;
    }
  }
#endif
  for (; at + 1 < text.size(); ++at) {
    if (text[at] == '\r' && text[at + 1] == '\n') return at;
  }
  return std::string_view::npos;
}

}  // namespace bib::exporter
