#pragma once
// Reading the next entry of an input bibliography.

#include "merger/merge_entry.h"

namespace bib::merger {

// Reads the next entry of `file` into file.entry(), going on where the last
// call stopped. A line whose first part holds at most `separatorLimit` bytes
// is a separator and is passed over. Returns false when no line longer than
// that is left. The key is not formed here. Every line begun counts in
// file.lineNumber, separators included. The entry read before stays as
// file.previous(). An entry whose line lies whole in the reader's buffer is
// shown there, valid until the next read from the same file; the entry
// before is copied out of the buffer before it is filled again. Only for a
// file that reads in place.
bool readEntryInPlace(EntryFile& file, int separatorLimit);

// The same entries, each line read into the entry's copies by the reader's
// piecewise reads: the plain reading, and the UTF-8 one.
bool readEntryCopying(EntryFile& file, int separatorLimit);

// The same, a line that the reader takes whole (for UTF-8: decodes in one
// pass) taken into the entry's copy at once, any other read piecewise.
bool readEntryWhole(EntryFile& file, int separatorLimit);

// The reading that the file allows: in place, or into copies where the
// buffer holds no line as it is (UTF-8) or is not the file's own. Inline, so
// each reading is called straight from the merge.
inline bool readEntry(EntryFile& file, int separatorLimit) {
  return file.readsInPlace ? readEntryInPlace(file, separatorLimit)
                           : readEntryWhole(file, separatorLimit);
}

}  // namespace bib::merger
