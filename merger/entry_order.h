#pragma once
// Whether the entry last read from a file sorts before the one read before
// it: the test of a file's order that the merge makes as it goes.

#include "merger/merge_entry.h"

namespace bib::merger {

// Both keys already formed, as they are for the entries the merge places.
bool keySortsBeforePrevious(const EntryFile& file);

// The keys formed only where the texts cannot tell, as for the copied rest
// of a file, whose entries are otherwise never keyed. Gives the same answer
// as forming both keys and comparing them.
bool sortsBeforePrevious(EntryFile& file);

}  // namespace bib::merger
