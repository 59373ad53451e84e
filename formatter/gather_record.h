#pragma once
// Reading one IBID record: its lines up to and including the record-end line,
// and the tags they contain.

#include "common/text_reader.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Replaces the buffer's record with the next one of the input. Always reads
// at least one line (at the end of the input, an empty one).
void gatherRecord(TextReader& input, RecordBuffer& record);

}  // namespace bib::formatter
