#pragma once
// One bibliography line through the whole analysis: reset the landmarks,
// normalise the line, find its markers, classify it and hand it to the writer
// of its kind.

#include "common/line_string.h"
#include "common/text_reader.h"
#include "converter/record_file.h"

namespace bib::converter {

// Writes the line's record and returns true, or returns false for a line
// that fails the length test and yields nothing. The line is changed in place.
bool convertLine(LineString& line, RecordFile& records);

// Every line after the first becomes at most one record. The end test
// follows each line, so at least one line is read after the dropped one,
// which the run has read before.
void convertLines(TextReader& bibliography, RecordFile& records);

}  // namespace bib::converter
