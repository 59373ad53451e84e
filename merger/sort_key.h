#pragma once
// The sort key of an entry and the order of two keys.

#include <compare>

#include "common/line_string.h"
#include "merger/merge_entry.h"

namespace bib::merger {

// Forms entry.key from entry.text: the accents of the first word taken off
// when it holds an accented letter, then a lower-case first letter a-z made
// upper case. Only bytes of the first word change.
void makeKey(MergeEntry& entry);

// Bytes compared as unsigned values from the first on; a key that is a
// prefix of the other is the smaller.
std::strong_ordering compareKeys(const LineString& first, const LineString& second);

}  // namespace bib::merger
