#pragma once
// Whether the entry last read from a file sorts before the one read before
// it: the test of a file's order that the merge makes as it goes. Inline,
// as it is the one thing it adds to the work on each entry.

#include <string_view>

#include "merger/key_order.h"
#include "merger/merge_entry.h"

namespace bib::merger {

// Both keys already formed, as they are for the entries the merge places.
inline bool keySortsBeforePrevious(const EntryFile& file) {
  const std::string_view later = file.entry().sortKey();
  const std::string_view earlier = file.previous().sortKey();
  return key_order::partingOf(later, earlier).firstBefore;
}

// Forms both keys afresh from their texts and compares them.
bool formedKeySortsBeforePrevious(EntryFile& file);

// For the copied rest of a file, whose entries are otherwise never keyed:
// the keys are formed only where the texts cannot tell. Gives the same
// answer as forming both keys and comparing them.
inline bool sortsBeforePrevious(EntryFile& file) {
  switch (key_order::plainTextOrder(file.entry().text.view(), file.previous().text.view())) {
    case key_order::TextOrder::before:
      return true;
    case key_order::TextOrder::notBefore:
      return false;
    case key_order::TextOrder::unknown:
      break;
  }
  return formedKeySortsBeforePrevious(file);
}

}  // namespace bib::merger
