#pragma once
// Noting which field tags a line of a record contains.

#include "common/line_view.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Sets the flag of every tag text that occurs anywhere in the line, at its
// start or inside other text. Flags already set stay set.
void noteTags(LineView line, TagFlags& flags);

// The same flags as noteTags, found the way a field line is built: the colon
// of a tag at the line's start is looked at in place, only the rest of the
// line is searched for more colons, and each colon's tag is told by two
// table look-ups instead of a walk over the tag texts.
void noteTagsFast(LineView line, TagFlags& flags);

}  // namespace bib::formatter
