#pragma once
// The author list that opens an entry: surnames as they stand, given names
// cut to initials, markers dropped.

#include "common/text_writer.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Writes the names of the record's "AU:" line, the editor suffix when the
// record has hasBCEd, and one blank. An absent "AU:" line gives the blank only.
void writeAuthorList(const RecordBuffer& record, TextWriter& out);

}  // namespace bib::formatter
