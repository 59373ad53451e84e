#pragma once
// Folding text to the ASCII letters and digits of a key. A character of
// code page 850 folds as keys always have ("Müller" is "Muller", "Åkerblom"
// "Akerblom", "ß" "ss"), so a record file gives the keys it always gave.
// Any other character, which only a record made from UTF-8 input holds,
// folds by ICU's Latin-ASCII transliteration, as the merger finds its base
// letters ("ǅukić" is "Dzukic"), after Unicode's compatibility forms
// (NFKC), so that a subscript or mathematical letter folds as the letter
// it is a form of. What folds to nothing is dropped.

#include <unicode/uversion.h>

#include <memory>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

namespace bib::exporter {

// The ASCII letters and digits a code page 850 byte from 0x80 on gives in
// a key; nothing for a byte whose character is no letter, digit or sign
// with a spelling of its own.
std::string_view keyLettersOf(unsigned char byte);

class AsciiFolder {
 public:
  AsciiFolder();
  ~AsciiFolder();
  AsciiFolder(const AsciiFolder&) = delete;
  AsciiFolder& operator=(const AsciiFolder&) = delete;

  // Writes the first `room` of the ASCII letters and digits that `utf8`
  // folds to into `out`; gives how many it wrote. A broken UTF-8 sequence
  // folds to nothing.
  std::size_t fold(std::string_view utf8, char* out, std::size_t room);

 private:
  std::size_t foldByCodePage(std::string_view utf8, char* out, std::size_t room) const;
  std::size_t foldTransliterated(std::string_view utf8, char* out, std::size_t room);
  void transliterate(std::string& text);

  // Made at the first character beyond code page 850: most exports never
  // load the transliteration's rules.
  std::unique_ptr<icu::Transliterator> toAscii_;
  std::string folded_;
};

}  // namespace bib::exporter
