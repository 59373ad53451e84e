#pragma once
// The quick way of the tag noting (tag_flags.h). Nearly every record holds
// no colon but those of its lines' tags, and so no tag text but those its
// lines begin with: its flags are then those of its lines' first bytes, and
// no line needs a search. One count of the colons in the record's text, a
// pass the compiler makes many bytes at a time, tells such a record.

#include "formatter/record_buffer.h"

namespace bib::formatter {

// For such a record, sets the flags and returns true; for any other,
// a record with a joined line among them, returns false with nothing set.
bool noteTagsAtLineStarts(RecordBuffer& record);

}  // namespace bib::formatter
