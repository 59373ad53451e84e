#pragma once
// The end of the reference body (before a description in angle brackets and
// keywords in square brackets), the year and the editor and author marks.

#include "converter/first_positions.h"
#include "converter/landmarks.h"
#include "converter/padded_line.h"

namespace bib::converter {

// Sets hasKeywords, hasDescription, bodyEnd, yearPos, edPos, authorMarkPos,
// hasAuthorMark and, for a line without a year, isUnclassified. An unclosed
// description gets its ">" written into the line. Returns where the texts
// that later steps ask about first occur in the line as it is left.
FirstPositions findMarkers(PaddedLine& line, Landmarks& landmarks);

// The first "19" of the line, unless a year of this century, "(20" and two
// digits, stands before it or the line holds no "19": then that "20".
int findYear(const FirstPositions& first);

}  // namespace bib::converter
