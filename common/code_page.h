#pragma once
// Conversion between code page 850, the bytes of every file and message, and
// the character set of the user's terminal.

#include <iconv.h>

#include <string>
#include <string_view>

namespace bib {

class CodePageConverter {
 public:
  CodePageConverter(const char* to, const char* from);
  ~CodePageConverter();
  CodePageConverter(const CodePageConverter&) = delete;
  CodePageConverter& operator=(const CodePageConverter&) = delete;

  bool usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  // A character that has no counterpart, or a broken sequence, becomes one '?'.
  std::string convert(std::string_view text) const;

 private:
  iconv_t handle_;
  bool fromUtf8_;
};

// True when the locale's character set is UTF-8.
bool localeIsUtf8();

// The first maxChars UTF-8 characters of text (whole bytes when it is not UTF-8).
std::string_view firstUtf8Characters(std::string_view text, std::size_t maxChars);

// True when text is well-formed UTF-8, allowing a last character cut short.
bool looksLikeUtf8(std::string_view text);

}  // namespace bib
