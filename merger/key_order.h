#pragma once
// The order of two sort keys told from the texts they would be formed from,
// where that can be done without forming them, and the order of two formed
// keys, both from where the bytes first differ.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bib::merger::key_order {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// How two byte strings part: which sorts first (of two where one is a prefix
// of the other, the shorter), and whether a byte from 0x80 up stands where
// they part or before it. Past the first difference, this may also count a
// few bytes of the same eight, so that it errs only on the side of "yes".
struct Parting {
  bool sawHighByte;
  // The first string sorts before the second.
  bool firstBefore;
};

// Eight bytes at a time, compared as big-endian numbers: neighbours in a
// bibliography mostly part within their first word, and a byte loop would
// cost more than the rest of the entry's copy.
[[gnu::always_inline]] inline Parting partingOf(std::string_view a, std::string_view b) {
  const std::size_t shared = std::min(a.size(), b.size());
  std::uint64_t seen = 0;
  std::size_t pos = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; pos + 8 <= shared; pos += 8) {
      std::uint64_t x = 0;
      std::uint64_t y = 0;
      std::memcpy(&x, a.data() + pos, 8);
      std::memcpy(&y, b.data() + pos, 8);
      seen |= x | y;
      if (x != y) return {(seen & kHighBits) != 0, __builtin_bswap64(x) < __builtin_bswap64(y)};
    }
  }
  for (; pos < shared && a[pos] == b[pos]; ++pos) seen |= static_cast<unsigned char>(a[pos]);
  if (pos == shared) return {(seen & kHighBits) != 0, a.size() < b.size()};
  const auto byteOfA = static_cast<unsigned char>(a[pos]);
  const auto byteOfB = static_cast<unsigned char>(b[pos]);
  seen |= byteOfA | byteOfB;
  return {(seen & kHighBits) != 0, byteOfA < byteOfB};
}

inline bool isLowerCaseLetter(char c) { return c >= 'a' && c <= 'z'; }

// What the texts of two entries tell of the order of their keys.
enum class TextOrder { before, notBefore, unknown };

inline TextOrder orderOf(bool before) { return before ? TextOrder::before : TextOrder::notBefore; }

// Whether the key of `later` sorts before that of `earlier`, read from their
// texts where makeKey would change no byte up to where the texts part: it
// changes only bytes from 0x80 up (the accented letters) and a lower-case
// first letter. Unknown where it might.
inline TextOrder plainTextOrder(std::string_view later, std::string_view earlier) {
  if (later.empty() || earlier.empty()) return orderOf(later.size() < earlier.size());
  if (isLowerCaseLetter(later[0]) || isLowerCaseLetter(earlier[0])) return TextOrder::unknown;
  const Parting parting = partingOf(later, earlier);
  if (parting.sawHighByte) return TextOrder::unknown;
  return orderOf(parting.firstBefore);
}

}  // namespace bib::merger::key_order
