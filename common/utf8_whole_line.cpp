#include "common/utf8_whole_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/code_page_table.h"
#include "common/plain_run.h"
#include "common/utf8.h"

namespace bib {
namespace {

constexpr unsigned char kLf = 0x0A;
constexpr unsigned char kCr = 0x0D;
constexpr std::size_t kBlock = 16;

// Copies a block of sixteen bytes whole and returns the bytes of it that
// stop a plain run, as a mask: 0 when all are plain.
std::uint32_t copyPlainBlock(const unsigned char* from, unsigned char* to) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
  return stopsOf(block);
#else
  std::memcpy(to, from, kBlock);
  std::uint32_t stops = 0;
  for (std::size_t k = 0; k < kBlock; ++k) stops |= std::uint32_t{!isPlainByte(from[k])} << k;
  return stops;
#endif
}

}  // namespace

// Each block is copied whole into a text with room for it: no block reaches
// past the bytes looked at, and the text never runs ahead of them, so no
// byte past kWholeLineRoom is written. The last bytes before the end of those
// are left to the plain way. A held byte is noted only once the whole line is
// known to be taken.
std::size_t decodeWholeUtf8Line(BufferedInput& input, StandIns& standIns, bool perRecord,
                                unsigned char* text) {
  // The longest line taken: 255 bytes and a CR LF.
  constexpr std::size_t kLongest = kWholeLineRoom;
  const unsigned char* bytes = input.data();
  const std::size_t size = std::min(input.availableBeforeEndOfText(), kLongest);
  if (size < kBlock) return kNotTaken;
  const std::size_t lastBlock = size - kBlock;
  // A two-byte character takes two bytes of the line, so at most half of
  // them are held bytes.
  unsigned char held[kLongest / 2];
  std::size_t heldCount = 0;
  std::size_t length = 0;
  std::size_t k = 0;
  for (;;) {
    if (k > lastBlock) return kNotTaken;
    const std::uint32_t stops = copyPlainBlock(bytes + k, text + length);
    // A block of plain bytes moves on by its width, not by a count worked
    // out from its bytes, so the next block's load need not wait for this
    // one's test.
    if (stops == 0) {
      k += kBlock;
      length += kBlock;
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

// By way of a text of its own.
bool takeWholeUtf8Line(BufferedInput& input, StandIns& standIns, bool perRecord,
                       LineString& into) {
  unsigned char text[kWholeLineRoom];
  const std::size_t length = decodeWholeUtf8Line(input, standIns, perRecord, text);
  if (length == kNotTaken) return false;
  into.assign({reinterpret_cast<const char*>(text), length});
  return true;
}

}  // namespace bib
