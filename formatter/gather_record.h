#pragma once
// Reading one IBID record: its lines up to and including the record-end line,
// and the tags they contain.

#include "common/text_reader.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Replaces the buffer's record with the next one of the input. Always reads
// at least one line (at the end of the input, an empty one). A record of
// more lines than the buffer holds keeps its first 19 lines and its
// record-end line; its continuation lines are joined to their field lines.
// Nearly every record is taken from the reader's buffer whole
// (lines_in_buffer.h); this reads any other line.
void gatherRecord(TextReader& input, RecordBuffer& record);

// Whether the line just read, the record's `linesRead`-th, ends the record.
// An empty line where a record would begin, the first line of the file
// included, is a record of its own: its entry is an empty line.
inline bool endsRecord(LineView line, int linesRead) {
  return line.at(1) == kRecordEndMark || (linesRead == 1 && line.empty());
}

}  // namespace bib::formatter
