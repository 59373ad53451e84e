#pragma once
// The entries of a bibliography read as the rules read them: each line by
// the reader's piecewise reads, its first 255 bytes and the next 255, then
// the rest of the line passed.

#include "merger/merge_entry.h"

namespace bib::merger::reference {

// The entry readEntry gives, by way of TextReader::read and skipLineEnd
// alone.
bool readEntryByParts(EntryFile& file, int separatorLimit);

}  // namespace bib::merger::reference
