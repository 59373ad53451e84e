/*
 * Searches the line separately for each text of the table, and stands in for the vector pass of
 * findFirstPositions in builds without SSE2.
 */
#include "converter/first_positions.h"

#include "converter/line_scans.h"

namespace bib::converter {
namespace {

bool standsAt(std::string_view bytes, std::size_t at, std::string_view text) {
  // A text cut off by the line's end does not count, and the loop never reads past the view.
  if (at + text.size() > bytes.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + i]);
    const bool fits = text[i] == kAnyDigit ? isDigit(byte) : byte == static_cast<unsigned char>(text[i]);
    if (!fits) return false;
  }
  return true;
}

}  // namespace

FirstPositions findFirstPositionsBySearch(LineView line) {
  FirstPositions found;
  const std::string_view bytes = line.view();
  for (const FirstText& text : kFirstTexts) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      if (standsAt(bytes, at, text.text)) {
        // Index 0 becomes position 1, so 0 still means not found.
        found.*text.where = static_cast<int>(at) + 1;
        break;
      }
    }
  }
  return found;
}

}  // namespace bib::converter
