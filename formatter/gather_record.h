#pragma once
// Reading one IBID record: its lines up to and including the record-end line,
// and the tags they contain.

#include "common/text_reader.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Replaces the buffer's record with the next one of the input. Always reads
// at least one line (at the end of the input, an empty one). The lines may
// be left in the reader's buffer: they hold until the reader's next call.
void gatherRecord(TextReader& input, RecordBuffer& record);

// The same record with every line read into its copy, the plain way that
// gatherRecord must match.
void gatherRecordCopying(TextReader& input, RecordBuffer& record);

}  // namespace bib::formatter
