#pragma once
// The quick way of the record gathering (gather_record.h). Nearly every
// record lies whole in the reader's buffer, with no more lines than are
// kept: its lines are taken there and copied into the record's text in one
// piece, where reading each into the text would copy it by itself.

#include "common/text_reader.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

struct LinesTaken {
  int count = 0;
  // The record ended: at its record-end line, or at the end of the input.
  bool ended = false;
};

// Takes the first lines of the next record from the reader's buffer, as
// many as it holds whole and the record keeps, with the tests that the
// gathering makes after each line, into the record just cleared. Stops
// before a call that would fill the buffer again, which the lines taken
// there would not outlast.
LinesTaken takeLinesInBuffer(TextReader& input, RecordBuffer& record);

}  // namespace bib::formatter
