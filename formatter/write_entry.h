#pragma once
// The bibliography entry of one gathered record.

#include "common/text_writer.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Writes the author list, the years and every chosen layout in the order
// book, chapter, article, other, all on one line and without its line end.
void writeEntry(const RecordBuffer& record, TextWriter& out);

}  // namespace bib::formatter
