#include "exporter/ascii_fold.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace bib::exporter {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

// The Latin-1 characters that are letters of code page 850, from U+00C0 on.
constexpr std::array<std::string_view, 64> kLatin1Letters{
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // C0
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",  // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // E0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // F0
};

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The code point of the UTF-8 character at text[at], and its length; a
// broken sequence counts as one byte of no character.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (size == 1 || at + size > text.size()) return {lead < 0x80 ? lead : 0xFFFD, 1};
  char32_t cp = lead & (0x3F >> (size - 1));
  for (std::size_t k = 1; k < size; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (next & 0x3F);
  }
  return {cp, size};
}

}  // namespace

std::string_view foldedLetter(char32_t cp) {
  if (cp >= 0xC0 && cp <= 0xFF) return kLatin1Letters[cp - 0xC0];
  switch (cp) {
    case 0x00AA: return "a";  // ª
    case 0x00BA: return "o";  // º
    case 0x00B5: return "u";  // µ
    case 0x0131: return "i";  // ı
    case 0x0192: return "f";  // ƒ
    default: return {};
  }
}

AsciiFolder::AsciiFolder()
    : translit_(::iconv_open("ASCII//TRANSLIT", "UTF-8")),
      cUtf8_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0))) {}

AsciiFolder::~AsciiFolder() {
  if (translit_ != kNoConverter) ::iconv_close(translit_);
  if (cUtf8_ != static_cast<locale_t>(0)) ::freelocale(cUtf8_);
}

// The ASCII start of the text, most names whole, needs no decoding: its
// letters and digits are gathered and appended at once.
std::size_t AsciiFolder::appendAsciiStart(std::string_view utf8, std::string& out,
                                          std::size_t limit) {
  std::array<char, 32> folded;
  const std::size_t room = std::min(limit > out.size() ? limit - out.size() : 0, folded.size());
  std::size_t taken = 0;
  std::size_t at = 0;
  for (; at < utf8.size() && taken < room; ++at) {
    const char c = utf8[at];
    if (static_cast<unsigned char>(c) >= 0x80) break;
    if (isAsciiAlnum(c)) folded[taken++] = c;
  }
  out.append(folded.data(), taken);
  return at;
}

void AsciiFolder::append(std::string_view utf8, std::string& out, std::size_t limit) {
  std::size_t otherStart = std::string_view::npos;
  std::size_t at = appendAsciiStart(utf8, out, limit);
  while (at < utf8.size() && out.size() < limit) {
    const auto [cp, size] = decodeAt(utf8, at);
    const std::string_view letter = cp < 0x80 ? std::string_view{} : foldedLetter(cp);
    const bool plain = cp < 0x80 || !letter.empty();
    // Characters beyond the table are transliterated a run at a time, so
    // iconv sees a combining mark with the letter before it.
    if (plain && otherStart != std::string_view::npos) {
      appendTransliterated(utf8.substr(otherStart, at - otherStart), out, limit);
      otherStart = std::string_view::npos;
    }
    if (!plain) {
      if (otherStart == std::string_view::npos) otherStart = at;
    } else if (cp < 0x80) {
      if (isAsciiAlnum(static_cast<char>(cp))) out.push_back(static_cast<char>(cp));
    } else {
      out.append(letter.substr(0, limit - out.size()));
    }
    at += size;
  }
  if (otherStart != std::string_view::npos) {
    appendTransliterated(utf8.substr(otherStart, at - otherStart), out, limit);
  }
}

void AsciiFolder::appendTransliterated(std::string_view utf8, std::string& out, std::size_t limit) {
  if (translit_ == kNoConverter) return;
  buffer_.resize(utf8.size() * 8 + 16);
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* next = buffer_.data();
  std::size_t outLeft = buffer_.size();
  // The transliteration table is the locale's; C.UTF-8 gives every machine
  // the same one, where the plain C locale folds almost nothing.
  const locale_t previous =
      cUtf8_ != static_cast<locale_t>(0) ? ::uselocale(cUtf8_) : static_cast<locale_t>(0);
  ::iconv(translit_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    if (::iconv(translit_, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (outLeft < 16) break;
    // A broken sequence, or one with no ASCII at all: passed over.
    ++in;
    --inLeft;
  }
  if (previous != static_cast<locale_t>(0)) ::uselocale(previous);
  for (const char* c = buffer_.data(); c < next && out.size() < limit; ++c) {
    if (isAsciiAlnum(*c)) out.push_back(*c);
  }
}

}  // namespace bib::exporter
