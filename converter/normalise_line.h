#pragma once
// Author separators into the form of IBID records: "., " and "., & " between
// two names become ";" with no blank.

#include "converter/landmarks.h"
#include "converter/padded_line.h"

namespace bib::converter {

// Rewrites the line in place and sets tooLong, lineEnd and bodyEnd.
void normaliseLine(PaddedLine& line, Landmarks& landmarks);

}  // namespace bib::converter
