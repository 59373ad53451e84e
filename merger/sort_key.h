#pragma once
// The sort key of an entry and the order of two keys.

#include <compare>
#include <string_view>

#include "common/line_string.h"
#include "common/stand_ins.h"
#include "merger/base_letters.h"
#include "merger/merge_entry.h"

namespace bib::merger {

// Forms entry.key from entry.text: the accents of the first word taken off
// when it holds an accented letter, then a lower-case first letter a-z made
// upper case. Only bytes of the first word change.
void makeKey(MergeEntry& entry);

// The key of an entry whose line holds the stand-ins `standIns` (a line of a
// UTF-8 file): formed as above, except that before the first letter is
// raised each stand-in of a Latin letter becomes its base letter, wherever
// in the key it stands, and any other stand-in is spelt out as 0xFF and its
// code point in three bytes, so the key sorts by compareKeys without the
// map. Without stand-ins the key is the one above, byte for byte.
void makeKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters);

// Bytes compared as unsigned values from the first on; a key that is a
// prefix of the other is the smaller.
std::strong_ordering compareKeys(std::string_view first, std::string_view second);
inline std::strong_ordering compareKeys(const LineString& first, const LineString& second) {
  return compareKeys(first.view(), second.view());
}

}  // namespace bib::merger
