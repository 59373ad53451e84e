/*
 * Finds the code page byte of a Unicode character. ASCII maps to itself, characters below 0x100
 * take a direct table lookup, and the rest go through a binary search of a table sorted at compile
 * time.
 */
#include "common/code_page_table.h"

#include <algorithm>
#include <utility>

namespace bib {
namespace {

struct CharacterByte {
  char32_t character;
  unsigned char byte;
};

// The upper half ordered by character, for a binary search.
constexpr std::array<CharacterByte, 128> kByCharacter = [] {
  std::array<CharacterByte, 128> table{};
  for (int k = 0; k < 128; ++k) {
    // The byte is stored beside its character because sorting loses the index it came from.
    table[k] = {kCodePageUpperHalf[k], static_cast<unsigned char>(0x80 + k)};
  }
  std::sort(table.begin(), table.end(),
            [](const CharacterByte& a, const CharacterByte& b) { return a.character < b.character; });
  return table;
}();

}  // namespace

std::optional<unsigned char> codePageByteOf(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character);
  if (character < 0x100) {
    const unsigned char byte = kLatin1Bytes[character - 0x80];
    // Zero can mark a missing character, since character 0 has already returned above.
    if (byte == 0) return std::nullopt;
    return byte;
  }
  const auto* hit = std::lower_bound(
      kByCharacter.begin(), kByCharacter.end(), character,
      [](const CharacterByte& entry, char32_t wanted) { return entry.character < wanted; });
  // lower_bound may stop at the next larger character, so the match must be confirmed.
  if (hit == kByCharacter.end() || hit->character != character) return std::nullopt;
  return hit->byte;
}

}  // namespace bib
