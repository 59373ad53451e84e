#include "formatter/layouts.h"
#include "formatter/name_marks.h"
#include "formatter/piece.h"

namespace bib::formatter {
namespace {

// The publisher's own remarks, such as "<2nd ed.>", stand in parentheses
// in a book entry.
void writeBracketsAsParentheses(std::string_view text, TextWriter& out) {
  constexpr std::string_view kBrackets = "<>";
  for (;;) {
    const std::size_t bracket = text.find_first_of(kBrackets);
    out.write(text.substr(0, bracket));
    if (bracket == std::string_view::npos) return;
    out.put(static_cast<unsigned char>(text[bracket]) == kMarkerOpen ? '(' : ')');
    text.remove_prefix(bracket + 1);
  }
}

}  // namespace

void writeBookLayout(const RecordBuffer& record, TextWriter& out) {
  writePiece(out, "", fieldOf(record, "BA", 'T'), ". ");
  writePiece(out, "", fieldOf(record, "P", 'L'), ": ");
  writeBracketsAsParentheses(fieldOf(record, "P", 'R'), out);
  out.write(". ");
  if (record.flags.hasBD) writePiece(out, "<", fieldOf(record, "B", 'D'), ">. ");
}

}  // namespace bib::formatter
