#pragma once
// Finding a field line of the gathered record by its first two characters.

#include <string_view>

#include "formatter/record_buffer.h"

namespace bib::formatter {

inline constexpr int kAbsent = 0;

// The number of the first line from line 1 on whose first character is one
// of `firstLetters` and whose second is `second`, or kAbsent. A line shorter
// than two characters never matches, nor does the record-end line.
int findFieldLine(const RecordBuffer& record, std::string_view firstLetters, unsigned char second);

// The line findFieldLine finds; an empty line when the field is absent.
inline const LineString& fieldLine(const RecordBuffer& record, std::string_view firstLetters,
                                   unsigned char second) {
  return record.line(findFieldLine(record, firstLetters, second));
}

}  // namespace bib::formatter
