#pragma once
// The record of a book or an edited book: authors (or editors and their
// markers), title, description, place, publisher, year, keywords, notice.

#include "common/line_string.h"
#include "converter/first_positions.h"
#include "converter/landmarks.h"
#include "converter/record_file.h"

namespace bib::converter {

void writeBook(LineView line, const FirstPositions& first, Landmarks& landmarks,
               RecordFile& records);

}  // namespace bib::converter
