#pragma once
// Writing an entry to the merged bibliography.

#include "common/text_writer.h"
#include "merger/merge_entry.h"

namespace bib::merger {

// Writes file.entry() as it was read (`text`, `continuation` and, for a line
// longer than both, the rest of the line streamed from its file), a line end
// and an empty line. Must come before the next readEntry on the same file.
void writeMergeEntry(EntryFile& file, TextWriter& out);

}  // namespace bib::merger
