#pragma once
// The bibliography entry of one gathered record.

#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Writes the author list, the years and every chosen layout in the order
// book, chapter, article, other, all on one line and without its line end;
// a record whose first line is TY: in the modern layout of its type.
void writeEntry(const RecordBuffer& record, EntryText& out);

}  // namespace bib::formatter
