/*
 * Copies a text with its angle brackets turned into parentheses, the runs between them going
 * through writeFieldText, or through the writer directly in the plain form.
 */
#include "formatter/publisher_brackets.h"

#include "formatter/name_marks.h"

namespace bib::formatter {
namespace {

// Callers pass only a bracket, so whatever does not open is taken to close.
unsigned char parenthesisFor(char bracket) {
  return static_cast<unsigned char>(bracket) == kMarkerOpen ? '(' : ')';
}

template <typename Out>
void bracketsAsParentheses(std::string_view text, Out& out) {
  std::size_t runStart = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte != kMarkerOpen && byte != kMarkerClose) continue;
    // In "<2nd ed.>" the bracket at 0 gives an empty run, and the one at 8 gives the seven bytes
    // from 1 on.
    writeFieldText(out, text.substr(runStart, k - runStart));
    out.put(parenthesisFor(text[k]));
    runStart = k + 1;
  }
  writeFieldText(out, text.substr(runStart));
}

}  // namespace

void writeBracketsAsParentheses(std::string_view text, TextWriter& out) {
  bracketsAsParentheses(text, out);
}
void writeBracketsAsParentheses(std::string_view text, EntryText& out) {
  bracketsAsParentheses(text, out);
}

void writeBracketsAsParenthesesPlain(std::string_view text, TextWriter& out) {
  constexpr std::string_view kBrackets = "<>";
  for (;;) {
    const std::size_t bracket = text.find_first_of(kBrackets);
    // Without a bracket the count is npos, which writes all the rest before the return.
    out.write(text.substr(0, bracket));
    if (bracket == std::string_view::npos) return;
    out.put(parenthesisFor(text[bracket]));
    text.remove_prefix(bracket + 1);
  }
}

}  // namespace bib::formatter
