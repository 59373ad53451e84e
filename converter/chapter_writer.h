#pragma once
// The record of a chapter in a collection: authors, chapter title,
// description, collection title, its editors with their markers, place,
// publisher, year, pages, keywords, notice.

#include "common/line_string.h"
#include "converter/first_positions.h"
#include "converter/landmarks.h"
#include "converter/record_file.h"

namespace bib::converter {

void writeChapter(LineView line, const FirstPositions& first, Landmarks& landmarks,
                  RecordFile& records);

}  // namespace bib::converter
