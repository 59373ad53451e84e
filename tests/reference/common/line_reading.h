#pragma once
// The reading of a line by way of read() and skipLineEnd(), piece by piece,
// for any line: what every quicker way of taking a line must give.

#include "common/line_string.h"
#include "common/text_reader.h"

namespace bib::reference {

void readLinePiecewise(TextReader& reader, LineString& into);

}  // namespace bib::reference
