#include "converter/normalise_line.h"

#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the processor has AVX2 the test reads 32 bytes at a time, chosen at
// run time as the first-position filter's width is.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BIB_WIDE_TEST 1
#include <immintrin.h>
#endif

#include "converter/line_scans.h"

namespace bib::converter {
namespace {

constexpr std::string_view kPeriodComma = ".,";
constexpr std::string_view kSemicolonAmpersand = ";& ";
constexpr unsigned char kSemicolon = ';';
// A line holds many periods and few commas: ".," is looked for by its comma.
constexpr std::size_t kByComma = 1;

int findPeriodComma(const LineString& line, int from = 1) {
  return findByAnchor(line, kPeriodComma, kByComma, from);
}

// First pass: wherever "." is followed by ",", the comma becomes ";" and the
// byte after it goes, whatever it is; a comma that ends the line goes itself.
// The pass resumes after the removed byte, which is where the original
// left-to-right walk over the shortened line would look next. Every change
// shortens the line behind the search, so it is made in place.
void joinPeriodComma(LineString& line) {
  for (int hit = findPeriodComma(line); hit > 0; hit = findPeriodComma(line, hit + 2)) {
    const int comma = hit + 1;
    if (comma == line.length()) {
      line.erase(comma, 1);
      return;
    }
    line.set(comma, kSemicolon);
    line.erase(comma + 1, 1);
  }
}

// Second pass: ";& " loses its "& ". The ";" stays and the pass goes on
// after the removed bytes.
void dropAmpersand(LineString& line) {
  constexpr int kAmpersandAndBlank = 2;
  for (int hit = line.find(kSemicolonAmpersand); hit > 0;
       hit = line.find(kSemicolonAmpersand, hit + 1)) {
    line.erase(hit + 1, kAmpersandAndBlank);
  }
}

// Whether the line may need the passes: it holds ".," or a ";". A line
// with neither holds no ".," for the first pass to join, so none that could
// give the second pass its ";& ". The zero bytes after the line match none.
#if defined(__SSE2__)
bool mayHoldSeparatorNarrow(const PaddedLine& padded) {
  constexpr std::size_t kBlock = 16;
  for (std::size_t k = 0; k < padded.size(); k += kBlock) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded.data() + k));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded.data() + k + 1));
    const __m128i periodComma = _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')),
                                              _mm_cmpeq_epi8(next, _mm_set1_epi8(',')));
    const __m128i semicolon = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'));
    if (_mm_movemask_epi8(_mm_or_si128(periodComma, semicolon)) != 0) return true;
  }
  return false;
}
#endif

#if defined(BIB_WIDE_TEST)
[[gnu::target("avx2")]] bool mayHoldSeparatorWide(const PaddedLine& padded) {
  constexpr std::size_t kBlock = 32;
  for (std::size_t k = 0; k < padded.size(); k += kBlock) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded.data() + k));
    const __m256i next =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded.data() + k + 1));
    const __m256i periodComma = _mm256_and_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('.')),
                                                 _mm256_cmpeq_epi8(next, _mm256_set1_epi8(',')));
    const __m256i semicolon = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(';'));
    if (_mm256_movemask_epi8(_mm256_or_si256(periodComma, semicolon)) != 0) return true;
  }
  return false;
}
#endif

bool mayHoldSeparator(const PaddedLine& padded, bool wide) {
#if defined(BIB_WIDE_TEST)
  if (wide) return mayHoldSeparatorWide(padded);
#endif
  static_cast<void>(wide);
#if defined(__SSE2__)
  return mayHoldSeparatorNarrow(padded);
#else
  const std::string_view bytes = padded.view();
  return bytes.find(kPeriodComma) != std::string_view::npos ||
         bytes.find(kSemicolon) != std::string_view::npos;
#endif
}

bool hasWideTest() {
#if defined(BIB_WIDE_TEST)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

void normaliseLineWith(PaddedLine& padded, LineString& scratch, Landmarks& landmarks, bool wide) {
  if (!mayHoldSeparator(padded, wide)) {
    const int length = static_cast<int>(padded.size());
    landmarks.tooLong = length == LineView::kCapacity;
    landmarks.lineEnd = length;
    landmarks.bodyEnd = length;
    return;
  }
  scratch.assign(padded.view());
  normaliseLine(scratch, landmarks);
  padded.copy(scratch);
}

}  // namespace

void normaliseLine(LineString& line, Landmarks& landmarks) {
  landmarks.tooLong = line.full();
  joinPeriodComma(line);
  dropAmpersand(line);
  landmarks.lineEnd = line.length();
  landmarks.bodyEnd = line.length();
}

void normaliseLineFast(PaddedLine& padded, LineString& scratch, Landmarks& landmarks) {
  normaliseLineWith(padded, scratch, landmarks, hasWideTest());
}

void normaliseLineFastNarrow(PaddedLine& padded, LineString& scratch, Landmarks& landmarks) {
  normaliseLineWith(padded, scratch, landmarks, false);
}

}  // namespace bib::converter
