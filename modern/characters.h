#pragma once
// What each byte of a line is to the modern reading: a blank, a letter of
// upper or lower case (or of none), a digit, or a mark. A line from a UTF-8
// file holds the characters code page 850 lacks as stand-in bytes; their
// classes are those of the characters they stand for, so "Łukasz" begins
// with a capital and "…" ends a name list.

#include <array>
#include <cstdint>

#include "common/stand_ins.h"

namespace bib::modern {

enum class CharClass : std::uint8_t { mark, blank, upper, lower, caseless, digit, ellipsis };

// The lower-case form of a code page 850 letter ("\x90" É to "\x82" é),
// any other byte as it is: the rules compare their words case-blind.
unsigned char lowerOf(unsigned char byte);

class Characters {
 public:
  // The classes of code page 850's own characters.
  Characters();
  // The classes for a line with these stand-ins; none for a DOS line.
  void useStandIns(const StandIns* standIns);

  CharClass of(unsigned char byte) const { return classes_[byte]; }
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

 private:
  std::array<CharClass, 256> classes_;
  std::array<unsigned char, 256> plain_;
  bool changed_ = false;
};

}  // namespace bib::modern
