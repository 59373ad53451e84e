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
  // The tag texts that begin lines, with their colons.
  TagSet atStarts = 0;
  TagSet continuationOrType = 0;
  int tagColons = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(record.lineCount); ++k) {
    const std::string_view bytes = record.lines[k].view();
    // Every line stands in the record's text followed by its CR LF, or is a
    // joined line, which begins with its tag: so its first two bytes can be
    // read whatever its length, those of a shorter line being a CR or an
    // LF, which begin no tag. The starts are read without a branch on what
    // they hold.
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    const TagSet tag = kTagTable.of(start[0], start[1]);
    const std::size_t slot = tag != 0 ? static_cast<std::size_t>(std::countr_zero(tag)) : 0;
    record.tagLines[slot] |= tag != 0 ? LineSet{1} << k : 0;
    const bool tagColon = bytes.size() > kTagColon && bytes[kTagColon] == ':';
    tagColons += tagColon ? 1 : 0;
    // A continuation or type line begins with its tag and the tag's colon.
    continuationOrType |= tagColon ? tag & kContinuationOrType : 0;
    if (tagColon) atStarts |= withEditorMarker(bytes, tag);
  }
  record.special = continuationOrType != 0;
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
