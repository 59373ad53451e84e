#pragma once
// The record of a reference that fits no other kind: its whole text kept,
// split at the year when the line has one.

#include "common/line_string.h"
#include "converter/first_positions.h"
#include "converter/landmarks.h"
#include "converter/record_file.h"

namespace bib::converter {

void writeUnclassified(LineView line, const FirstPositions& first, Landmarks& landmarks,
                       RecordFile& records);

}  // namespace bib::converter
