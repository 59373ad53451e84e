// The fast path of findFirstPositions (first_positions.h): one pass over the
// padded line, 64 positions a step, gives a bitmap for each row of a small
// table built from the texts; the rows that are one text each give its first
// position at once, the others pick out the few positions where a text may
// stand, which are then tested whole. It finds what the rule's search of the
// line for each text finds, far faster, since the search reads the line
// once for every text; the tests and the fuzz target hold it to that search.

#include "converter/first_positions.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(BIB_WIDE_BLOCKS)
#include <immintrin.h>
#endif

namespace bib::converter {
namespace {

using Pattern = FirstText;
constexpr auto& kPatterns = kFirstTexts;
static_assert(kPatterns.size() <= 32, "one bit per pattern");

// The vector pass computes, for each row below, the bitmap of the positions
// at which the row's first byte stands, followed by one of `seconds` and then
// one of `thirds` (any byte where these are empty). A row that names the
// field it sets is that one pattern, exactly: its first set bit is the
// pattern's first position, taken without a branch. The other rows only
// pick out candidates, which are tested whole: a "(" followed by what may
// begin a mark or a year of this century (not the "(19" of every year), a
// blank before "In" or "pp". About one position a line gets that far.
struct MaskRow {
  char first;
  std::string_view seconds;
  std::string_view thirds;
  int FirstPositions::*sets;
};
constexpr std::array kMaskRows = {
    MaskRow{'[', "", "", &FirstPositions::keywordOpen},
    MaskRow{'<', "", "", &FirstPositions::descriptionOpen},
    MaskRow{'>', "", "", &FirstPositions::descriptionClose},
    MaskRow{'-', "", "", &FirstPositions::dash},
    MaskRow{':', "", "", &FirstPositions::colon},
    MaskRow{'1', "9", "", &FirstPositions::nineteen},
    MaskRow{'(', "2EAp", "", nullptr},
    MaskRow{' ', "Ip", "np", nullptr},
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

// The pattern that a row sets, spelt out as the row tests it.
constexpr bool rowIsItsPattern(const MaskRow& row) {
  for (const Pattern& pattern : kPatterns) {
    if (pattern.where != row.sets) continue;
    const std::string_view text = pattern.text;
    return row.thirds.empty() && text[0] == row.first &&
           (row.seconds.empty() ? text.size() == 1
                                : text.size() == 2 && row.seconds.size() == 1 &&
                                      text[1] == row.seconds[0]);
  }
  return false;
}

// Every pattern is either a row of its own or passes a candidate row
// wherever it stands, so no first occurrence is missed; the zero bytes after
// the line match no row, since no row's bytes hold a zero; and a candidate's
// first byte begins no pattern of a row of its own, whose position the test of
// the candidate would then set a second time.
constexpr bool maskRowsCoverThePatterns() {
  for (const MaskRow& row : kMaskRows) {
    if (row.first == 0 || row.seconds.find('\0') != std::string_view::npos ||
        row.thirds.find('\0') != std::string_view::npos) {
      return false;
    }
    if (row.sets != nullptr && !rowIsItsPattern(row)) return false;
    if (row.sets != nullptr) continue;
    // A candidate row tests a second byte, so a candidate is never the last
    // byte of the line and its test may read the byte after it.
    if (row.seconds.empty()) return false;
    for (const MaskRow& own : kMaskRows) {
      if (own.sets != nullptr && own.first == row.first) return false;
    }
  }
  for (const Pattern& pattern : kPatterns) {
    bool covered = false;
    for (const MaskRow& row : kMaskRows) {
      covered = covered || row.sets == pattern.where ||
                (row.sets == nullptr && row.first == pattern.text[0] &&
                 admits(row.seconds, pattern.text, 1) && admits(row.thirds, pattern.text, 2));
    }
    if (!covered) return false;
  }
  return true;
}
static_assert(maskRowsCoverThePatterns());

// The rows' bitmaps of 64 positions.
constexpr std::size_t kChunk = 64;
using RowMasks = std::array<std::uint64_t, kMaskRows.size()>;

// A pattern as the eight bytes that begin at its position, read as one
// word (least significant byte first): the bytes it names under a mask, and
// 0x80 in each byte that must be a digit.
struct WordPattern {
  std::uint64_t value = 0;
  std::uint64_t mask = 0;
  std::uint64_t digits = 0;
};
constexpr std::size_t kWordBytes = 8;

constexpr WordPattern wordPattern(std::string_view text) {
  WordPattern word;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t shift = 8 * i;
    if (text[i] == kAnyDigit) {
      word.digits |= std::uint64_t{0x80} << shift;
    } else {
      word.value |= std::uint64_t{static_cast<unsigned char>(text[i])} << shift;
      word.mask |= std::uint64_t{0xFF} << shift;
    }
  }
  return word;
}

constexpr bool patternsFitAWord() {
  for (const Pattern& pattern : kPatterns) {
    if (pattern.text.size() > kWordBytes) return false;
  }
  return true;
}
static_assert(patternsFitAWord());

// Whether the bytes of `word` marked in `digits` are all digits: a digit
// XOR "0" is below 10, which adding 0x76 to its low seven bits tells by the
// byte's top bit, without a carry into the next byte.
constexpr bool digitsAt(std::uint64_t word, std::uint64_t digits) {
  const std::uint64_t ones = digits >> 7;
  const std::uint64_t y = (word ^ (ones * '0')) & (ones * 0xFF);
  const std::uint64_t tooLarge = (((y & (ones * 0x7F)) + ones * 0x76) | y) & digits;
  return tooLarge == 0;
}
static_assert(digitsAt(0x3930, 0x8080) && !digitsAt(0x3A30, 0x8080) && !digitsAt(0xB930, 0x8080));

// Whether a pattern's first position comes from a row of its own.
constexpr bool setByItsRow(const Pattern& pattern) {
  for (const MaskRow& row : kMaskRows) {
    if (row.sets == pattern.where) return true;
  }
  return false;
}

// Walks the line once and keeps, for each pattern, the first position where
// it stands.
class PatternScan {
 public:
  // The positions go into `found`, which the scan's caller returns: built
  // here in a copy of the scan's own and copied out whole, they would be read
  // in blocks just after their four-byte stores, which waits for the stores.
  PatternScan(std::string_view bytes, FirstPositions& found) : bytes_(bytes), found_(found) {}

  // The rows' bitmaps of the chunk that begins at `base`: a row of its own
  // keeps its first set bit, the candidates are tested whole.
  void takeChunk(std::size_t base, const RowMasks& masks) {
    std::uint64_t candidates = 0;
    [&]<std::size_t... R>(std::index_sequence<R...>) {
      ((kMaskRows[R].sets != nullptr ? takeFirst(firstIndex_[R], base, masks[R])
                                     : static_cast<void>(candidates |= masks[R])),
       ...);
    }(std::make_index_sequence<kMaskRows.size()>{});
    for (; candidates != 0; candidates &= candidates - 1) {
      takeCandidate(base + static_cast<std::size_t>(std::countr_zero(candidates)));
    }
  }
  // The positions of the rows of their own, after the last chunk.
  void finishChunks() {
    for (std::size_t r = 0; r < kMaskRows.size(); ++r) {
      if (kMaskRows[r].sets != nullptr) {
        const std::uint32_t at = firstIndex_[r];
        found_.*kMaskRows[r].sets = at < bytes_.size() ? static_cast<int>(at) + 1 : 0;
      }
    }
  }

  std::size_t size() const { return bytes_.size(); }

 private:
  // A candidate of a row at position k (0-based) of a padded copy: every
  // pattern of the candidate rows is tested there as one word, and each one
  // that stands there and was not found before takes the position; an
  // arithmetic selection, since which of them stands depends on the line.
  // Only the patterns that begin with the candidate's byte are tested.
  [[gnu::noinline]] void takeCandidate(std::size_t k) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes_.data() + k, kWordBytes);
    [&]<std::size_t... R>(std::index_sequence<R...>) {
      ((kMaskRows[R].sets == nullptr && static_cast<unsigned char>(bytes_[k]) ==
                                            static_cast<unsigned char>(kMaskRows[R].first)
            ? takeRowPatterns<R>(word, k)
            : void()),
       ...);
    }(std::make_index_sequence<kMaskRows.size()>{});
  }

  template <std::size_t R>
  void takeRowPatterns(std::uint64_t word, std::size_t k) {
    [&]<std::size_t... P>(std::index_sequence<P...>) {
      (takeIfStanding<R, P>(word, k), ...);
    }(std::make_index_sequence<kPatterns.size()>{});
  }

  template <std::size_t R, std::size_t P>
  void takeIfStanding(std::uint64_t word, std::size_t k) {
    if constexpr (!setByItsRow(kPatterns[P]) && kPatterns[P].text[0] == kMaskRows[R].first) {
      static constexpr WordPattern kWord = wordPattern(kPatterns[P].text);
      const bool stands = ((word ^ kWord.value) & kWord.mask) == 0;
      int& at = found_.*kPatterns[P].where;
      const bool takes = stands & digitsAt(word, kWord.digits) & (at == 0);
      at |= -static_cast<int>(takes) & (static_cast<int>(k) + 1);
    }
  }

  // Selects rather than branches, since whether a chunk holds a row's byte
  // depends on the line. An index below the chunk's base was found in an
  // earlier chunk and stays; any other is replaced by this chunk's, which
  // lies past the chunk (the count of trailing zeros of an empty bitmap is
  // 64) where the chunk holds none.
  static void takeFirst(std::uint32_t& at, std::size_t base, std::uint64_t mask) {
    const auto from = static_cast<std::uint32_t>(base);
    const std::uint32_t here = from + static_cast<std::uint32_t>(std::countr_zero(mask));
    at = at < from ? at : here;
  }

  const std::string_view bytes_;
  FirstPositions& found_;
  // The 0-based first position of each row of its own, so far; one past
  // the line where the line holds none.
  std::array<std::uint32_t, kMaskRows.size()> firstIndex_{};
};

#if defined(__SSE2__)
// The words of the candidates' patterns are read least significant byte
// first, as every processor with these vectors stores them.
static_assert(std::endian::native == std::endian::little);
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

// The positions at which row R stands. Expanded at compile time from the
// table, so every comparison is with a constant.
template <std::size_t R>
std::uint64_t rowBits(__m128i bytes, __m128i next, __m128i third) {
  static constexpr std::string_view kFirst{&kMaskRows[R].first, 1};
  static constexpr std::string_view kSeconds = kMaskRows[R].seconds;
  static constexpr std::string_view kThirds = kMaskRows[R].thirds;
  __m128i hit = anyOf<kFirst>(bytes);
  if constexpr (!kSeconds.empty()) hit = _mm_and_si128(hit, anyOf<kSeconds>(next));
  if constexpr (!kThirds.empty()) hit = _mm_and_si128(hit, anyOf<kThirds>(third));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(hit));
}

// The rows' bitmaps of the 64 positions from `at` on, sixteen at a time;
// 66 bytes must be readable there.
RowMasks chunkMasks(const unsigned char* at) {
  RowMasks masks{};
  for (std::size_t quarter = 0; quarter < kChunk; quarter += kBlock) {
    const auto load = [&](std::size_t offset) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + quarter + offset));
    };
    const __m128i bytes = load(0);
    const __m128i next = load(1);
    const __m128i third = load(2);
    [&]<std::size_t... R>(std::index_sequence<R...>) {
      ((masks[R] |= rowBits<R>(bytes, next, third) << quarter), ...);
    }(std::make_index_sequence<kMaskRows.size()>{});
  }
  return masks;
}

FirstPositions narrowFirstPositions(const PaddedLine& padded) {
  FirstPositions found;
  PatternScan scan(padded.view(), found);
  for (std::size_t base = 0; base < scan.size(); base += kChunk) {
    scan.takeChunk(base, chunkMasks(padded.data() + base));
  }
  scan.finishChunks();
  return found;
}
#endif

#if defined(BIB_WIDE_BLOCKS)
// The same bitmaps 32 positions at a time. Written out without lambdas:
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
[[gnu::target("avx2")]] std::uint64_t wideRowBits(__m256i bytes, __m256i next, __m256i third) {
  static constexpr std::string_view kFirst{&kMaskRows[R].first, 1};
  static constexpr std::string_view kSeconds = kMaskRows[R].seconds;
  static constexpr std::string_view kThirds = kMaskRows[R].thirds;
  __m256i hit = wideAnyOf<kFirst>(bytes, std::make_index_sequence<1>{});
  if constexpr (!kSeconds.empty()) {
    hit = _mm256_and_si256(hit, wideAnyOf<kSeconds>(next, std::make_index_sequence<kSeconds.size()>{}));
  }
  if constexpr (!kThirds.empty()) {
    hit = _mm256_and_si256(hit, wideAnyOf<kThirds>(third, std::make_index_sequence<kThirds.size()>{}));
  }
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(hit));
}

[[gnu::target("avx2")]] __m256i wideLoad(const unsigned char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

template <std::size_t... R>
[[gnu::target("avx2")]] RowMasks wideChunkMasks(const unsigned char* at, std::index_sequence<R...>) {
  const __m256i low = wideLoad(at);
  const __m256i lowNext = wideLoad(at + 1);
  const __m256i lowThird = wideLoad(at + 2);
  const __m256i high = wideLoad(at + kWideBlock);
  const __m256i highNext = wideLoad(at + kWideBlock + 1);
  const __m256i highThird = wideLoad(at + kWideBlock + 2);
  return RowMasks{(wideRowBits<R>(low, lowNext, lowThird) |
                   wideRowBits<R>(high, highNext, highThird) << kWideBlock)...};
}

// With the count of trailing zeros of BMI, which every processor with AVX2
// has, the count of an empty bitmap costs no test.
[[gnu::target("avx2,bmi")]] FirstPositions wideFirstPositions(const PaddedLine& padded) {
  FirstPositions found;
  PatternScan scan(padded.view(), found);
  for (std::size_t base = 0; base < scan.size(); base += kChunk) {
    scan.takeChunk(base, wideChunkMasks(padded.data() + base,
                                        std::make_index_sequence<kMaskRows.size()>{}));
  }
  scan.finishChunks();
  return found;
}
#endif

}  // namespace

// The bitmaps read whole chunks from the padded copy.
FirstPositions findFirstPositions(const PaddedLine& padded, BlockWidth width) {
  static_assert(PaddedLine::kPadding >= kChunk + 2, "a chunk and its two next bytes");
#if defined(BIB_WIDE_BLOCKS)
  if (width == BlockWidth::wide) return wideFirstPositions(padded);
#endif
  static_cast<void>(width);
#if defined(__SSE2__)
  return narrowFirstPositions(padded);
#else
  return findFirstPositionsBySearch(padded.line());
#endif
}

}  // namespace bib::converter
