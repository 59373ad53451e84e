#pragma once
// The letter a character that code page 850 lacks sorts as, in a merge of
// UTF-8 files: a Latin letter sorts as its base letter (Č as C, Ł as L, ő as
// o). The base letter comes from Unicode's data through ICU's Latin-ASCII
// transliteration, which knows letters that decompose into a letter and its
// marks as well as those that do not (Ł, Đ, Ħ); for a letter it writes as
// several (Œ as OE) the first is taken. The C library's iconv could do the
// same with //TRANSLIT, but only under a locale that has the tables, and it
// knows fewer letters.

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <unordered_map>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

namespace bib::merger {

class BaseLetters {
 public:
  BaseLetters();
  ~BaseLetters();
  BaseLetters(const BaseLetters&) = delete;
  BaseLetters& operator=(const BaseLetters&) = delete;

  // The ASCII letter `character` sorts as, or nothing for a character that is
  // no Latin letter with such a form: it sorts after every letter.
  std::optional<unsigned char> of(char32_t character);

 private:
  // Made at the first Latin letter, so a merge of text without one never
  // loads the transliteration's rules.
  std::unique_ptr<icu::Transliterator> toAscii_;
  // Each Latin letter once looked up; 0 for none. Holds Latin letters only,
  // at most some thousands, whatever the input.
  std::unordered_map<char32_t, unsigned char> known_;
};

}  // namespace bib::merger
