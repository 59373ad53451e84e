#include "formatter/tag_flags.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace bib::formatter {
namespace {

constexpr unsigned char kColon = ':';

using TagTable = std::array<TagSet, 256>;

// For each byte, the tag texts it may begin (byFirst) or end (bySecond);
// the tags of a colon are those of both look-ups.
constexpr TagTable tagTable(bool byFirst) {
  TagTable table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = tagTextsWith(static_cast<unsigned char>(byte), byFirst);
  }
  return table;
}
constexpr TagTable kByFirst = tagTable(true);
constexpr TagTable kBySecond = tagTable(false);

// The tags of a colon at index c (0-based, at least 2) of bytes.
TagSet tagsBefore(const unsigned char* bytes, std::size_t c) {
  return kByFirst[bytes[c - 2]] & kBySecond[bytes[c - 1]];
}

}  // namespace

void noteTags(LineView line, TagFlags& flags) {
  // Every tag text ends in a colon, so one pass over the colons of the line
  // finds them all, overlapping ones included.
  bool holdsBC = false;
  for (int colon = line.find(":", 3); colon > 0; colon = line.find(":", colon + 1)) {
    const int first = line.at(colon - 2);
    const int second = line.at(colon - 1);
    if (first == 'B' && second == 'C') holdsBC = true;
    for (const TagText& tag : kTagTexts) {
      if (first == tag.first && second == tag.second) flags.*tag.flag = true;
    }
  }
  // The collection's editor marker counts only beside "BC:" in one line.
  if (holdsBC && line.holds("<ed")) flags.hasBCEd = true;
}

void noteTagsFast(LineView line, TagFlags& flags) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.view().data());
  const std::size_t size = line.view().size();
  constexpr std::size_t kTagColon = 2;
  if (size <= kTagColon) return;
  TagSet found = 0;
  std::size_t from = kTagColon;
  if (bytes[kTagColon] == kColon) {
    found = tagsBefore(bytes, kTagColon);
    from = kTagColon + 1;
  }
  while (from < size) {
    const void* hit = std::memchr(bytes + from, kColon, size - from);
    if (hit == nullptr) break;
    const auto colon = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - bytes);
    found |= tagsBefore(bytes, colon);
    from = colon + 1;
  }
  if ((found & kCollectionEditors) != 0 && line.holds("<ed")) flags.hasBCEd = true;
  for (TagSet rest = found & ~kFlagless; rest != 0; rest &= rest - 1) {
    flags.*kTagTexts[static_cast<std::size_t>(std::countr_zero(rest))].flag = true;
  }
}

}  // namespace bib::formatter
