#pragma once
// The framed banner every program shows: double-line box characters of the
// DOS code page (the same bytes in code pages 437 and 850).

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"

namespace bib {

namespace box {
inline constexpr char kTopLeft = '\xC9';
inline constexpr char kTopRight = '\xBB';
inline constexpr char kBottomLeft = '\xC8';
inline constexpr char kBottomRight = '\xBC';
inline constexpr char kHorizontal = '\xCD';
inline constexpr char kVertical = '\xBA';
}  // namespace box

// The lines of a box `width` characters wide with one content line for each
// text, padded with blanks (a longer text is cut to the inner width).
std::vector<std::string> bannerLines(int width, const std::vector<std::string_view>& texts);

// Writes each banner line followed by a line end.
void writeBanner(Console& console, int width, const std::vector<std::string_view>& texts);

}  // namespace bib
