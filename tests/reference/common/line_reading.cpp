/*
 * Leaves the reader past the line end, ready for another line.
 */
#include "tests/reference/common/line_reading.h"

namespace bib::reference {

void readLinePiecewise(TextReader& reader, LineString& into) {
  reader.read(into);
  reader.skipLineEnd();
}

}  // namespace bib::reference
