#pragma once
// The editors of a chapter's collection: "In", each editor initials first,
// the editor suffix.

#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Writes "In", the editors of the record's "BC:" line, the editor suffix and
// one blank. An absent "BC:" line gives "In" and the blank.
void writeEditorList(const RecordBuffer& record, EntryText& out);

// The editors alone of a "BC:" line (or a line of that form), each initials
// first, as the list writes them, a blank before each; `continues` when
// further editors, not in the line, follow: then each is followed by ",".
void writeEditorNames(LineView line, EntryText& out, bool continues);

}  // namespace bib::formatter
