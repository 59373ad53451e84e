#pragma once
// The shape of well-formed UTF-8, byte by byte, as Unicode's table of
// well-formed sequences gives it: no overlong forms, no surrogates, nothing
// past U+10FFFF. A reader that takes one byte at a time, across the refills
// of its buffer, checks each byte against the range its place allows.

#include <cstddef>

namespace bib::utf8 {

inline constexpr char32_t kByteOrderMark = 0xFEFF;
inline constexpr std::size_t kMaxSequence = 4;

struct ByteRange {
  unsigned char low;
  unsigned char high;
  constexpr bool holds(unsigned char byte) const { return byte >= low && byte <= high; }
};

inline constexpr ByteRange kContinuation{0x80, 0xBF};

// How many bytes follow a lead byte, or -1 for a byte that cannot begin a
// character (a continuation byte, C0, C1, F5 to FF).
constexpr int tailLength(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

// Where the byte after a lead byte may lie. The narrower ranges are those
// that would otherwise allow an overlong form (E0, F0), a surrogate (ED) or
// a character past U+10FFFF (F4).
constexpr ByteRange secondByteRange(unsigned char lead) {
  switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return kContinuation;
  }
}

// The bits a lead byte gives to its character.
constexpr char32_t leadBits(unsigned char lead, int tail) {
  constexpr unsigned char kMasks[] = {0x7F, 0x1F, 0x0F, 0x07};
  return lead & kMasks[tail];
}

constexpr char32_t withContinuation(char32_t sofar, unsigned char byte) {
  return (sofar << 6) | (byte & 0x3F);
}

// Writes the UTF-8 bytes of a character (at most U+10FFFF) and returns how many.
constexpr std::size_t encode(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace bib::utf8
