#pragma once
// Code page 850 as Unicode: the character of each byte, its UTF-8 bytes,
// and the byte of a character. The lower half is ASCII with its control
// codes, as the C library's CP850 conversion gives it; the table is checked
// against that. Every program and the export read the code page here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/utf8.h"

namespace bib {

inline constexpr std::array<char16_t, 128> kCodePageUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// The character of a code page 850 byte.
constexpr char32_t unicodeOf(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kCodePageUpperHalf[byte - 0x80]};
}

// The UTF-8 bytes of a code page 850 byte's character: at most three.
struct CodePageUtf8 {
  std::array<char, 3> bytes;
  unsigned char size;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

inline constexpr std::array<CodePageUtf8, 256> kUtf8OfCodePage = [] {
  std::array<CodePageUtf8, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    char text[utf8::kMaxSequence] = {};
    const std::size_t size = utf8::encode(unicodeOf(static_cast<unsigned char>(byte)), text);
    for (std::size_t k = 0; k < table[byte].bytes.size(); ++k) table[byte].bytes[k] = text[k];
    table[byte].size = static_cast<unsigned char>(size);
  }
  return table;
}();

constexpr std::string_view utf8OfCodePageByte(unsigned char byte) {
  return kUtf8OfCodePage[byte].view();
}

// The bytes of U+0080 to U+00FF, where most characters of the code page
// lie, by index; 0 where it has none.
inline constexpr std::array<unsigned char, 128> kLatin1Bytes = [] {
  std::array<unsigned char, 128> table{};
  for (int k = 0; k < 128; ++k) {
    const char32_t character = kCodePageUpperHalf[k];
    if (character >= 0x80 && character < 0x100) {
      table[character - 0x80] = static_cast<unsigned char>(0x80 + k);
    }
  }
  return table;
}();

// The code page 850 byte of a character, or nothing when the code page lacks it.
std::optional<unsigned char> codePageByteOf(char32_t character);

}  // namespace bib
