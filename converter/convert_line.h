#pragma once
// One bibliography line through the whole analysis: reset the landmarks,
// normalise the line, find its markers, classify it and hand it to the writer
// of its kind.

#include "common/line_string.h"
#include "converter/record_file.h"

namespace bib::converter {

// Writes the line's record and returns true, or returns false for a line
// that fails the length test and yields nothing. The line is changed in place.
bool convertLine(LineString& line, RecordFile& records);

}  // namespace bib::converter
