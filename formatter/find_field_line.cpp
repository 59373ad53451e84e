#include "formatter/find_field_line.h"

namespace bib::formatter {

int findFieldLine(const RecordBuffer& record, std::string_view firstLetters, unsigned char second) {
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineString& line = record.line(number);
    if (!line.is(2, second)) continue;
    const int first = line.at(1);
    for (const char letter : firstLetters) {
      if (first == static_cast<unsigned char>(letter)) return number;
    }
  }
  return kAbsent;
}

}  // namespace bib::formatter
