#include "exporter/ascii_fold.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "common/code_page_table.h"

namespace bib::exporter {
namespace {

// By code page byte from 0x80 on, in the order of the code page. The signs
// that have a spelling in letters keep it: a key made of a title's first
// word has always read "£5" as "GBP5".
constexpr std::array<std::string_view, 128> kKeyLetters{
    "C",  "u", "e",  "a",  "a",  "a",  "a",   "c",   // 80 Ç ü é â ä à å ç
    "e",  "e", "e",  "i",  "i",  "i",  "A",   "A",   // 88 ê ë è ï î ì Ä Å
    "E",  "ae", "AE", "o", "o",  "o",  "u",   "u",   // 90 É æ Æ ô ö ò û ù
    "y",  "O", "U",  "o",  "GBP", "O", "x",   "f",   // 98 ÿ Ö Ü ø £ Ø × ƒ
    "a",  "i", "o",  "u",  "n",  "N",  "a",   "o",   // A0 á í ó ú ñ Ñ ª º
    "",   "R", "",   "12", "14", "",   "",    "",    // A8 ¿ ® ¬ ½ ¼ ¡ « »
    "",   "",  "",   "",   "",   "A",  "A",   "A",   // B0 ░ ▒ ▓ │ ┤ Á Â À
    "C",  "",  "",   "",   "",   "c",  "JPY", "",    // B8 © ╣ ║ ╗ ╝ ¢ ¥ ┐
    "",   "",  "",   "",   "",   "",   "a",   "A",   // C0 └ ┴ ┬ ├ ─ ┼ ã Ã
    "",   "",  "",   "",   "",   "",   "",    "",    // C8 ╚ ╔ ╩ ╦ ╠ ═ ╬ ¤
    "d",  "D", "E",  "E",  "E",  "i",  "I",   "I",   // D0 ð Ð Ê Ë È ı Í Î
    "I",  "",  "",   "",   "",   "",   "I",   "",    // D8 Ï ┘ ┌ █ ▄ ¦ Ì ▀
    "O",  "ss", "O", "O",  "o",  "O",  "u",   "th",  // E0 Ó ß Ô Ò õ Õ µ þ
    "TH", "U", "U",  "U",  "y",  "Y",  "",    "",    // E8 Þ Ú Û Ù ý Ý ¯ ´
    "",   "",  "",   "34", "",   "",   "",    "",    // F0 ­ ± ‗ ¾ ¶ § ÷ ¸
    "",   "",  "",   "1",  "3",  "2",  "",    "",    // F8 ° ¨ · ¹ ³ ² ■ nbsp
};

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string_view keyLettersOf(unsigned char byte) {
  return byte < 0x80 ? std::string_view{} : kKeyLetters[byte - 0x80u];
}

AsciiFolder::AsciiFolder() = default;
AsciiFolder::~AsciiFolder() = default;

std::size_t AsciiFolder::fold(std::string_view utf8, char* out, std::size_t room) {
  // Most names are ASCII letters alone, which fold to themselves: they are
  // copied as far as the room goes, and only at another character does the
  // folding start again from the first.
  const std::size_t whole = std::min(utf8.size(), room);
  std::size_t copied = 0;
  for (; copied < whole && isAsciiAlnum(utf8[copied]); ++copied) out[copied] = utf8[copied];
  if (copied == whole) return whole;
  const std::size_t size = foldByCodePage(utf8, out, room);
  return size != std::string_view::npos ? size : foldTransliterated(utf8, out, room);
}

// Each character by the code page's own letters, up to the room; npos at
// the first character the code page lacks.
std::size_t AsciiFolder::foldByCodePage(std::string_view utf8, char* out,
                                        std::size_t room) const {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = static_cast<std::int32_t>(utf8.size());
  std::size_t taken = 0;
  for (std::int32_t at = 0; at < size && taken < room;) {
    if (bytes[at] < 0x80) {
      const char c = static_cast<char>(bytes[at++]);
      if (isAsciiAlnum(c)) out[taken++] = c;
      continue;
    }
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    if (character < 0) continue;
    const std::optional<unsigned char> byte = codePageByteOf(static_cast<char32_t>(character));
    if (!byte) return std::string_view::npos;
    for (const char c : keyLettersOf(*byte)) {
      if (taken == room) break;
      out[taken++] = c;
    }
  }
  return taken;
}

// The characters beyond the code page stay as they are among the folded
// ones, and the whole text goes to ICU once: a rule that looks at the next
// letter (Ǆ is DZ before a capital, Dz before a small letter) sees it.
std::size_t AsciiFolder::foldTransliterated(std::string_view utf8, char* out, std::size_t room) {
  folded_.clear();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t at = 0; at < size;) {
    const std::int32_t start = at;
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    if (character < 0) continue;
    const std::optional<unsigned char> byte = codePageByteOf(static_cast<char32_t>(character));
    if (!byte) {
      folded_.append(utf8.substr(static_cast<std::size_t>(start),
                                 static_cast<std::size_t>(at - start)));
    } else if (*byte < 0x80) {
      folded_.push_back(static_cast<char>(*byte));
    } else {
      folded_.append(keyLettersOf(*byte));
    }
  }
  transliterate(folded_);
  std::size_t taken = 0;
  for (const char c : folded_) {
    if (taken == room) break;
    if (isAsciiAlnum(c)) out[taken++] = c;
  }
  return taken;
}

void AsciiFolder::transliterate(std::string& text) {
  if (!toAscii_) {
    UErrorCode status = U_ZERO_ERROR;
    toAscii_.reset(icu::Transliterator::createInstance("NFKC; Latin-ASCII", UTRANS_FORWARD, status));
    // The rules are part of ICU's own data: without them ICU is not
    // installed as a working library, as if it were missing altogether.
    if (U_FAILURE(status) || !toAscii_) {
      throw std::runtime_error(std::string("ICU's Latin-ASCII transliteration: ") +
                               u_errorName(status));
    }
  }
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  toAscii_->transliterate(unicode);
  text.clear();
  unicode.toUTF8String(text);
}

}  // namespace bib::exporter
