#pragma once
// The two ways the converter walks a line besides text searches: backward
// scans from a landmark towards position 1, and forward searches towards the
// end. Neither reads outside 1..length, whatever its start. The backward
// scan to a set of stop bytes, the classification's way of finding a place,
// a publisher, pages and a volume several times in every reference, tests
// sixteen bytes at a time where the processor has vectors; the tests hold
// it to the walk byte by byte.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "common/line_view.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib::converter {

constexpr bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }

// A byte of a short stop set; a plain loop, since a scan tests every byte.
inline bool isOneOf(int byte, std::string_view stops) {
  for (const char stop : stops) {
    if (byte == static_cast<unsigned char>(stop)) return true;
  }
  return false;
}

// First position from `start` down to `lowest` whose byte satisfies `stop`,
// or 0 when there is none (also when start lies below lowest).
template <typename Stop>
int scanBack(LineView line, int start, Stop stop, int lowest = 1) {
  for (int pos = std::min(start, line.length()); pos >= lowest; --pos) {
    if (stop(pos)) return pos;
  }
  return 0;
}

#if defined(__SSE2__)
constexpr int kScanBlock = 16;

// Bit i set where block byte i is one of `stops`.
inline unsigned stopBits(const char* at, std::string_view stops) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i hit = _mm_setzero_si128();
  for (const char stop : stops) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, _mm_set1_epi8(stop)));
  return static_cast<unsigned>(_mm_movemask_epi8(hit));
}
#endif

// Backward scan that stops on any byte of `stops`. The scan stays inside
// the line, so it reads the line's bytes without a test per byte.
inline int scanBackTo(LineView line, int start, std::string_view stops) {
  const std::string_view bytes = line.view();
  int pos = std::min(start, line.length());
#if defined(__SSE2__)
  // Sixteen bytes at a time while a whole block lies at or after position 1:
  // the block that ends at pos, then the one before it.
  for (; pos >= kScanBlock; pos -= kScanBlock) {
    const unsigned found = stopBits(bytes.data() + (pos - kScanBlock), stops);
    // The highest bit is the stop nearest to pos.
    if (found != 0) return pos - kScanBlock + 1 + (31 - std::countl_zero(found));
  }
  // The rest, from position 1 to pos, as the first block of a line that
  // holds one, its bits past pos cleared: no walk of a length that depends
  // on the line.
  if (pos >= 1 && line.length() >= kScanBlock) {
    const unsigned found = stopBits(bytes.data(), stops) & ((1u << pos) - 1);
    return found != 0 ? 32 - std::countl_zero(found) : 0;
  }
#endif
  for (; pos >= 1; --pos) {
    if (isOneOf(static_cast<unsigned char>(bytes[static_cast<std::size_t>(pos - 1)]), stops)) {
      return pos;
    }
  }
  return 0;
}

// First position from `start` on whose byte satisfies `stop`. A search that
// meets none stops one past the end of the line, so whatever is cut at its
// result ends with the line.
template <typename Stop>
int searchForward(LineView line, int start, Stop stop) {
  int pos = std::max(start, 1);
  while (pos <= line.length() && !stop(pos)) ++pos;
  return pos <= line.length() ? pos : line.length() + 1;
}

// Forward search that stops on any byte of `stops`.
inline int searchForwardTo(LineView line, int start, std::string_view stops) {
  return searchForward(line, start, [&](int pos) { return isOneOf(line.at(pos), stops); });
}

// The first occurrence of `text` from `from` on, as line.find gives it, but
// found through its byte at `anchor`: a text that begins with a common byte
// ("." of ".,") is found in fewer steps through a rarer one (its ",").
inline int findByAnchor(LineView line, std::string_view text, std::size_t anchor,
                        int from = 1) {
  const std::string_view bytes = line.view();
  std::size_t start = static_cast<std::size_t>(std::max(from, 1) - 1);
  while (start + text.size() <= bytes.size()) {
    const std::size_t searched = start + anchor;
    const void* hit = std::memchr(bytes.data() + searched, text[anchor], bytes.size() - searched);
    if (hit == nullptr) return 0;
    start = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data()) - anchor;
    if (start + text.size() > bytes.size()) return 0;
    if (bytes.substr(start, text.size()) == text) return static_cast<int>(start) + 1;
    ++start;
  }
  return 0;
}

}  // namespace bib::converter
