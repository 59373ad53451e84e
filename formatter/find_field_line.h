#pragma once
// Finding a field line of the gathered record by its first two characters.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formatter/record_buffer.h"

namespace bib::formatter {

inline constexpr int kAbsent = 0;

// The number of the first line from line 1 on whose first character is one
// of `firstLetters` and whose second is `second`, or kAbsent. A line shorter
// than two characters never matches, nor does the record-end line.
int findFieldLine(const RecordBuffer& record, std::string_view firstLetters, unsigned char second);

// Fills the record's tagLines from its lines; gatherRecord does so once per
// record, so that a look-up costs no walk over the lines.
void indexFieldLines(RecordBuffer& record);

// The lines whose first two characters are `first` and `second`, by a walk
// over the lines.
LineSet walkForFieldLines(const RecordBuffer& record, unsigned char first, unsigned char second);

// The indexed tags whose first (or second) character a byte is, bit k for
// kIndexedTags[k]; a line's tag is the one in both, as no two tags share both.
constexpr std::uint16_t indexedTagsWith(unsigned char byte, bool asFirst) {
  std::uint16_t set = 0;
  for (std::size_t k = 0; k < kIndexedTags.size(); ++k) {
    if ((asFirst ? kIndexedTags[k].first : kIndexedTags[k].second) == byte) {
      set = static_cast<std::uint16_t>(set | (1U << k));
    }
  }
  return set;
}

// The index of these two characters in kIndexedTags, or -1.
constexpr int indexedTagOf(unsigned char first, unsigned char second) {
  for (std::size_t k = 0; k < kIndexedTags.size(); ++k) {
    if (kIndexedTags[k].first == first && kIndexedTags[k].second == second) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

// The lines whose first two characters are `first` and `second`: from the
// index for one of kIndexedTags, by a walk for any other. Inline, so that
// for the layouts' constant letters the tag's place is found at compile time.
inline LineSet fieldLinesOf(const RecordBuffer& record, unsigned char first, unsigned char second) {
  const int tag = indexedTagOf(first, second);
  if (tag < 0) return walkForFieldLines(record, first, second);
  return record.tagLines[static_cast<std::size_t>(tag)];
}

// The same line as findFieldLine, found in the record's index.
inline int findFieldLineFast(const RecordBuffer& record, std::string_view firstLetters,
                             unsigned char second) {
  LineSet lines = 0;
  for (const char letter : firstLetters) {
    lines |= fieldLinesOf(record, static_cast<unsigned char>(letter), second);
  }
  return lines == 0 ? kAbsent : std::countr_zero(lines) + 1;
}

// The line findFieldLineFast finds; an empty line when the field is absent.
inline LineView fieldLine(const RecordBuffer& record, std::string_view firstLetters,
                                   unsigned char second) {
  return record.line(findFieldLineFast(record, firstLetters, second));
}

}  // namespace bib::formatter
