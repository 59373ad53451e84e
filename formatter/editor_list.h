#pragma once
// The editors of a chapter's collection: "In", each editor initials first,
// the editor suffix.

#include "common/text_writer.h"
#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Writes "In", the editors of the record's "BC:" line, the editor suffix and
// one blank. An absent "BC:" line gives "In" and the blank.
void writeEditorList(const RecordBuffer& record, TextWriter& out);
void writeEditorList(const RecordBuffer& record, EntryText& out);

}  // namespace bib::formatter
