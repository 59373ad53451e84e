#include "exporter/ascii_fold.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

void AsciiFolder::append(std::string_view utf8, std::string& out, std::size_t limit) {
  // Most names are ASCII letters alone, which fold to themselves.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return isAsciiAlnum(c); })) {
    out.append(utf8.substr(0, limit > out.size() ? limit - out.size() : 0));
    return;
  }
  const std::size_t start = out.size();
  if (appendCodePageLetters(utf8, out, limit)) return;
  out.resize(start);
  appendTransliterated(utf8, out, limit);
}

// Each character by the code page's own letters, up to the limit; false at
// the first character the code page lacks.
bool AsciiFolder::appendCodePageLetters(std::string_view utf8, std::string& out,
                                        std::size_t limit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t at = 0; at < size && out.size() < limit;) {
    if (bytes[at] < 0x80) {
      const char c = static_cast<char>(bytes[at++]);
      if (isAsciiAlnum(c)) out.push_back(c);
      continue;
    }
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    if (character < 0) continue;
    const std::optional<unsigned char> byte = codePageByteOf(static_cast<char32_t>(character));
    if (!byte) return false;
    out.append(keyLettersOf(*byte).substr(0, limit - out.size()));
  }
  return true;
}

// The characters beyond the code page stay as they are among the folded
// ones, and the whole text goes to ICU once: a rule that looks at the next
// letter (Ǆ is DZ before a capital, Dz before a small letter) sees it.
void AsciiFolder::appendTransliterated(std::string_view utf8, std::string& out,
                                       std::size_t limit) {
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
  for (const char c : folded_) {
    if (out.size() >= limit) break;
    if (isAsciiAlnum(c)) out.push_back(c);
  }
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
