#pragma once
// A piece of an entry: a literal, a text taken from a field line, a literal.
// The literals are written even when the field is absent. Every step of an
// entry writes to a TextWriter, or to an EntryText that gives the writer the
// same bytes in one piece.

#include <string_view>

#include "common/text_writer.h"
#include "formatter/entry_text.h"
#include "formatter/field_text.h"
#include "formatter/find_field_line.h"

namespace bib::formatter {

template <typename Out>
[[gnu::always_inline]] inline void writePiece(Out& out, std::string_view before, std::string_view text,
                       std::string_view after) {
  out.write(before);
  writeFieldText(out, text);
  out.write(after);
}

// The field text of the first line found by its letters; empty when absent.
inline std::string_view fieldOf(const RecordBuffer& record, std::string_view firstLetters,
                                unsigned char second) {
  return fieldText(fieldLine(record, firstLetters, second));
}

}  // namespace bib::formatter
