#pragma once
// Reading the next entry of an input bibliography.

#include "merger/merge_entry.h"

namespace bib::merger {

// Reads the next entry of `file` into file.entry(), going on where the last
// call stopped. A line whose first part holds at most `separatorLimit` bytes
// is a separator and is passed over. Returns false when no line longer than
// that is left. The key is not formed here. Every line begun counts in
// file.lineNumber, separators included. The entry read before stays as
// file.previous().
bool readEntry(EntryFile& file, int separatorLimit);

}  // namespace bib::merger
