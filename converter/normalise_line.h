#pragma once
// Author separators into the form of IBID records: "., " and "., & " between
// two names become ";" with no blank.

#include "common/line_string.h"
#include "converter/landmarks.h"

namespace bib::converter {

// Rewrites the line in place and sets tooLong, lineEnd and bodyEnd.
void normaliseLine(LineString& line, Landmarks& landmarks);

}  // namespace bib::converter
