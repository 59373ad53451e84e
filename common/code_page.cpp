/*
 * Converts text between character sets with iconv and answers questions about UTF-8 text. The
 * converter opens one iconv handle and keeps it until destruction; each conversion resets its
 * shift state first, so nothing carries over from the text before. The free functions work on
 * bytes alone, sharing the test for continuation bytes.
 */
#include "common/code_page.h"

#include <langinfo.h>

#include <cstring>

namespace bib {

namespace {

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// How many bytes a UTF-8 sequence takes after its lead byte, or -1 for a
// byte that cannot lead one.
int continuationCount(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte < 0x80) return 0;
  // C0 and C1 could only begin overlong forms, and leads above F4 would pass U+10FFFF.
  if (byte >= 0xC2 && byte <= 0xDF) return 1;
  if (byte >= 0xE0 && byte <= 0xEF) return 2;
  if (byte >= 0xF0 && byte <= 0xF4) return 3;
  return -1;
}

}  // namespace

CodePageConverter::CodePageConverter(const char* to, const char* from)
    : handle_(::iconv_open(to, from)), fromUtf8_(std::strcmp(from, "UTF-8") == 0) {}

CodePageConverter::~CodePageConverter() {
  if (usable()) ::iconv_close(handle_);
}

std::string CodePageConverter::convert(std::string_view text) const {
  std::string out;
  // Four output bytes for each input byte and four spare: one byte of input gets room for 8.
  out.resize(text.size() * 4 + 4);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    if (::iconv(handle_, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (outLeft < 4) break;
    // A character without a counterpart, or a broken sequence: show one '?'
    // for it, and pass over the rest of its bytes.
    *next++ = '?';
    --outLeft;
    // The first byte is skipped whatever it is, so the loop moves on even at a stray continuation
    // byte. From UTF-8, C3 A9 without a counterpart gives one '?', not two.
    do {
      ++in;
      --inLeft;
    } while (fromUtf8_ && inLeft > 0 && isContinuationByte(*in));
  }
  out.resize(out.size() - outLeft);
  return out;
}

bool localeIsUtf8() {
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string_view firstUtf8Characters(std::string_view text, std::size_t maxChars) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < maxChars; ++count) {
    ++end;
    while (end < text.size() && isContinuationByte(text[end])) ++end;
  }
  return text.substr(0, end);
}

bool looksLikeUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const int more = continuationCount(text[at]);
    if (more < 0) return false;
    ++at;
    // Running out of text ends the check without failing it: a lone C3 at the end passes, C3
    // followed by 'A' does not.
    for (int k = 0; k < more && at < text.size(); ++k, ++at) {
      if (!isContinuationByte(text[at])) return false;
    }
  }
  return true;
}

}  // namespace bib
