#pragma once
// The characters by which the name lists of "AU:" and "BC:" are read.

#include <string_view>

namespace bib::formatter {

inline constexpr unsigned char kNameSeparator = ';';
inline constexpr unsigned char kComma = ',';
inline constexpr unsigned char kBlank = ' ';
inline constexpr unsigned char kPeriod = '.';
inline constexpr unsigned char kHyphen = '-';
inline constexpr unsigned char kMarkerOpen = '<';
inline constexpr unsigned char kMarkerClose = '>';

// The name separators of a line, found one by one: a list holds few.
inline int separatorsIn(std::string_view line) {
  int count = 0;
  for (std::size_t at = line.find(static_cast<char>(kNameSeparator));
       at != std::string_view::npos; at = line.find(static_cast<char>(kNameSeparator), at + 1)) {
    ++count;
  }
  return count;
}

// The capitals of code page 850 that may follow a period inside initials
// written together ("R.P.", "J.-P."): "A" to "Z", Ä Å É (0x8E to 0x90), Æ
// (0x92), Ö Ü (0x99, 0x9A). This is the converter's `upperLetters`,
// the one set of capitals the programs know; the formatter links against
// nothing of the converter, so it keeps this copy, and a change to one set
// must be made to the other.
inline constexpr bool isInitialCapital(int byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 0x8E && byte <= 0x90) || byte == 0x92 ||
         byte == 0x99 || byte == 0x9A;
}

}  // namespace bib::formatter
