#pragma once
// The characters by which the name lists of "AU:" and "BC:" are read.

namespace bib::formatter {

inline constexpr unsigned char kNameSeparator = ';';
inline constexpr unsigned char kComma = ',';
inline constexpr unsigned char kBlank = ' ';
inline constexpr unsigned char kPeriod = '.';
inline constexpr unsigned char kMarkerOpen = '<';
inline constexpr unsigned char kMarkerClose = '>';

}  // namespace bib::formatter
