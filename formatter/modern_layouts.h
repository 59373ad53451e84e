#pragma once
// The entry of a record of the modern reading, whose first line is TY:,
// laid out by its type in the manner of APA: names, date, title, source,
// DOI and URL, every absent piece left out with its punctuation.

#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Whether the record's first line is a TY: line.
inline bool isModernRecord(const RecordBuffer& record) {
  return record.line(1).view().starts_with("TY:");
}

// Writes the entry of a modern record, all on one line, without its line
// end.
void writeModernEntry(const RecordBuffer& record, EntryText& out);

}  // namespace bib::formatter
