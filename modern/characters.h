#pragma once
// What each byte of a line is to the modern reading: a blank, a letter of
// upper or lower case (or of none), a digit, or a mark. A line from a UTF-8
// file holds the characters code page 850 lacks as stand-in bytes; their
// classes are those of the characters they stand for, so "Łukasz" begins
// with a capital and "…" ends a name list.

#include <array>
#include <cstdint>

#include "common/code_page_table.h"
#include "common/stand_ins.h"

namespace bib::modern {

enum class CharClass : std::uint8_t { mark, blank, upper, lower, caseless, digit, ellipsis };

// The lower-case form of each code page 850 byte: a letter of ASCII or of
// Latin-1 ("\x90" É to "\x82" é) in lower case, any other byte as it is.
// The rules compare their words case-blind.
inline constexpr std::array<unsigned char, 256> kLowerCase = [] {
  std::array<unsigned char, 256> lower{};
  for (int b = 0; b < 256; ++b) {
    const char32_t c = unicodeOf(static_cast<unsigned char>(b));
    lower[b] = static_cast<unsigned char>(b);
    if (c >= 'A' && c <= 'Z') {
      lower[b] = static_cast<unsigned char>(c + 32);
    } else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
      const unsigned char folded = kLatin1Bytes[c + 32 - 0x80];
      if (folded != 0) lower[b] = folded;
    }
  }
  return lower;
}();

inline unsigned char lowerOf(unsigned char byte) { return kLowerCase[byte]; }

// The no-break space of code page 850.
inline constexpr unsigned char kNoBreakSpaceByte = 0xFF;

// The classes as bits, for the rules that ask several at once.
enum CharFlag : std::uint8_t {
  kLetterFlag = 1 << 0,
  kDigitFlag = 1 << 1,
  kBlankFlag = 1 << 2,
  kUpperFlag = 1 << 3,
  kLowerFlag = 1 << 4,
};

class Characters {
 public:
  // The classes of code page 850's own characters.
  Characters();
  // The classes for a line with these stand-ins; none for a DOS line.
  void useStandIns(const StandIns* standIns);

  CharClass of(unsigned char byte) const { return classes_[byte]; }
  std::uint8_t flags(unsigned char byte) const { return flags_[byte]; }
  bool isLetter(unsigned char b) const {
    const CharClass c = of(b);
    return c == CharClass::upper || c == CharClass::lower || c == CharClass::caseless;
  }
  bool isUpper(unsigned char b) const { return of(b) == CharClass::upper; }
  bool isLower(unsigned char b) const { return of(b) == CharClass::lower; }
  bool isDigit(unsigned char b) const { return of(b) == CharClass::digit; }
  bool isBlank(unsigned char b) const { return of(b) == CharClass::blank; }
  bool isLetterOrDigit(unsigned char b) const { return isLetter(b) || isDigit(b); }
  // The ASCII mark a mark stands for: "-" for the dashes and the minus
  // sign, "'" and '"' for the typographic quotes; any other byte itself.
  // The rules read "pp. 34–56" as a range and "“Title”" as quoted, and the
  // record keeps the characters as written.
  unsigned char plainMark(unsigned char b) const { return plain_[b]; }
  // Whether the blanks are code page 850's own, the space, the tab and the
  // no-break space (kNoBreakSpaceByte), and no stand-in is one.
  bool onlyCodePageBlanks() const { return onlyCodePageBlanks_; }

 private:
  void setFlags();

  std::array<CharClass, 256> classes_;
  std::array<std::uint8_t, 256> flags_;
  std::array<unsigned char, 256> plain_;
  bool onlyCodePageBlanks_ = false;
  bool changed_ = false;
};

}  // namespace bib::modern
