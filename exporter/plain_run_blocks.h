#pragma once
// The scan of plain runs sixteen bytes a step, for plain_runs.cpp alone
// where SSE2 is at hand, included after its table of plain bytes (tableOf),
// which a text too short for a word still takes. The rule is that table, and
// each test here answers what the table answers for every byte of a block.
// Most field text is plain and a few dozen bytes long, and the writers ask
// of every field whether it is; a byte at a time through the table took
// some twenty steps for each block of sixteen.

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "exporter/plain_runs.h"
#include "exporter/word_loads.h"

namespace bib::exporter {
namespace {

// The bytes of `bytes` that are no printable ASCII or are one of `Specials`,
// a bit each. Compared as signed bytes, everything from 0x80 on is below
// the blank, as the controls are.
template <char... Specials>
unsigned stopsOf(__m128i bytes) {
  __m128i other = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')),
                               _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
  ((other = _mm_or_si128(other, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Specials)))), ...);
  return static_cast<unsigned>(_mm_movemask_epi8(other));
}

// BibTeX's specials lie in a few short ranges: # $ % &, then \, then ^ _,
// then { and } ~ with DEL. A test for each range takes fewer steps than a
// compare for each special.
template <bool kComma, bool kBlank>
unsigned bibtexStopsOf(__m128i bytes) {
  // Moved so that # to & are the four lowest signed bytes.
  const __m128i shifted = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - '#')));
  __m128i other = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')),
                               _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x84))));
  other = _mm_or_si128(other, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
  other = _mm_or_si128(other, _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(1)),
                                             _mm_set1_epi8('_')));
  other = _mm_or_si128(other, _mm_andnot_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('|')),
                                               _mm_cmpgt_epi8(bytes, _mm_set1_epi8('z'))));
  if constexpr (kComma) other = _mm_or_si128(other, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
  if constexpr (kBlank) other = _mm_or_si128(other, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')));
  return static_cast<unsigned>(_mm_movemask_epi8(other));
}

// The stop tests as types, for the scans below.
template <char... Specials>
struct SpecialStops {
  static unsigned of(__m128i bytes) { return stopsOf<Specials...>(bytes); }
};
template <bool kComma, bool kBlank = false>
struct BibtexStops {
  static unsigned of(__m128i bytes) { return bibtexStopsOf<kComma, kBlank>(bytes); }
};


// A tail of `Width` to 2 * `Width` - 1 bytes as two loads of `Width`, the
// first from `at` and the second ending at the text's end; where they
// overlap, a byte is tested twice. A stop in the second load is the first
// of all only when the first load holds none, and then no byte before it
// stops.
template <typename Word, typename Stops>
std::size_t tailRunEnd(std::string_view text, std::size_t at) {
  constexpr unsigned kWidth = sizeof(Word);
  const std::size_t secondStart = text.size() - kWidth;
  const __m128i first = loadLowLane<Word>(text.data() + at);
  const __m128i second = loadLowLane<Word>(text.data() + secondStart);
  const unsigned stops = Stops::of(
      kWidth == 8 ? _mm_unpacklo_epi64(first, second) : _mm_unpacklo_epi32(first, second));
  constexpr unsigned kFirstBits = (1u << kWidth) - 1;
  if ((stops & kFirstBits) != 0) return at + static_cast<std::size_t>(std::countr_zero(stops));
  const unsigned secondStops = (stops >> kWidth) & kFirstBits;
  if (secondStops != 0) return secondStart + static_cast<std::size_t>(std::countr_zero(secondStops));
  return text.size();
}

// The first byte of sixteen blocks, then of the tail, that stops a run.
// Most field text is shorter than a block: its tail is tested in two loads
// instead of a byte at a time, down to fewer than four bytes.
template <typename Stops>
std::size_t vectorRunEnd(std::string_view text, std::size_t at) {
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    const unsigned stops = Stops::of(bytes);
    if (stops != 0) return at + static_cast<std::size_t>(std::countr_zero(stops));
  }
  const std::size_t left = text.size() - at;
  if (left >= 8) return tailRunEnd<std::uint64_t, Stops>(text, at);
  if (left >= 4) return tailRunEnd<std::uint32_t, Stops>(text, at);
  return at;
}

// Each set's stop test.
template <PlainSet kSet>
struct StopsOfSet;
template <>
struct StopsOfSet<PlainSet::json> : SpecialStops<'"', '\\'> {};
template <>
struct StopsOfSet<PlainSet::ris> : SpecialStops<> {};
template <>
struct StopsOfSet<PlainSet::bibtex> : BibtexStops<false> {};
template <>
struct StopsOfSet<PlainSet::bibtexName> : BibtexStops<true> {};
template <>
struct StopsOfSet<PlainSet::bibtexWord> : BibtexStops<true, true> {};
template <>
struct StopsOfSet<PlainSet::jsonWord> : SpecialStops<'"', '\\', ' '> {};

// A text of `Width` to 2 * `Width` - 1 bytes as two words, the first from
// its start and the second to its end, which may overlap. With `kCopy`,
// each is stored where it was loaded from, and no byte past either end is
// touched.
template <typename Word, typename Stops, bool kCopy>
bool tailIsPlain(std::string_view text, char* to) {
  constexpr unsigned kWidth = sizeof(Word);
  const std::size_t secondStart = text.size() - kWidth;
  if constexpr (kCopy) {
    Word first;
    Word second;
    std::memcpy(&first, text.data(), kWidth);
    std::memcpy(&second, text.data() + secondStart, kWidth);
    std::memcpy(to, &first, kWidth);
    std::memcpy(to + secondStart, &second, kWidth);
  }
  const __m128i bytes = kWidth == 8 ? _mm_unpacklo_epi64(loadLowLane<Word>(text.data()),
                                                         loadLowLane<Word>(text.data() + secondStart))
                                    : _mm_unpacklo_epi32(loadLowLane<Word>(text.data()),
                                                         loadLowLane<Word>(text.data() + secondStart));
  // Past the two words the register holds zeros, which would stop.
  constexpr unsigned kBits = kWidth == 8 ? 0xFFFFu : 0xFFu;
  return (Stops::of(bytes) & kBits) == 0;
}

// Fewer than four bytes as their first, middle and last, which cover them.
template <bool kCopy>
bool shortIsPlain(std::string_view text, char* to, const PlainBytes& plain) {
  const std::size_t size = text.size();
  if (size == 0) return true;
  const char first = text[0];
  const char middle = text[size / 2];
  const char last = text[size - 1];
  if constexpr (kCopy) {
    to[0] = first;
    to[size / 2] = middle;
    to[size - 1] = last;
  }
  // One test of the three, not three branches.
  const auto bit = [&](char c) { return unsigned{plain[static_cast<unsigned char>(c)]}; };
  return (bit(first) & bit(middle) & bit(last)) != 0;
}

// Whether the whole text is plain, sixteen bytes a step, the last block
// ending at the text's end over bytes seen already; with `kCopy`, copied
// to `to` on the way.
template <PlainSet kSet, bool kCopy>
bool blocksArePlain(std::string_view text, char* to) {
  using Stops = StopsOfSet<kSet>;
  const std::size_t size = text.size();
  if (size >= 16) {
    const auto load = [&](std::size_t at) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    };
    for (std::size_t at = 0; at + 16 <= size; at += 16) {
      const __m128i bytes = load(at);
      if (Stops::of(bytes) != 0) return false;
      if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), bytes);
    }
    const __m128i last = load(size - 16);
    if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + size - 16), last);
    return Stops::of(last) == 0;
  }
  if (size >= 8) return tailIsPlain<std::uint64_t, Stops, kCopy>(text, to);
  if (size >= 4) return tailIsPlain<std::uint32_t, Stops, kCopy>(text, to);
  return shortIsPlain<kCopy>(text, to, tableOf(kSet));
}

template <PlainSet kSet>
std::size_t blocksRunEnd(std::string_view text, std::size_t at) {
  return vectorRunEnd<StopsOfSet<kSet>>(text, at);
}
}  // namespace
}  // namespace bib::exporter
