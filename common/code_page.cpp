#include "common/code_page.h"

#include <langinfo.h>

#include <cstring>

namespace bib {

CodePageConverter::CodePageConverter(const char* to, const char* from)
    : handle_(::iconv_open(to, from)) {}

CodePageConverter::~CodePageConverter() {
  if (usable()) ::iconv_close(handle_);
}

std::string CodePageConverter::convert(std::string_view text) const {
  std::string out;
  out.resize(text.size() * 4 + 4);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    if (::iconv(handle_, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (outLeft < 4) break;
    // A byte without a counterpart, or a broken sequence: show a '?' for it.
    *next++ = '?';
    --outLeft;
    ++in;
    --inLeft;
  }
  out.resize(out.size() - outLeft);
  return out;
}

bool localeIsUtf8() {
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string_view firstUtf8Characters(std::string_view text, std::size_t maxChars) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < maxChars; ++count) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

}  // namespace bib
