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

bool matchesAt(const LineString& line, int pos, std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int byte = line.at(pos + static_cast<int>(k));
    const bool same =
        text[k] == kAnyDigit ? isDigit(byte) : byte == static_cast<unsigned char>(text[k]);
    if (!same) return false;
  }
  return true;
}

// Records the patterns among `candidates` that stand at pos; returns them.
PatternSet takeMatches(const LineString& line, int pos, PatternSet candidates,
                       FirstPositions& found) {
  PatternSet taken = 0;
  while (candidates != 0) {
    const int p = std::countr_zero(candidates);
    candidates &= candidates - 1;
    if (matchesAt(line, pos, kPatterns[p].text)) {
      found.*kPatterns[p].where = pos;
      taken |= PatternSet{1} << p;
    }
  }
  return taken;
}

// A coarser filter that sixteen positions at a time pass through before
// the tables: a byte from `first` followed by one of `seconds` (by any byte
// when `seconds` is empty). Blanks and "1" are common in a line; the bytes
// after them keep most of those out.
struct BlockFilterRow {
  char first;
  std::string_view seconds;
};
constexpr std::array kBlockFilter = {
    BlockFilterRow{'[', ""}, BlockFilterRow{'<', ""},  BlockFilterRow{'>', ""},
    BlockFilterRow{'-', ""}, BlockFilterRow{':', ""},  BlockFilterRow{'(', ""},
    BlockFilterRow{'1', "9"}, BlockFilterRow{' ', "Ip"},
};

constexpr bool blockFilterPasses(unsigned char first, std::size_t second) {
  for (const BlockFilterRow& row : kBlockFilter) {
    if (static_cast<unsigned char>(row.first) != first) continue;
    if (row.seconds.empty()) return true;
    for (const char c : row.seconds) {
      if (second == static_cast<unsigned char>(c)) return true;
    }
  }
  return false;
}

// Every pair of bytes that can begin a pattern passes the filter, so the
// filter only ever saves work and never hides a first occurrence.
constexpr bool blockFilterCoversThePatterns() {
  for (std::size_t first = 0; first < 256; ++first) {
    for (std::size_t second = 0; second < 256; ++second) {
      const bool begins = (kFirstByte[first] & kSecondByte[second]) != 0;
      if (begins && !blockFilterPasses(static_cast<unsigned char>(first), second)) return false;
    }
  }
  return true;
}
static_assert(blockFilterCoversThePatterns());

// Walks the line once and keeps, for each pattern, the first position where
// it stands.
class PatternScan {
 public:
  explicit PatternScan(const LineString& line) : line_(line), bytes_(line.view()) {}

  // Position k (0-based) with the byte after it, which must be in the line.
  void lookAt(std::size_t k) {
    const PatternSet candidates =
        kFirstByte[byteAt(k)] & kSecondByte[byteAt(k + 1)] & open_;
    if (candidates != 0) open_ &= ~takeMatches(line_, static_cast<int>(k) + 1, candidates, found_);
  }
  // The last position: no byte follows it.
  void lookAtLast() {
    const std::size_t k = bytes_.size() - 1;
    const PatternSet candidates = kFirstByte[byteAt(k)] & kSecondByte[kPastTheEnd] & open_;
    if (candidates != 0) takeMatches(line_, static_cast<int>(k) + 1, candidates, found_);
  }

  std::size_t size() const { return bytes_.size(); }
  const FirstPositions& found() const { return found_; }

 private:
  unsigned char byteAt(std::size_t k) const { return static_cast<unsigned char>(bytes_[k]); }

  const LineString& line_;
  const std::string_view bytes_;
  FirstPositions found_;
  PatternSet open_ = kAllPatterns;
};

#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;

// The bytes of row R of the filter that stand at each of the sixteen
// positions, with a byte after them that the row allows. Expanded at compile
// time from the table, so every comparison is with a constant.
template <std::size_t R>
__m128i rowHits(__m128i bytes, __m128i next) {
  constexpr BlockFilterRow row = kBlockFilter[R];
  const __m128i hit = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(row.first));
  if constexpr (row.seconds.empty()) {
    return hit;
  } else {
    return [&]<std::size_t... S>(std::index_sequence<S...>) {
      __m128i follows = _mm_setzero_si128();
      ((follows = _mm_or_si128(follows, _mm_cmpeq_epi8(next, _mm_set1_epi8(row.seconds[S])))),
       ...);
      return _mm_and_si128(hit, follows);
    }(std::make_index_sequence<row.seconds.size()>{});
  }
}

// One bit for each of the sixteen positions from `at` on that passes the
// filter; seventeen bytes must be readable there.
std::uint32_t blockCandidates(const unsigned char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
  const __m128i passed = [&]<std::size_t... R>(std::index_sequence<R...>) {
    __m128i any = _mm_setzero_si128();
    ((any = _mm_or_si128(any, rowHits<R>(bytes, next))), ...);
    return any;
  }(std::make_index_sequence<kBlockFilter.size()>{});
  return static_cast<std::uint32_t>(_mm_movemask_epi8(passed));
}
#endif

}  // namespace

// Each byte is looked at with the one after it; the last byte has none.
FirstPositions findFirstPositions(const LineString& line) {
  PatternScan scan(line);
  if (scan.size() == 0) return scan.found();
  const std::size_t last = scan.size() - 1;
#if defined(__SSE2__)
  // The filter reads whole blocks, so it works on a copy of the line with
  // room after it; only the positions it passes go on to the tables, which
  // read the line itself.
  std::array<unsigned char, LineString::kCapacity + kBlock + 1> padded;
  std::memcpy(padded.data(), line.view().data(), scan.size());
  std::memset(padded.data() + scan.size(), 0, kBlock + 1);
  for (std::size_t k = 0; k < last; k += kBlock) {
    std::uint32_t hits = blockCandidates(padded.data() + k);
    if (last - k < kBlock) hits &= (std::uint32_t{1} << (last - k)) - 1;
    for (; hits != 0; hits &= hits - 1) {
      scan.lookAt(k + static_cast<std::size_t>(std::countr_zero(hits)));
    }
  }
#else
  for (std::size_t k = 0; k < last; ++k) scan.lookAt(k);
#endif
  scan.lookAtLast();
  return scan.found();
}

}  // namespace bib::converter
