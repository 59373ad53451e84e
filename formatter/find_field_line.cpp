#include "formatter/find_field_line.h"

#include <bit>
#include <cstddef>

namespace bib::formatter {
namespace {

// Bit k of a tag set stands for kIndexedTags[k].
using TagSet = std::uint16_t;
static_assert(kIndexedTags.size() <= 16, "one bit per indexed tag");
using TagTable = std::array<TagSet, 256>;

// For each byte, the indexed tags whose first (or second) character it is.
constexpr TagTable tagTable(bool byFirst) {
  TagTable table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = indexedTagsWith(static_cast<unsigned char>(byte), byFirst);
  }
  return table;
}
constexpr TagTable kByFirst = tagTable(true);
constexpr TagTable kBySecond = tagTable(false);

constexpr bool tagsAreDistinct() {
  for (std::size_t a = 0; a < kIndexedTags.size(); ++a) {
    for (std::size_t b = a + 1; b < kIndexedTags.size(); ++b) {
      if (kIndexedTags[a].first == kIndexedTags[b].first &&
          kIndexedTags[a].second == kIndexedTags[b].second) {
        return false;
      }
    }
  }
  return true;
}
static_assert(tagsAreDistinct());

// The indexed tag of these two characters, or 0 when none is.
TagSet indexedTag(unsigned char first, unsigned char second) {
  return kByFirst[first] & kBySecond[second];
}

LineSet lineBit(int number) { return LineSet{1} << (number - 1); }

}  // namespace

int findFieldLine(const RecordBuffer& record, std::string_view firstLetters, unsigned char second) {
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (!line.is(2, second)) continue;
    const int first = line.at(1);
    for (const char letter : firstLetters) {
      if (first == static_cast<unsigned char>(letter)) return number;
    }
  }
  return kAbsent;
}

void indexFieldLines(RecordBuffer& record) {
  record.tagLines = {};
  record.special = false;
  for (int number = 1; number <= record.lineCount; ++number) {
    const std::string_view bytes = record.line(number).view();
    if (bytes.size() < 2) continue;
    const TagSet tag = indexedTag(static_cast<unsigned char>(bytes[0]),
                                  static_cast<unsigned char>(bytes[1]));
    if (tag == 0) {
      // Of the lines of no indexed tag, note a continuation or type line.
      record.special |= bytes.starts_with("CT:") || bytes.starts_with("TY:");
      continue;
    }
    record.tagLines[static_cast<std::size_t>(std::countr_zero(tag))] |= lineBit(number);
  }
}

LineSet walkForFieldLines(const RecordBuffer& record, unsigned char first, unsigned char second) {
  LineSet lines = 0;
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (line.is(1, first) && line.is(2, second)) lines |= lineBit(number);
  }
  return lines;
}

}  // namespace bib::formatter
