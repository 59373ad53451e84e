#pragma once
// Author separators into the form of IBID records: "., " and "., & " between
// two names become ";" with no blank.

#include "common/line_string.h"
#include "converter/landmarks.h"
#include "converter/padded_line.h"

namespace bib::converter {

// Rewrites the line in place and sets tooLong, lineEnd and bodyEnd.
void normaliseLine(LineString& line, Landmarks& landmarks);

// The same for a line held in its padded copy, in place: one vector pass
// over the copy finds the ".," and ";" of the line, from which the edits of
// both passes follow without a search, and the line is moved together once.
// Most lines hold neither and are passed with the vector pass alone.
void normaliseLineFast(PaddedLine& padded, Landmarks& landmarks);

// The same pass sixteen bytes at a time whatever the processor offers, so
// that both widths are checked on any machine.
void normaliseLineFastNarrow(PaddedLine& padded, Landmarks& landmarks);

}  // namespace bib::converter
