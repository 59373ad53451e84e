#pragma once
// The author list that opens an entry: surnames as they stand, given names
// cut to initials, markers dropped.

#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Writes the names of the record's "AU:" line, the editor suffix when the
// record has hasBCEd, and one blank. An absent "AU:" line gives the blank only.
void writeAuthorList(const RecordBuffer& record, EntryText& out);

// The names alone of an "AU:" line (or a line of that form), of any length,
// as the list writes them; `continues` when further names, not in the
// line, follow: then the last name in it gets no "&" before it.
void writeAuthorNames(LineView line, EntryText& out, bool continues);

}  // namespace bib::formatter
