#include "merger/entry_order.h"

#include "merger/sort_key.h"

namespace bib::merger {

// The earlier key may be that of a placed entry or not formed at all: both
// are formed afresh from their texts, which is all a key depends on.
bool formedKeySortsBeforePrevious(EntryFile& file) {
  MergeEntry& later = file.entry();
  MergeEntry& earlier = file.previous();
  makeKey(later);
  makeKey(earlier);
  return compareKeys(later.key, earlier.key) < 0;
}

}  // namespace bib::merger
