#include "formatter/find_field_line.h"

#include <bit>

namespace bib::formatter {

void indexFieldLines(RecordBuffer& record) {
  record.tagLines = {};
  for (int number = 1; number <= record.lineCount; ++number) {
    const std::string_view bytes = record.line(number).view();
    if (bytes.size() < 2) continue;
    const TagSet tag =
        kTagTable.of(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
    if (tag != 0) {
      record.tagLines[static_cast<std::size_t>(std::countr_zero(tag))] |= LineSet{1} << (number - 1);
    }
  }
}

LineSet walkForFieldLines(const RecordBuffer& record, unsigned char first, unsigned char second) {
  LineSet lines = 0;
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (line.is(1, first) && line.is(2, second)) lines |= LineSet{1} << (number - 1);
  }
  return lines;
}

}  // namespace bib::formatter
