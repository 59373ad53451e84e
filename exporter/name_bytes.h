#pragma once
// The bytes of a name list that the reading of a name asks about, as a bit
// for each of its first 32 bytes: a look at a few masks finds the name's
// end, its comma and its marker and tells whether its parts are plain,
// where each was a search or a scan of its own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "exporter/word_loads.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib::exporter {

// Bit k for byte k of the first `size` bytes; the bits from `size` on are
// clear.
struct NameBytes {
  static constexpr std::size_t kWidth = 32;

  std::size_t size = 0;
  // ';', '<' or '>': where a name ends or a marker opens or closes.
  std::uint32_t stops = 0;
  std::uint32_t commas = 0;
  std::uint32_t blanks = 0;  // at most ' ', as trimmed() takes them
  // Not printable ASCII, the blank, the comma, or a character one of the
  // formats escapes in a name (BibTeX's specials, JSON's quote and
  // backslash): a part without one is written as it is by every format.
  std::uint32_t notPlain = 0;

  bool operator==(const NameBytes&) const = default;
};

// The same a byte at a time: the rule itself, the look at a list shorter
// than a word and at any list where there is no SSE2, which the tests and
// the fuzz target hold the blocks to.
NameBytes nameBytesByBytes(std::string_view text);

#if defined(__SSE2__)
namespace name_bytes_detail {

inline __m128i bytesEqual(__m128i bytes, char c) {
  return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
}

// BibTeX's specials and JSON's lie in a few short ranges: " # $ % &, then
// \, then ^ _, then { and } ~ with DEL; compared as signed bytes, everything
// from 0x80 on is below the blank, as the controls are.
inline __m128i notPlainOf(__m128i bytes) {
  const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - '"')));
  __m128i other = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8('!')),
                               _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(0x85))));
  other = _mm_or_si128(other, _mm_or_si128(bytesEqual(bytes, '\\'), bytesEqual(bytes, ',')));
  other = _mm_or_si128(other, bytesEqual(_mm_or_si128(bytes, _mm_set1_epi8(1)), '_'));
  return _mm_or_si128(other, _mm_andnot_si128(bytesEqual(bytes, '|'),
                                              _mm_cmpgt_epi8(bytes, _mm_set1_epi8('z'))));
}

// The bits of sixteen bytes, each kind in the low 16 bits.
inline NameBytes blockBits(__m128i bytes) {
  const auto bitsOf = [](__m128i set) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(set));
  };
  // With bit 1 set, '<' and '>' alone are '>'.
  const __m128i stops =
      _mm_or_si128(bytesEqual(bytes, ';'), bytesEqual(_mm_or_si128(bytes, _mm_set1_epi8(2)), '>'));
  const __m128i blanks = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ')), bytes);
  return {16, bitsOf(stops), bitsOf(bytesEqual(bytes, ',')), bitsOf(blanks),
          bitsOf(notPlainOf(bytes))};
}

// `low`'s bits under `lowMask` and `high`'s from `from` on, under the
// same mask, as those of the bytes from `at` on.
inline NameBytes joined(const NameBytes& low, const NameBytes& high, std::uint32_t lowMask,
                        unsigned from, std::size_t at, std::size_t size) {
  const auto join = [&](std::uint32_t a, std::uint32_t b) {
    return (a & lowMask) | (((b >> from) & lowMask) << at);
  };
  return {size,
          join(low.stops, high.stops),
          join(low.commas, high.commas),
          join(low.blanks, high.blanks),
          join(low.notPlain, high.notPlain)};
}


// Four to fifteen bytes as two words: the first from the start, the second
// ending at the end, a byte where they overlap set twice alike.
template <typename Word>
NameBytes wordsBits(const char* text, std::size_t size) {
  constexpr unsigned kWidth = sizeof(Word);
  const __m128i first = loadLowLane<Word>(text);
  const __m128i second = loadLowLane<Word>(text + size - kWidth);
  const NameBytes both = blockBits(kWidth == 8 ? _mm_unpacklo_epi64(first, second)
                                               : _mm_unpacklo_epi32(first, second));
  return joined(both, both, (1u << kWidth) - 1, kWidth, size - kWidth, size);
}

}  // namespace name_bytes_detail

// The bits of the text's first bytes, up to kWidth, sixteen bytes a step.
// Inline: a name's reading keeps them in registers.
inline NameBytes nameBytesOf(std::string_view text) {
  using namespace name_bytes_detail;
  const std::size_t size = std::min(text.size(), NameBytes::kWidth);
  const char* start = text.data();
  if (size < 4) return nameBytesByBytes(text);
  if (size < 8) return wordsBits<std::uint32_t>(start, size);
  if (size < 16) return wordsBits<std::uint64_t>(start, size);
  const auto blockAt = [&](std::size_t at) {
    return blockBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(start + at)));
  };
  // The second block ends at the end, over bytes the first set alike.
  return joined(blockAt(0), blockAt(size - 16), 0xFFFF, 0, size - 16, size);
}
#else
inline NameBytes nameBytesOf(std::string_view text) { return nameBytesByBytes(text); }
#endif

}  // namespace bib::exporter
