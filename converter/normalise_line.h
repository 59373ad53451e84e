#pragma once
// Author separators into the form of IBID records: "., " and "., & " between
// two names become ";" with no blank.

#include "common/line_string.h"
#include "converter/landmarks.h"
#include "converter/padded_line.h"

namespace bib::converter {

// Rewrites the line in place and sets tooLong, lineEnd and bodyEnd.
void normaliseLine(LineString& line, Landmarks& landmarks);

// The same, for a line held in its padded copy: one vector pass over the
// copy tells whether the line holds ".," or a ";" at all, and only a line
// that does goes through the passes, in `scratch`, after which the copy is
// taken again. Most lines hold neither and are passed without a search.
void normaliseLineFast(PaddedLine& padded, LineString& scratch, Landmarks& landmarks);

// The same test sixteen bytes at a time whatever the processor offers, so
// that both widths are checked on any machine.
void normaliseLineFastNarrow(PaddedLine& padded, LineString& scratch, Landmarks& landmarks);

}  // namespace bib::converter
