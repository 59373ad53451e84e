#include "exporter/ascii_fold.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "common/short_copy.h"
#include "exporter/word_loads.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr std::string_view letterOf(char32_t cp) {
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

// The letters of the characters U+0080 to U+00FF, whose UTF-8 is 0xC2 or
// 0xC3 and one byte more, by the lead's last bit and the second byte's
// six: one look instead of a decoding. Size 0 for a character that is no
// letter of the table (× and ÷ among them), which the folder
// transliterates.
struct TwoByteLetter {
  std::array<char, 2> letters{};
  std::uint8_t size = 0;
};
constexpr std::array<TwoByteLetter, 128> kTwoByteLetters = [] {
  std::array<TwoByteLetter, 128> table{};
  for (char32_t cp = 0x80; cp <= 0xFF; ++cp) {
    const std::string_view letter = letterOf(cp);
    TwoByteLetter& entry = table[cp - 0x80];
    for (std::size_t k = 0; k < letter.size(); ++k) entry.letters[k] = letter[k];
    entry.size = static_cast<std::uint8_t>(letter.size());
  }
  return table;
}();

// Whether all eight bytes are ASCII letters or digits, by sums whose top
// bit in each byte tells whether the byte is past a bound (no byte
// carries into the next, all of them being below 0x80).
bool isAsciiAlnumWord(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kTops = 0x80 * kOnes;
  if ((word & kTops) != 0) return false;
  const std::uint64_t lower = word | (0x20 * kOnes);
  const std::uint64_t letter = (lower + (0x80 - 'a') * kOnes) & ~(lower + (0x7F - 'z') * kOnes);
  const std::uint64_t digit = (word + (0x80 - '0') * kOnes) & ~(word + (0x7F - '9') * kOnes);
  return ((letter | digit) & kTops) == kTops;
}

#if defined(__SSE2__)
// The bytes of a block that are ASCII letters or digits, a bit each: a
// range test by a wrapping difference, compared signed after moving the
// range's start to -128.
unsigned alnumBitsOf(__m128i bytes) {
  const auto inRange = [](__m128i b, char first, char count) {
    const __m128i moved = _mm_sub_epi8(b, _mm_set1_epi8(static_cast<char>(first - 128)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(count - 128)));
  };
  const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(inRange(lower, 'a', 26), inRange(bytes, '0', 10))));
}

__m128i loadBlock(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// The same for a whole text, sixteen bytes a step, the last block
// overlapping the one before; eight to sixteen bytes as two words that
// overlap, four to seven as two halves.
bool isAsciiAlnumWord(std::string_view text) {
  const char* at = text.data();
  const std::size_t size = text.size();
  if (size >= 16) {
    for (std::size_t k = 0; k + 16 < size; k += 16) {
      if (alnumBitsOf(loadBlock(at + k)) != 0xFFFF) return false;
    }
    return alnumBitsOf(loadBlock(at + size - 16)) == 0xFFFF;
  }
  if (size >= 8) {
    const __m128i words = _mm_set_epi64x(static_cast<long long>(loadWord(at + size - 8)),
                                         static_cast<long long>(loadWord(at)));
    return alnumBitsOf(words) == 0xFFFF;
  }
  if (size >= 4) {
    return isAsciiAlnumWord((std::uint64_t{loadHalf(at)} << 32) | loadHalf(at + size - 4));
  }
  return std::all_of(text.begin(), text.end(), isAsciiAlnum);
}
#else
// The same for a whole text, eight bytes a step, the last word overlapping
// the one before; a text of four to seven bytes as two halves that overlap.
bool isAsciiAlnumWord(std::string_view text) {
  const char* at = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    for (std::size_t k = 0; k + 8 < size; k += 8) {
      if (!isAsciiAlnumWord(loadWord(at + k))) return false;
    }
    return isAsciiAlnumWord(loadWord(at + size - 8));
  }
  if (size >= 4) {
    return isAsciiAlnumWord((std::uint64_t{loadHalf(at)} << 32) | loadHalf(at + size - 4));
  }
  return std::all_of(text.begin(), text.end(), isAsciiAlnum);
}
#endif

// A word with two-byte letters, a byte or a letter at a time. The text is
// read to its end after `limit` is reached, since a blank there would make
// it two words.
std::size_t foldTwoByteWord(std::string_view utf8, char* out, std::size_t limit) {
  std::size_t taken = 0;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      if (!isAsciiAlnum(utf8[at])) return std::string_view::npos;
      if (taken < limit) out[taken++] = utf8[at];
      continue;
    }
    if ((byte != 0xC2 && byte != 0xC3) || at + 1 == utf8.size()) return std::string_view::npos;
    const auto next = static_cast<unsigned char>(utf8[++at]);
    if ((next & 0xC0) != 0x80) return std::string_view::npos;
    const TwoByteLetter& letter = kTwoByteLetters[((byte & 1) << 6) | (next & 0x3F)];
    if (letter.size == 0) return std::string_view::npos;
    for (std::size_t k = 0; k < letter.size && taken < limit; ++k) out[taken++] = letter.letters[k];
  }
  return taken;
}

}  // namespace

std::string_view foldedLetter(char32_t cp) { return letterOf(cp); }

std::size_t foldLetterWord(std::string_view utf8, char* out, std::size_t limit) {
  if (isAsciiAlnumWord(utf8)) {
    const std::size_t size = std::min(utf8.size(), limit);
    copyShortBytes(out, utf8.data(), size);
    return size;
  }
  return foldTwoByteWord(utf8, out, limit);
}

AsciiFolder::~AsciiFolder() {
  if (!opened_) return;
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

void AsciiFolder::open() {
  opened_ = true;
  translit_ = ::iconv_open("ASCII//TRANSLIT", "UTF-8");
  cUtf8_ = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
}

void AsciiFolder::appendTransliterated(std::string_view utf8, std::string& out, std::size_t limit) {
  if (!opened_) open();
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
