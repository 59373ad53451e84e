/*
 * Copies a text to the entry in runs, swapping each angle bracket for a parenthesis on the way.
 */
#include "formatter/publisher_brackets.h"

#include "formatter/name_marks.h"

namespace bib::formatter {

// Writes the bytes between brackets as whole runs.
void writeBracketsAsParentheses(std::string_view text, EntryText& out) {
  std::size_t runStart = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte != kMarkerOpen && byte != kMarkerClose) continue;
    out.writeField(text.substr(runStart, k - runStart));
    out.put(byte == kMarkerOpen ? '(' : ')');
    runStart = k + 1;
  }
  // After a closing bracket at the very end runStart equals text.size(), which substr answers with
  // an empty run.
  out.writeField(text.substr(runStart));
}

}  // namespace bib::formatter
