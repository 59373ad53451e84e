#pragma once
// The kind of reference a normalised line holds (book, edited book, chapter,
// journal article or unclassified) and the positions its writer needs.

#include "common/line_string.h"
#include "converter/first_positions.h"
#include "converter/landmarks.h"

namespace bib::converter {

// The shortest body that can be a reference.
inline constexpr int kShortestBody = 21;

// Returns false for a line whose body is too short to be a reference; it gets
// no kind and yields no record. Otherwise leaves exactly one kind set. Writes
// nothing into the line.
bool classifyReference(LineView line, const FirstPositions& first, Landmarks& landmarks);

}  // namespace bib::converter
