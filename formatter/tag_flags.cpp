#include "formatter/tag_flags.h"

#include <bit>

#include "formatter/tags_at_line_starts.h"

namespace bib::formatter {
namespace {

constexpr std::size_t kTagColon = 2;

TagSet tagBefore(std::string_view bytes, std::size_t colon) {
  return kTagTable.of(static_cast<unsigned char>(bytes[colon - 2]),
                      static_cast<unsigned char>(bytes[colon - 1]));
}

}  // namespace

void setFlags(TagSet found, TagFlags& flags) {
  for (; found != 0; found &= found - 1) {
    if (const auto flag = kFieldTags[static_cast<std::size_t>(std::countr_zero(found))].flag) {
      flags.*flag = true;
    }
  }
}

void noteTags(LineView line, TagFlags& flags) {
  const std::string_view bytes = line.view();
  // Every tag text ends in a colon, so one pass over the colons of the line
  // finds them all, overlapping ones included.
  TagSet found = 0;
  for (std::size_t colon = bytes.find(':', kTagColon); colon != std::string_view::npos;
       colon = bytes.find(':', colon + 1)) {
    found |= tagBefore(bytes, colon);
  }
  setFlags(withEditorMarker(bytes, found), flags);
}

void noteRecordTags(RecordBuffer& record) {
  constexpr TagSet kContinuationOrType = tagBit('C', 'T') | tagBit('T', 'Y');
  record.tagLines = {};
  record.special = false;
  // The tag texts that begin lines, with their colons.
  TagSet atStarts = 0;
  int tagColons = 0;
  for (int number = 1; number <= record.lineCount; ++number) {
    const std::string_view bytes = record.line(number).view();
    if (bytes.size() < 2) continue;
    const TagSet tag =
        kTagTable.of(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
    if (tag != 0) {
      record.tagLines[static_cast<std::size_t>(std::countr_zero(tag))] |= LineSet{1}
                                                                          << (number - 1);
    }
    if (bytes.size() > kTagColon && bytes[kTagColon] == ':') {
      ++tagColons;
      atStarts |= withEditorMarker(bytes, tag);
      // A continuation or type line begins with its tag and the tag's colon.
      record.special |= (tag & kContinuationOrType) != 0;
    }
  }
  record.flags = {};
  if (holdsOnlyTagColons(record, tagColons)) {
    setFlags(atStarts, record.flags);
    return;
  }
  for (int number = 1; number <= record.lineCount; ++number) {
    noteTags(record.line(number), record.flags);
  }
}

}  // namespace bib::formatter
