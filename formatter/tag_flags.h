#pragma once
// Noting which field tags a line of a record contains.

#include "common/line_string.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Sets the flag of every tag text that occurs anywhere in the line, at its
// start or inside other text. Flags already set stay set.
void noteTags(const LineString& line, TagFlags& flags);

}  // namespace bib::formatter
