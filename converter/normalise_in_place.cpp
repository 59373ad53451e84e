// The normalisation of a line held in its padded copy, without a search or
// a move per separator: one vector pass gives the bitmaps of the ".," and
// the ";" of the line, the edits of both passes are worked out from them in
// the line's own positions, and the line is then moved together once.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "converter/normalise_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the processor has AVX2 the pass reads 32 bytes at a time, chosen at
// run time as the first-position pass's width is.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BIB_WIDE_TEST 1
#include <immintrin.h>
#endif

namespace bib::converter {
namespace {

constexpr unsigned char kPeriod = '.';
constexpr unsigned char kComma = ',';
constexpr unsigned char kSemicolon = ';';
constexpr unsigned char kAmpersand = '&';
constexpr unsigned char kBlank = ' ';

// One bit for each position of a line, 0-based.
class LineBits {
 public:
  static constexpr std::size_t kWords = 4;
  static_assert(kWords * 64 >= LineView::kCapacity);

  void set(std::size_t k) { words_[k / 64] |= std::uint64_t{1} << (k % 64); }
  void setWord(std::size_t w, std::uint64_t bits) { words_[w] = bits; }
  bool test(std::size_t k) const { return (words_[k / 64] >> (k % 64) & 1) != 0; }
  bool none() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }

  // f(k) for every set bit, in ascending order; f returns false to stop.
  template <typename F>
  void forEach(F f) const {
    for (std::size_t w = 0; w < kWords; ++w) {
      for (std::uint64_t m = words_[w]; m != 0; m &= m - 1) {
        if (!f(w * 64 + static_cast<std::size_t>(std::countr_zero(m)))) return;
      }
    }
  }

 private:
  std::array<std::uint64_t, kWords> words_{};
};

struct Separators {
  LineBits periodComma;  // "." followed by ","
  LineBits semicolon;    // ";"
  bool hasPeriodComma = false;
  bool any = false;
};

// Each 64 positions' bitmaps are put together in registers and stored
// once: an update of the stored words for every block would make each
// block wait for the one before.
constexpr std::size_t kChunk = 64;

#if defined(__SSE2__)
Separators separatorsNarrow(const PaddedLine& padded) {
  constexpr std::size_t kBlock = 16;
  Separators found;
  std::uint64_t any = 0;
  std::uint64_t anyPeriodComma = 0;
  for (std::size_t base = 0; base < padded.size(); base += kChunk) {
    std::uint64_t periodCommas = 0;
    std::uint64_t semicolons = 0;
    for (std::size_t k = 0; k < kChunk; k += kBlock) {
      const unsigned char* at = padded.data() + base + k;
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
      const __m128i periodComma = _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(kPeriod))),
                                                _mm_cmpeq_epi8(next, _mm_set1_epi8(static_cast<char>(kComma))));
      const __m128i semicolon = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(kSemicolon)));
      periodCommas |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(periodComma))} << k;
      semicolons |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(semicolon))} << k;
    }
    found.periodComma.setWord(base / kChunk, periodCommas);
    found.semicolon.setWord(base / kChunk, semicolons);
    any |= periodCommas | semicolons;
    anyPeriodComma |= periodCommas;
  }
  found.any = any != 0;
  found.hasPeriodComma = anyPeriodComma != 0;
  return found;
}
#else
Separators separatorsNarrow(const PaddedLine& padded) {
  Separators found;
  const unsigned char* bytes = padded.data();
  for (std::size_t k = 0; k < padded.size(); ++k) {
    if (bytes[k] == kPeriod && bytes[k + 1] == kComma) found.periodComma.set(k);
    if (bytes[k] == kSemicolon) found.semicolon.set(k);
  }
  found.hasPeriodComma = !found.periodComma.none();
  found.any = found.hasPeriodComma || !found.semicolon.none();
  return found;
}
#endif

#if defined(BIB_WIDE_TEST)
// Only functions that carry the target attribute themselves may use AVX2,
// so no lambda does.
[[gnu::target("avx2")]] __m256i wideLoad(const unsigned char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

[[gnu::target("avx2")]] std::uint64_t wideBits(__m256i low, __m256i high) {
  return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(low))} |
         std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

[[gnu::target("avx2")]] Separators separatorsWide(const PaddedLine& padded) {
  constexpr std::size_t kBlock = 32;
  Separators found;
  std::uint64_t any = 0;
  std::uint64_t anyPeriodComma = 0;
  const __m256i period = _mm256_set1_epi8(static_cast<char>(kPeriod));
  const __m256i comma = _mm256_set1_epi8(static_cast<char>(kComma));
  const __m256i semicolon = _mm256_set1_epi8(static_cast<char>(kSemicolon));
  for (std::size_t base = 0; base < padded.size(); base += kChunk) {
    const unsigned char* at = padded.data() + base;
    const __m256i low = wideLoad(at);
    const __m256i lowNext = wideLoad(at + 1);
    const __m256i high = wideLoad(at + kBlock);
    const __m256i highNext = wideLoad(at + kBlock + 1);
    const std::uint64_t periodCommas =
        wideBits(_mm256_and_si256(_mm256_cmpeq_epi8(low, period), _mm256_cmpeq_epi8(lowNext, comma)),
                 _mm256_and_si256(_mm256_cmpeq_epi8(high, period), _mm256_cmpeq_epi8(highNext, comma)));
    const std::uint64_t semicolons =
        wideBits(_mm256_cmpeq_epi8(low, semicolon), _mm256_cmpeq_epi8(high, semicolon));
    found.periodComma.setWord(base / kChunk, periodCommas);
    found.semicolon.setWord(base / kChunk, semicolons);
    any |= periodCommas | semicolons;
    anyPeriodComma |= periodCommas;
  }
  found.any = any != 0;
  found.hasPeriodComma = anyPeriodComma != 0;
  return found;
}
#endif

Separators separators(const PaddedLine& padded, bool wide) {
#if defined(BIB_WIDE_TEST)
  if (wide) return separatorsWide(padded);
#endif
  static_cast<void>(wide);
  return separatorsNarrow(padded);
}

bool hasWideTest() {
#if defined(BIB_WIDE_TEST)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// The first pass in the line's own positions: each ".," that the pass's
// left-to-right walk meets has its comma made a ";" and the byte after it
// removed; the walk goes on after the removed byte, so a ".," that begins
// there is not met. A comma that ends the line is removed itself. The ";"
// made join `semicolons`. The bits are set one word at a time and read so:
// a read of two words at once just after would wait for the stores.
void joinPeriodComma(PaddedLine& padded, const LineBits& periodComma, LineBits& semicolons,
                     LineBits& removed) {
  const std::size_t last = padded.size() - 1;
  std::size_t skipped = LineView::kCapacity;
  periodComma.forEach([&](std::size_t k) {
    if (k == skipped) return true;
    if (k + 1 == last) {
      removed.set(last);
      return false;
    }
    padded.setByte(k + 1, kSemicolon);
    semicolons.set(k + 1);
    removed.set(k + 2);
    skipped = k + 2;
    return true;
  });
}

// The second pass on what the first left: a ";" whose next two bytes are
// "& " loses them. The first pass removes only the byte after a ";" it made,
// so the next byte after any ";" is the one after it, or the one after that
// where that was removed, and the byte following is never removed. Returns
// whether it removed any.
bool dropAmpersand(const PaddedLine& padded, const LineBits& semicolons, LineBits& removed) {
  const unsigned char* bytes = padded.data();
  bool dropped = false;
  semicolons.forEach([&](std::size_t k) {
    // A ";" that the first pass removed after one it made is no more.
    if (removed.test(k)) return true;
    const std::size_t next = removed.test(k + 1) ? k + 2 : k + 1;
    // The zero bytes after the line are neither.
    if (bytes[next] == kAmpersand && bytes[next + 1] == kBlank) {
      removed.set(next);
      removed.set(next + 1);
      dropped = true;
    }
    return true;
  });
  return dropped;
}

// The bytes between the removed ones moved together, sixteen at a time into
// the copy's spare array, whose blocks may run past each piece: the next
// piece writes over what they left there.
void removeBytes(PaddedLine& padded, const LineBits& removed) {
  constexpr std::size_t kBlock = 16;
  unsigned char* moved = padded.spare();
  const unsigned char* bytes = padded.data();
  std::memcpy(moved, bytes, PaddedLine::kWholeCopy);
  std::size_t to = 0;
  std::size_t from = 0;
  bool first = true;
  const auto movePiece = [&](std::size_t end) {
    for (std::size_t k = 0; k < end - from; k += kBlock) {
      std::memcpy(moved + to + k, bytes + from + k, kBlock);
    }
    to += end - from;
  };
  removed.forEach([&](std::size_t k) {
    if (first) {
      // Everything before the first removed byte stays where it is.
      to = k;
      first = false;
    } else {
      movePiece(k);
    }
    from = k + 1;
    return true;
  });
  movePiece(padded.size());
  padded.takeSpare(to);
}

void normaliseInPlace(PaddedLine& padded, Landmarks& landmarks, bool wide) {
  const int read = static_cast<int>(padded.size());
  landmarks.tooLong = read == LineView::kCapacity;
  const Separators found = separators(padded, wide);
  if (found.any) {
    LineBits removed;
    LineBits semicolons = found.semicolon;
    joinPeriodComma(padded, found.periodComma, semicolons, removed);
    // The first pass removes a byte for the first ".," it meets, if any.
    const bool joined = found.hasPeriodComma;
    if (dropAmpersand(padded, semicolons, removed) || joined) removeBytes(padded, removed);
  }
  landmarks.lineEnd = static_cast<int>(padded.size());
  landmarks.bodyEnd = landmarks.lineEnd;
}

}  // namespace

void normaliseLineFast(PaddedLine& padded, Landmarks& landmarks) {
  normaliseInPlace(padded, landmarks, hasWideTest());
}

void normaliseLineFastNarrow(PaddedLine& padded, Landmarks& landmarks) {
  normaliseInPlace(padded, landmarks, false);
}

}  // namespace bib::converter
