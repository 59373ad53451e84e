#include "converter/first_positions.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "converter/line_scans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the processor has AVX2 the filter reads 32 positions at a time; the
// choice is made at run time, so the program still runs on any x86-64.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BIB_WIDE_FILTER 1
#include <immintrin.h>
#endif

namespace bib::converter {
namespace {

// In a pattern this byte stands for any digit.
constexpr char kAnyDigit = '#';

struct Pattern {
  std::string_view text;
  int FirstPositions::*where;
};

constexpr std::array kPatterns = {
    Pattern{"[", &FirstPositions::keywordOpen},
    Pattern{"<", &FirstPositions::descriptionOpen},
    Pattern{">", &FirstPositions::descriptionClose},
    Pattern{"19", &FirstPositions::nineteen},
    Pattern{"(20##", &FirstPositions::twentiesYear},
    Pattern{"(Ed", &FirstPositions::edMark},
    Pattern{"(Eds", &FirstPositions::edsMark},
    Pattern{"(Ed.", &FirstPositions::edPeriodMark},
    Pattern{"(Author)", &FirstPositions::authorMark},
    Pattern{" In ", &FirstPositions::inBlank},
    Pattern{" In:", &FirstPositions::inColon},
    Pattern{"-", &FirstPositions::dash},
    Pattern{":", &FirstPositions::colon},
    Pattern{"(pp", &FirstPositions::parenPp},
    Pattern{" pp", &FirstPositions::blankPp},
    Pattern{" pp.", &FirstPositions::blankPpPeriod},
};
using PatternSet = std::uint32_t;
static_assert(kPatterns.size() <= 32, "one bit per pattern");
constexpr PatternSet kAllPatterns = (PatternSet{1} << kPatterns.size()) - 1;

// Index of the "byte" after the last one of the line.
constexpr std::size_t kPastTheEnd = 256;
using ByteTable = std::array<PatternSet, kPastTheEnd + 1>;

// For each byte, the patterns that may begin with it; and for each byte, the
// patterns whose second byte it may be (a pattern of one byte takes any
// second byte, even none). Most bytes begin no pattern, and a blank is
// followed by "I" or "p" only where a pattern may stand, so the pass costs
// two table look-ups for nearly every byte.
constexpr ByteTable kFirstByte = [] {
  ByteTable table{};
  for (std::size_t k = 0; k < kPatterns.size(); ++k) {
    table[static_cast<unsigned char>(kPatterns[k].text[0])] |= PatternSet{1} << k;
  }
  return table;
}();

constexpr ByteTable kSecondByte = [] {
  ByteTable table{};
  for (std::size_t k = 0; k < kPatterns.size(); ++k) {
    const std::string_view text = kPatterns[k].text;
    for (std::size_t byte = 0; byte <= kPastTheEnd; ++byte) {
      const bool fits =
          text.size() == 1 || (text[1] == kAnyDigit ? isDigit(static_cast<int>(byte))
                                                    : byte == static_cast<unsigned char>(text[1]));
      if (fits) table[byte] |= PatternSet{1} << k;
    }
  }
  return table;
}();

// The tables have already tested a pattern's first two bytes; the rest of it
// must lie in the line and fit there.
bool restMatchesAt(std::string_view bytes, std::size_t k, std::string_view text) {
  constexpr std::size_t kTested = 2;
  if (text.size() <= kTested) return true;
  if (k + text.size() > bytes.size()) return false;
  for (std::size_t i = kTested; i < text.size(); ++i) {
    const int byte = static_cast<unsigned char>(bytes[k + i]);
    const bool same =
        text[i] == kAnyDigit ? isDigit(byte) : byte == static_cast<unsigned char>(text[i]);
    if (!same) return false;
  }
  return true;
}

// Records the patterns among `candidates` that stand at k (0-based); returns
// them.
PatternSet takeMatches(std::string_view bytes, std::size_t k, PatternSet candidates,
                       FirstPositions& found) {
  PatternSet taken = 0;
  while (candidates != 0) {
    const int p = std::countr_zero(candidates);
    candidates &= candidates - 1;
    if (restMatchesAt(bytes, k, kPatterns[p].text)) {
      found.*kPatterns[p].where = static_cast<int>(k) + 1;
      taken |= PatternSet{1} << p;
    }
  }
  return taken;
}

// A coarser filter that sixteen positions at a time pass through before
// the tables: a byte `first`, then one of `seconds` and one of `thirds`
// (any byte where these are empty). Blanks and "1" are common in a line; the
// bytes after them keep most of those out.
struct BlockFilterRow {
  char first;
  std::string_view seconds;
  std::string_view thirds;
};
constexpr std::array kBlockFilter = {
    BlockFilterRow{'[', "", ""},    BlockFilterRow{'<', "", ""},   BlockFilterRow{'>', "", ""},
    BlockFilterRow{'-', "", ""},    BlockFilterRow{':', "", ""},   BlockFilterRow{'(', "", ""},
    BlockFilterRow{'1', "9", ""},   BlockFilterRow{' ', "I", "n"}, BlockFilterRow{' ', "p", "p"},
};

// Whether a row's set admits every byte a pattern may have at index i.
constexpr bool admits(std::string_view set, std::string_view text, std::size_t i) {
  if (set.empty()) return true;
  if (i >= text.size()) return false;
  const auto holds = [&](char c) { return set.find(c) != std::string_view::npos; };
  if (text[i] == kAnyDigit) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      if (!holds(digit)) return false;
    }
    return true;
  }
  return holds(text[i]);
}

// Every pattern passes some row wherever it stands, so the filter only ever
// saves work and never hides a first occurrence.
constexpr bool blockFilterCoversThePatterns() {
  for (const Pattern& pattern : kPatterns) {
    bool covered = false;
    for (const BlockFilterRow& row : kBlockFilter) {
      covered = covered || (row.first == pattern.text[0] && admits(row.seconds, pattern.text, 1) &&
                            admits(row.thirds, pattern.text, 2));
    }
    if (!covered) return false;
  }
  return true;
}
static_assert(blockFilterCoversThePatterns());

// Walks the line once and keeps, for each pattern, the first position where
// it stands.
class PatternScan {
 public:
  explicit PatternScan(std::string_view bytes) : bytes_(bytes) {}

  // Position k (0-based) with the byte after it, which must be in the line.
  void lookAt(std::size_t k) {
    const PatternSet candidates =
        kFirstByte[byteAt(k)] & kSecondByte[byteAt(k + 1)] & open_;
    if (candidates != 0) open_ &= ~takeMatches(bytes_, k, candidates, found_);
  }
  // The last position: no byte follows it.
  void lookAtLast() {
    const std::size_t k = bytes_.size() - 1;
    const PatternSet candidates = kFirstByte[byteAt(k)] & kSecondByte[kPastTheEnd] & open_;
    if (candidates != 0) takeMatches(bytes_, k, candidates, found_);
  }

  std::size_t size() const { return bytes_.size(); }
  const FirstPositions& found() const { return found_; }

 private:
  unsigned char byteAt(std::size_t k) const { return static_cast<unsigned char>(bytes_[k]); }

  const std::string_view bytes_;
  FirstPositions found_;
  PatternSet open_ = kAllPatterns;
};

#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;

// Bit i set where bytes[i] is one of `set`; all bits where the set is empty.
template <const std::string_view& set>
__m128i anyOf(__m128i bytes) {
  if constexpr (set.empty()) {
    return _mm_set1_epi8(-1);
  } else {
    return [&]<std::size_t... S>(std::index_sequence<S...>) {
      __m128i hit = _mm_setzero_si128();
      ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(set[S])))), ...);
      return hit;
    }(std::make_index_sequence<set.size()>{});
  }
}

// The positions at which row R of the filter stands. Expanded at compile
// time from the table, so every comparison is with a constant.
template <std::size_t R>
__m128i rowHits(__m128i bytes, __m128i next, __m128i third) {
  static constexpr std::string_view kFirst{&kBlockFilter[R].first, 1};
  static constexpr std::string_view kSeconds = kBlockFilter[R].seconds;
  static constexpr std::string_view kThirds = kBlockFilter[R].thirds;
  __m128i hit = anyOf<kFirst>(bytes);
  if constexpr (!kSeconds.empty()) hit = _mm_and_si128(hit, anyOf<kSeconds>(next));
  if constexpr (!kThirds.empty()) hit = _mm_and_si128(hit, anyOf<kThirds>(third));
  return hit;
}

// One bit for each of the sixteen positions from `at` on that passes the
// filter; eighteen bytes must be readable there.
std::uint32_t blockCandidates(const unsigned char* at) {
  const auto load = [](const unsigned char* from) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  };
  const __m128i bytes = load(at);
  const __m128i next = load(at + 1);
  const __m128i third = load(at + 2);
  const __m128i passed = [&]<std::size_t... R>(std::index_sequence<R...>) {
    __m128i any = _mm_setzero_si128();
    ((any = _mm_or_si128(any, rowHits<R>(bytes, next, third))), ...);
    return any;
  }(std::make_index_sequence<kBlockFilter.size()>{});
  return static_cast<std::uint32_t>(_mm_movemask_epi8(passed));
}

// The positions of a line that pass the filter go on to the tables, in
// order; the filter reads whole blocks from `padded`, a copy of the line with
// room after it, while the tables read the line itself.
void lookAtCandidates(PatternScan& scan, const unsigned char* padded, std::size_t last) {
  for (std::size_t k = 0; k < last; k += kBlock) {
    std::uint32_t hits = blockCandidates(padded + k);
    if (last - k < kBlock) hits &= (std::uint32_t{1} << (last - k)) - 1;
    for (; hits != 0; hits &= hits - 1) {
      scan.lookAt(k + static_cast<std::size_t>(std::countr_zero(hits)));
    }
  }
}
#endif

#if defined(BIB_WIDE_FILTER)
// The same filter on 32 positions at a time. Written out without lambdas:
// only functions that carry the target attribute themselves may use AVX2.
constexpr std::size_t kWideBlock = 32;

template <const std::string_view& set, std::size_t... S>
[[gnu::target("avx2")]] __m256i wideAnyOf(__m256i bytes, std::index_sequence<S...>) {
  if constexpr (set.empty()) {
    return _mm256_set1_epi8(-1);
  } else {
    __m256i hit = _mm256_setzero_si256();
    ((hit = _mm256_or_si256(hit, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(set[S])))), ...);
    return hit;
  }
}

template <std::size_t R>
[[gnu::target("avx2")]] __m256i wideRowHits(__m256i bytes, __m256i next, __m256i third) {
  static constexpr std::string_view kFirst{&kBlockFilter[R].first, 1};
  static constexpr std::string_view kSeconds = kBlockFilter[R].seconds;
  static constexpr std::string_view kThirds = kBlockFilter[R].thirds;
  __m256i hit = wideAnyOf<kFirst>(bytes, std::make_index_sequence<1>{});
  if constexpr (!kSeconds.empty()) {
    hit = _mm256_and_si256(hit, wideAnyOf<kSeconds>(next, std::make_index_sequence<kSeconds.size()>{}));
  }
  if constexpr (!kThirds.empty()) {
    hit = _mm256_and_si256(hit, wideAnyOf<kThirds>(third, std::make_index_sequence<kThirds.size()>{}));
  }
  return hit;
}

template <std::size_t... R>
[[gnu::target("avx2")]] std::uint32_t wideBlockCandidates(const unsigned char* at,
                                                           std::index_sequence<R...>) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
  const __m256i third = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 2));
  __m256i any = _mm256_setzero_si256();
  ((any = _mm256_or_si256(any, wideRowHits<R>(bytes, next, third))), ...);
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(any));
}

[[gnu::target("avx2")]] void wideLookAtCandidates(PatternScan& scan, const unsigned char* padded,
                                                  std::size_t last) {
  for (std::size_t k = 0; k < last; k += kWideBlock) {
    std::uint32_t hits =
        wideBlockCandidates(padded + k, std::make_index_sequence<kBlockFilter.size()>{});
    if (last - k < kWideBlock) hits &= (std::uint32_t{1} << (last - k)) - 1;
    for (; hits != 0; hits &= hits - 1) {
      scan.lookAt(k + static_cast<std::size_t>(std::countr_zero(hits)));
    }
  }
}
#endif

// Each byte is looked at with the one after it; the last byte has none.
// The filter reads whole blocks from the padded copy, the tables its bytes.
FirstPositions findFirstPositionsWith(const PaddedLine& padded, bool wide) {
  PatternScan scan(padded.view());
  if (scan.size() == 0) return scan.found();
  const std::size_t last = scan.size() - 1;
#if defined(BIB_WIDE_FILTER)
  if (wide) {
    wideLookAtCandidates(scan, padded.data(), last);
  } else {
    lookAtCandidates(scan, padded.data(), last);
  }
#elif defined(__SSE2__)
  static_cast<void>(wide);
  lookAtCandidates(scan, padded.data(), last);
#else
  static_cast<void>(wide);
  for (std::size_t k = 0; k < last; ++k) scan.lookAt(k);
#endif
  scan.lookAtLast();
  return scan.found();
}

bool hasWideFilter() {
#if defined(BIB_WIDE_FILTER)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace

FirstPositions findFirstPositions(const LineString& line) {
  return findFirstPositionsWith(PaddedLine(line), hasWideFilter());
}

FirstPositions findFirstPositions(const PaddedLine& padded) {
  return findFirstPositionsWith(padded, hasWideFilter());
}

FirstPositions findFirstPositionsNarrow(const LineString& line) {
  return findFirstPositionsWith(PaddedLine(line), false);
}

}  // namespace bib::converter
