#pragma once
// The record of a journal article: authors, title, description, journal,
// year, volume, pages, keywords, notice.

#include "common/line_string.h"
#include "converter/first_positions.h"
#include "converter/landmarks.h"
#include "converter/record_file.h"

namespace bib::converter {

void writeArticle(LineView line, const FirstPositions& first, Landmarks& landmarks,
                  RecordFile& records);

}  // namespace bib::converter
