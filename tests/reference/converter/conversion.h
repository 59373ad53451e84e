#pragma once
// The converter's line loop in its plainest form: each line read into a line
// string, then converted from there, as the loop that takes lines straight
// from the reader's buffer must convert them.

#include "common/text_reader.h"
#include "converter/record_file.h"

namespace bib::reference {

void convertLinesCopied(TextReader& bibliography, converter::RecordFile& records);

}  // namespace bib::reference
