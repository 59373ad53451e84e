#pragma once
// A record gathered one line at a time by the reader's plain reading: no
// line taken in the reader's buffer, none decoded whole into the record.

#include "common/text_reader.h"
#include "formatter/record_buffer.h"

namespace bib::formatter::reference {

// The record gatherRecord gives, by way of the piecewise reading of a line alone.
void gatherRecordLineByLine(TextReader& input, RecordBuffer& record);

}  // namespace bib::formatter::reference
