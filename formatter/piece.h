#pragma once
// A piece of an entry: a literal, a text taken from a field line, a literal.
// The literals are written even when the field is absent.

#include <string_view>

#include "formatter/entry_text.h"
#include "formatter/field_text.h"
#include "formatter/find_field_line.h"

namespace bib::formatter {

// A text that already ends with the comma or period its piece closes with
// (", ", ". ") gives that mark once: the converter keeps a journal's comma,
// "American Psychologist," before ", ", and a title may end with its own
// period before ". ". Any other closing, and any other last byte, leave the
// text whole.
inline std::string_view withoutClosingMark(std::string_view text, std::string_view after) {
  const bool closesWithMark = !after.empty() && (after.front() == ',' || after.front() == '.');
  if (closesWithMark && !text.empty() && text.back() == after.front()) text.remove_suffix(1);
  return text;
}

inline void writePiece(EntryText& out, std::string_view before, std::string_view text,
                       std::string_view after) {
  out.write(before);
  out.writeField(withoutClosingMark(text, after));
  out.write(after);
}

// The field text of the first line found by its letters; empty when absent.
inline std::string_view fieldOf(const RecordBuffer& record, std::string_view firstLetters,
                                unsigned char second) {
  return fieldText(fieldLine(record, firstLetters, second));
}

}  // namespace bib::formatter
