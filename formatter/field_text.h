#pragma once
// The text of a field line: what stands between the tag with its colon and
// the field end mark.

#include <string_view>

#include "common/line_view.h"

namespace bib::formatter {

inline constexpr int kFieldTextStart = 4;

// Positions 4 to the one before the last. The last byte is taken for the
// field end mark and dropped without a look at it.
inline std::string_view fieldText(LineView line) {
  return line.span(kFieldTextStart, line.length() - 1);
}

}  // namespace bib::formatter
