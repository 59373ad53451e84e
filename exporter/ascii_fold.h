#pragma once
// Folding text to the ASCII letters and digits of a key: the letters of code
// page 850 by a table of their own ("Müller" is "Muller", "Åkerblom"
// "Akerblom", "ß" "ss"), any other character (one that only a record made
// from UTF-8 input can hold) by the C library's iconv to ASCII//TRANSLIT in
// the C.UTF-8 locale, so a key is the same whatever the user's locale is.
// What folds to nothing is dropped.

#include <iconv.h>
#include <locale.h>

#include <string>
#include <string_view>

namespace bib::exporter {

// The ASCII of a code page 850 letter, or an empty view for any other
// character.
std::string_view foldedLetter(char32_t codePoint);

// What AsciiFolder::append gives for a word made only of ASCII letters and
// digits and of the two-byte letters that foldedLetter() knows, written to
// `out` (room for `limit` bytes): its size. Any other text (a blank, a
// sign, a character beyond the table, a broken sequence) gives npos and
// takes the folder's way; since a blank does, a name that folds here is
// one word, with no particle to split off.
std::size_t foldLetterWord(std::string_view utf8, char* out, std::size_t limit);

class AsciiFolder {
 public:
  AsciiFolder() = default;
  ~AsciiFolder();
  AsciiFolder(const AsciiFolder&) = delete;
  AsciiFolder& operator=(const AsciiFolder&) = delete;

  // Appends the ASCII letters and digits that `utf8` folds to, at most
  // until `out` is `limit` bytes long.
  void append(std::string_view utf8, std::string& out, std::size_t limit);

 private:
  std::size_t appendAsciiStart(std::string_view utf8, std::string& out, std::size_t limit);
  void appendTransliterated(std::string_view utf8, std::string& out, std::size_t limit);

  // iconv and the locale are opened for the first character beyond the
  // table: most exports never meet one.
  void open();

  bool opened_ = false;
  iconv_t translit_ = nullptr;
  locale_t cUtf8_ = static_cast<locale_t>(0);
  std::string buffer_;
};

}  // namespace bib::exporter
