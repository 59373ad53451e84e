/*
 * Converts a bibliography one line at a time through a single reused line string.
 */
#include "tests/reference/converter/conversion.h"

#include "converter/convert_line.h"

namespace bib::reference {

void convertLinesCopied(TextReader& bibliography, converter::RecordFile& records) {
  LineString line;
  // The end is tested after the conversion, so even an empty input passes one line to
  // convertLine().
  do {
    bibliography.readLine(line);
    converter::convertLine(line, records);
  } while (!bibliography.atEnd());
}

}  // namespace bib::reference
