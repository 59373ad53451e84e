#pragma once
// The quick way of the tag noting (tag_flags.h). Nearly every record holds
// no colon but those of its lines' tags, and so no tag text but those its
// lines begin with: its flags are then those of its lines' first bytes, and
// no line needs a search. One count of the colons in the record's text,
// sixteen bytes a step, tells such a record.

#include "formatter/record_buffer.h"

namespace bib::formatter {

// Bytes past the end of what copyCountingColons copies that it may read.
inline constexpr std::size_t kCopyReadAhead = 16;

// Copies the `size` bytes at `from`, which may be read up to kCopyReadAhead
// bytes past their end, to `to`, followed by zero bytes up to the next
// multiple of 16 past the size, and gives the colons among them: the colon
// count of a record's text taken as it is copied (lines_in_buffer.h), where
// it costs no pass of its own.
int copyCountingColons(unsigned char* to, const unsigned char* from, std::size_t size);

// Whether the record is such a record, `tagColons` of its lines holding a
// tag's colon at position 3; never for a record with a joined line, which
// its text does not hold. The colons counted as the text was copied are
// taken as they are.
bool holdsOnlyTagColons(RecordBuffer& record, int tagColons);

}  // namespace bib::formatter
