#pragma once
// The two ways the converter walks a line besides text searches: backward
// scans from a landmark towards position 1, and forward searches towards the
// end. Both test bytes only through the accessor and never leave 1..length.

#include <algorithm>
#include <string_view>

#include "common/line_string.h"

namespace bib::converter {

constexpr bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }

// A byte of a short stop set; a plain loop, since a scan tests every byte.
inline bool isOneOf(int byte, std::string_view stops) {
  for (const char stop : stops) {
    if (byte == static_cast<unsigned char>(stop)) return true;
  }
  return false;
}

// First position from `start` down to `lowest` whose byte satisfies `stop`,
// or 0 when there is none (also when start lies below lowest).
template <typename Stop>
int scanBack(const LineString& line, int start, Stop stop, int lowest = 1) {
  for (int pos = std::min(start, line.length()); pos >= lowest; --pos) {
    if (stop(pos)) return pos;
  }
  return 0;
}

// Backward scan that stops on any byte of `stops`.
inline int scanBackTo(const LineString& line, int start, std::string_view stops) {
  return scanBack(line, start, [&](int pos) { return isOneOf(line.at(pos), stops); });
}

// First position from `start` on whose byte satisfies `stop`. A search that
// meets none stops one past the end of the line, so whatever is cut at its
// result ends with the line.
template <typename Stop>
int searchForward(const LineString& line, int start, Stop stop) {
  int pos = std::max(start, 1);
  while (pos <= line.length() && !stop(pos)) ++pos;
  return pos <= line.length() ? pos : line.length() + 1;
}

inline int searchForwardTo(const LineString& line, int start, std::string_view stops) {
  return searchForward(line, start, [&](int pos) { return isOneOf(line.at(pos), stops); });
}

}  // namespace bib::converter
