#pragma once
// A field text too long for one line of the record file goes on in "CT:"
// lines straight after its field line. The record keeps such a field as
// one line of its own, however long, so every step reads it whole.

#include <cstddef>

#include "formatter/record_buffer.h"

namespace bib::formatter {

// The most bytes a joined line holds; the text of continuation lines past
// it is dropped, so that a record's memory stays bounded whatever its input.
inline constexpr std::size_t kMostJoinedBytes = 1 << 20;

// Joins each run of continuation lines to the line before it, when that
// line holds a tag and its colon (a continuation first in the record, or
// after a line of no field, stays a line of its own), so the record has
// fewer lines; then notes its tags again from the lines it has. A record
// with no line to join stays as it is.
void joinContinuationLines(RecordBuffer& record);

// Whether joinContinuationLines() would join any line.
bool holdsJoinableContinuation(const RecordBuffer& record);

}  // namespace bib::formatter
