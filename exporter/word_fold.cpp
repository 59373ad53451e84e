#include "exporter/word_fold.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/code_page_table.h"
#include "common/short_copy.h"
#include "exporter/ascii_fold.h"

namespace bib::exporter {
namespace {

constexpr std::array<bool, 256> kIsAsciiAlnum = [] {
  std::array<bool, 256> alnum{};
  for (int c = 0; c < 256; ++c) {
    alnum[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }
  return alnum;
}();

bool isAsciiAlnum(char c) { return kIsAsciiAlnum[static_cast<unsigned char>(c)]; }

// The key letters of U+0080 to U+00FF, by the low seven bits of the code
// point: empty for a character that code page 850 lacks or that folds to
// nothing, which this fold leaves to the rule.
using TwoByteLetters = std::array<std::string_view, 128>;

TwoByteLetters makeTwoByteLetters() {
  TwoByteLetters letters{};
  for (char32_t c = 0x80; c <= 0xFF; ++c) {
    if (const std::optional<unsigned char> byte = codePageByteOf(c)) {
      letters[c - 0x80] = keyLettersOf(*byte);
    }
  }
  return letters;
}

}  // namespace

std::size_t foldLetterWord(std::string_view utf8, char* out, std::size_t room) {
  static const TwoByteLetters kTwoByteLetters = makeTwoByteLetters();
  // The ASCII letters and digits at the start, most names whole, are found
  // first and copied at once.
  std::size_t at = 0;
  while (at < utf8.size() && isAsciiAlnum(utf8[at])) ++at;
  std::size_t taken = std::min(at, room);
  copyShortBytes(out, utf8.data(), taken);
  for (; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      if (!isAsciiAlnum(utf8[at])) return std::string_view::npos;
      if (taken < room) out[taken++] = utf8[at];
      continue;
    }
    if ((byte != 0xC2 && byte != 0xC3) || at + 1 == utf8.size()) return std::string_view::npos;
    const auto next = static_cast<unsigned char>(utf8[++at]);
    if ((next & 0xC0) != 0x80) return std::string_view::npos;
    const std::string_view letters = kTwoByteLetters[((byte & 1U) << 6) | (next & 0x3FU)];
    if (letters.empty()) return std::string_view::npos;
    for (const char c : letters) {
      if (taken < room) out[taken++] = c;
    }
  }
  return taken;
}

}  // namespace bib::exporter
