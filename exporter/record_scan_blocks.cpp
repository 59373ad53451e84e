// The scan of a record sixteen bytes a compare, 64 bytes a step, for
// machines with SSE2: the rule is record_scan.cpp's byte at a time, which
// the tests and the fuzz target hold this to. A record file's records are
// a few short lines each, and the bits of a step find every line end and
// colon among them where the bytes were looked at one by one.

#include <bit>
#include <cstring>

#include "exporter/line_ends.h"
#include "exporter/record_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace bib::exporter {
namespace {

using scan_detail::kTagColon;

constexpr std::size_t kChunk = 64;

constexpr std::uint64_t lowBits(std::size_t count) { return (std::uint64_t{1} << count) - 1; }

std::uint64_t bitsOf(__m128i bytes, char c, unsigned shift) {
  const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
  return std::uint64_t{bits} << shift;
}

// The CRs and colons of 64 bytes a bit each, the bytes copied to `to`.
struct ChunkBits {
  std::uint64_t crs = 0;
  std::uint64_t colons = 0;
};
ChunkBits chunkBits(const char* from, char* to) {
  ChunkBits bits;
  for (unsigned k = 0; k < kChunk / 16; ++k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * k), bytes);
    bits.crs |= bitsOf(bytes, '\r', 16 * k);
    bits.colons |= bitsOf(bytes, ':', 16 * k);
  }
  return bits;
}

// The chunk at `at`; past the end of `bytes`, zeros, which are neither CR
// nor colon.
ChunkBits chunkAt(std::string_view bytes, std::size_t at, char* to) {
  if (at + kChunk <= bytes.size()) return chunkBits(bytes.data() + at, to + at);
  alignas(16) char tail[kChunk] = {};
  std::memcpy(tail, bytes.data() + at, bytes.size() - at);
  return chunkBits(tail, to + at);
}

}  // namespace

// 64 bytes a step: the CRs and colons of a chunk a bit each. The tags'
// colons are found from the CR bits and taken away; of the colons left,
// those below a CR are its line's, those above it the next line's.
std::size_t scanRecord(std::string_view bytes, std::size_t longest, char* to,
                       ScannedRecord& record) {
  record.count = 0;
  record.colonLines = 0;
  std::size_t lineStart = 0;
  // The CRs of the chunk before, as far as they reach into this one; the
  // record's start stands as one two bytes before it.
  std::uint64_t crsBefore = 0;
  std::uint64_t tagColonsBefore = std::uint64_t{1} << kTagColon;
  // The line being read held a colon in a chunk before this one.
  bool colonBefore = false;
  for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
    const ChunkBits bits = chunkAt(bytes, at, to);
    // A line's third byte is four after the CR before it, unless a CR
    // stands two after that one: the line between is empty.
    const std::uint64_t tagColons =
        ((bits.crs << 4) | tagColonsBefore) & ~((bits.crs << 2) | crsBefore);
    std::uint64_t colons = bits.colons & ~tagColons;
    tagColonsBefore = bits.crs >> (kChunk - 4);
    crsBefore = bits.crs >> (kChunk - 2);
    for (std::uint64_t crs = bits.crs; crs != 0; crs &= crs - 1) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(crs));
      const std::size_t end = at + bit;
      const bool colon = colonBefore || (colons & lowBits(bit)) != 0;
      if (!scan_detail::addLine(bytes, lineStart, end, longest, colon, to, record)) return 0;
      if (scan_detail::isRecordEnd(bytes, lineStart, end)) {
        to[end + 1] = '\n';
        return end + kLineEndBytes.size();
      }
      colons &= ~lowBits(bit);
      colonBefore = false;
      lineStart = end + kLineEndBytes.size();
    }
    colonBefore = colonBefore || colons != 0;
  }
  return 0;
}
}  // namespace bib::exporter
#endif
