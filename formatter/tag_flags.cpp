#include "formatter/tag_flags.h"

#include <bit>

#include "formatter/find_field_line.h"
#include "formatter/tags_at_line_starts.h"

namespace bib::formatter {
namespace {

constexpr std::size_t kTagColon = 2;

TagSet tagBefore(std::string_view bytes, std::size_t colon) {
  return kTagTable.of(static_cast<unsigned char>(bytes[colon - 2]),
                      static_cast<unsigned char>(bytes[colon - 1]));
}

// A continuation or type line begins with its tag and the tag's colon.
bool holdsContinuationOrType(const RecordBuffer& record) {
  const LineSet lines = fieldLinesOf(record, 'C', 'T') | fieldLinesOf(record, 'T', 'Y');
  for (LineSet rest = lines; rest != 0; rest &= rest - 1) {
    if (record.line(std::countr_zero(rest) + 1).is(kTagColon + 1, ':')) return true;
  }
  return false;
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
  indexFieldLines(record);
  record.special = holdsContinuationOrType(record);
  record.flags = {};
  if (noteTagsAtLineStarts(record)) return;
  for (int number = 1; number <= record.lineCount; ++number) {
    noteTags(record.line(number), record.flags);
  }
}

}  // namespace bib::formatter
