#pragma once
// The code page 850 letters that the sort key writes without their accents.

#include <array>
#include <initializer_list>
#include <string_view>

namespace bib::merger {

struct AccentRow {
  unsigned char plain;
  // The code page 850 bytes that stand for `plain` with an accent.
  std::string_view accented;
};

inline constexpr std::array<AccentRow, 10> kAccentRows{{
    {'A', "\xB5\xB7\x8E\xB6"},      // Á À Ä Â
    {'a', "\xA0\x85\x84\x83\xC6"},  // á à ä â ã
    {'E', "\x90\xD4\xD3\xD2"},      // É È Ë Ê
    {'e', "\x82\x8A\x89\x88"},      // é è ë ê
    {'i', "\x8B"},                  // ï
    {'O', "\xE0\xE3\x99\x9D"},      // Ó Ò Ö Ø
    {'o', "\xA2\x95\x94\xE4\x9B"},  // ó ò ö õ ø
    {'U', "\xE9\xEB\x9A"},          // Ú Ù Ü
    {'u', "\xA3\x97\x81\x96"},      // ú ù ü û
    {'n', "\xA4"},                  // ñ
}};

// ô has no row: it stays in the key.

// Every byte mapped to its plain letter; a byte without an accent to itself.
inline constexpr std::array<unsigned char, 256> kPlainLetter = [] {
  std::array<unsigned char, 256> plain{};
  for (int b = 0; b < 256; ++b) plain[b] = static_cast<unsigned char>(b);
  for (const AccentRow& row : kAccentRows) {
    for (const char c : row.accented) plain[static_cast<unsigned char>(c)] = row.plain;
  }
  return plain;
}();

}  // namespace bib::merger
