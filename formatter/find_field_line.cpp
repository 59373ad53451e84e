#include "formatter/find_field_line.h"

namespace bib::formatter {

LineSet walkForFieldLines(const RecordBuffer& record, unsigned char first, unsigned char second) {
  LineSet lines = 0;
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (line.is(1, first) && line.is(2, second)) lines |= LineSet{1} << (number - 1);
  }
  return lines;
}

}  // namespace bib::formatter
