#include "common/utf8_whole_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/code_page_table.h"
#include "common/plain_run.h"
#if defined(BIB_WIDE_BLOCKS)
#include <immintrin.h>
#endif
#include "common/utf8.h"

namespace bib {
namespace {

constexpr unsigned char kLf = 0x0A;
constexpr unsigned char kCr = 0x0D;

// Copies a block of Width bytes whole and returns the bytes of it that stop
// a plain run, as a mask: 0 when all are plain.
template <std::size_t Width>
std::uint32_t copyPlainBlock(const unsigned char* from, unsigned char* to);

template <>
[[gnu::always_inline]] inline std::uint32_t copyPlainBlock<16>(const unsigned char* from,
                                                               unsigned char* to) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
  return stopsOf(block);
#else
  std::memcpy(to, from, 16);
  std::uint32_t stops = 0;
  for (std::size_t k = 0; k < 16; ++k) stops |= std::uint32_t{!isPlainByte(from[k])} << k;
  return stops;
#endif
}

#if defined(BIB_WIDE_BLOCKS)
// Not always_inline: a function of the wider target can only be inlined into
// one of the same target, which is where the compiler puts it.
template <>
[[gnu::target("avx2")]] inline std::uint32_t copyPlainBlock<32>(const unsigned char* from,
                                                                unsigned char* to) {
  const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), block);
  // As stopsOf(): only the plain bytes are greater than the last control byte.
  const __m256i lastControl = _mm256_set1_epi8(static_cast<char>(kFirstPlainByte - 1));
  return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(block, lastControl)));
}
#endif

// Each block is copied whole into a text with room for it: no block reaches
// past the bytes looked at, and the text never runs ahead of them, so no
// byte past kWholeLineRoom is written. The last bytes before the end of those
// are left to the plain way. A held byte is noted only once the whole line is
// known to be taken. The line's length, or kNotTaken.
template <std::size_t Width>
[[gnu::always_inline]] inline std::size_t decodeBy(BufferedInput& input, StandIns& standIns,
                                                   bool perRecord, unsigned char* text) {
  // The longest line taken: 255 bytes and a CR LF.
  constexpr std::size_t kLongest = kWholeLineRoom;
  const unsigned char* bytes = input.data();
  const std::size_t size = std::min(input.availableBeforeEndOfText(), kLongest);
  if (size < Width) return kNotTaken;
  const std::size_t lastBlock = size - Width;
  // A two-byte character takes two bytes of the line, so at most half of
  // them are held bytes.
  unsigned char held[kLongest / 2];
  std::size_t heldCount = 0;
  std::size_t length = 0;
  std::size_t k = 0;
  for (;;) {
    if (k > lastBlock) return kNotTaken;
    const std::uint32_t stops = copyPlainBlock<Width>(bytes + k, text + length);
    // A block of plain bytes moves on by its width, not by a count worked
    // out from its bytes, so the next block's load need not wait for this
    // one's test.
    if (stops == 0) {
      k += Width;
      length += Width;
      continue;
    }
    const auto run = static_cast<std::size_t>(std::countr_zero(stops));
    k += run;
    length += run;
    const unsigned char lead = bytes[k];
    if (lead == kLf) break;
    if (k + 1 == size) return kNotTaken;
    const unsigned char next = bytes[k + 1];
    if (lead == kCr) {
      if (next != kLf) return kNotTaken;
      ++k;
      break;
    }
    if ((lead != 0xC2 && lead != 0xC3) || !utf8::kContinuation.holds(next)) return kNotTaken;
    const unsigned char byte =
        kLatin1Bytes[utf8::withContinuation(utf8::leadBits(lead, 1), next) - 0x80];
    if (byte == 0 || (perRecord && standIns.characterOf(byte) != 0)) return kNotTaken;
    if (kIsStandInByte[byte]) held[heldCount++] = byte;
    text[length++] = byte;
    k += 2;
  }
  if (length > static_cast<std::size_t>(LineString::kCapacity)) return kNotTaken;
  if (!perRecord) standIns.clear();
  for (std::size_t h = 0; h < heldCount; ++h) standIns.noteHeld(held[h]);
  input.advance(k + 1);
  return length;
}

// The same into a line string, by way of a text of its own.
template <std::size_t Width>
[[gnu::always_inline]] inline bool takeBy(BufferedInput& input, StandIns& standIns, bool perRecord,
                                          LineString& into) {
  unsigned char text[kWholeLineRoom];
  const std::size_t length = decodeBy<Width>(input, standIns, perRecord, text);
  if (length == kNotTaken) return false;
  into.assign({reinterpret_cast<const char*>(text), length});
  return true;
}

}  // namespace

bool takeWholeUtf8LineNarrow(BufferedInput& input, StandIns& standIns, bool perRecord,
                             LineString& into) {
  return takeBy<16>(input, standIns, perRecord, into);
}

#if defined(BIB_WIDE_BLOCKS)
[[gnu::target("avx2")]] bool takeWholeUtf8LineWide(BufferedInput& input, StandIns& standIns,
                                                   bool perRecord, LineString& into) {
  return takeBy<32>(input, standIns, perRecord, into);
}
#else
bool takeWholeUtf8LineWide(BufferedInput& input, StandIns& standIns, bool perRecord,
                           LineString& into) {
  return takeBy<16>(input, standIns, perRecord, into);
}
#endif

std::size_t decodeWholeUtf8LineNarrow(BufferedInput& input, StandIns& standIns, bool perRecord,
                                      unsigned char* room) {
  return decodeBy<16>(input, standIns, perRecord, room);
}

#if defined(BIB_WIDE_BLOCKS)
[[gnu::target("avx2")]] std::size_t decodeWholeUtf8LineWide(BufferedInput& input,
                                                            StandIns& standIns, bool perRecord,
                                                            unsigned char* room) {
  return decodeBy<32>(input, standIns, perRecord, room);
}
#else
std::size_t decodeWholeUtf8LineWide(BufferedInput& input, StandIns& standIns, bool perRecord,
                                    unsigned char* room) {
  return decodeBy<16>(input, standIns, perRecord, room);
}
#endif

}  // namespace bib
