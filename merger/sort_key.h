#pragma once
// The sort key of an entry and the order of two keys.

#include <algorithm>
#include <compare>
#include <cstring>
#include <string_view>

#include "common/line_string.h"
#include "common/stand_ins.h"
#include "merger/base_letters.h"
#include "merger/first_word_scan.h"
#include "merger/merge_entry.h"

namespace bib::merger {

// Forms entry.key() from entry.text: the accents of the first word's letters
// taken off, then a lower-case first letter a-z made upper case. Only bytes
// of the first word change.
void makeKey(MergeEntry& entry);

// The key of an entry whose line holds the stand-ins `standIns` (a line of a
// UTF-8 file): formed as above, except that before the first letter is
// raised each stand-in of a Latin letter becomes its base letter, wherever
// in the key it stands, and any other stand-in is spelt out as 0xFF and its
// code point in three bytes, so the key sorts by compareKeys without the
// map. Without stand-ins the key is the one above, byte for byte.
void makeKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters);

// The key of makeKey made in entry.keyText, whatever the text.
void formKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters);

// Without stand-ins, a lower-case first letter or a byte in the first word
// that may be an accented letter, the key is the text as it stands; most
// entries are keyed so, inline, and first_word_scan.h looks for such bytes
// eight at a time.
inline void makeKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters) {
  const std::string_view text = entry.text.view();
  const bool startsLowerCase = !text.empty() && text[0] >= 'a' && text[0] <= 'z';
  entry.keyIsText = standIns.empty() && !startsLowerCase && !firstWordHoldsHighByte(text);
  if (!entry.keyIsText) formKey(entry, standIns, baseLetters);
}

// Bytes compared as unsigned values from the first on; a key that is a
// prefix of the other is the smaller.
inline std::strong_ordering compareKeys(std::string_view first, std::string_view second) {
  const int order = std::memcmp(first.data(), second.data(), std::min(first.size(), second.size()));
  if (order != 0) return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return first.size() <=> second.size();
}

}  // namespace bib::merger
