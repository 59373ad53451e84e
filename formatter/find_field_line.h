#pragma once
// Finding a field line of the gathered record by its first two characters.

#include <bit>
#include <string_view>

#include "formatter/record_buffer.h"

namespace bib::formatter {

inline constexpr int kAbsent = 0;

// The lines whose first two characters are `first` and `second`, by a walk
// over the record's lines.
LineSet walkForFieldLines(const RecordBuffer& record, unsigned char first, unsigned char second);

// The same lines: for one of kFieldTags those noted with the record's tags
// (tag_flags.h), for any other by the walk.
inline LineSet fieldLinesOf(const RecordBuffer& record, unsigned char first, unsigned char second) {
  const TagSet tag = kTagTable.of(first, second);
  if (tag == 0) return walkForFieldLines(record, first, second);
  return record.tagLines[static_cast<std::size_t>(std::countr_zero(tag))];
}

// The number of the first line from line 1 on whose first character is one
// of `firstLetters` and whose second is `second`, or kAbsent. A line shorter
// than two characters never matches, nor does the record-end line.
inline int findFieldLine(const RecordBuffer& record, std::string_view firstLetters,
                         unsigned char second) {
  LineSet lines = 0;
  for (const char letter : firstLetters) {
    lines |= fieldLinesOf(record, static_cast<unsigned char>(letter), second);
  }
  return lines == 0 ? kAbsent : std::countr_zero(lines) + 1;
}

// The line findFieldLine finds; an empty line when the field is absent.
inline LineView fieldLine(const RecordBuffer& record, std::string_view firstLetters,
                          unsigned char second) {
  return record.line(findFieldLine(record, firstLetters, second));
}

}  // namespace bib::formatter
