#pragma once
// The quick way of the tag noting (tag_flags.h). Nearly every record holds
// no colon but those of its lines' tags, and so no tag text but those its
// lines begin with: its flags are then those of its lines' first bytes, and
// no line needs a search. One count of the colons in the record's text,
// sixteen bytes a step, tells such a record.

#include "formatter/record_buffer.h"

namespace bib::formatter {

// Whether the record is such a record, `tagColons` of its lines holding a
// tag's colon at position 3; never for a record with a joined line, which
// its text does not hold.
bool holdsOnlyTagColons(RecordBuffer& record, int tagColons);

}  // namespace bib::formatter
