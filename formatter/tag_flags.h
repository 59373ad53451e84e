#pragma once
// Noting which field tags the lines of a record contain.

#include <string_view>

#include "common/line_view.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// Sets the flag of every tag text that occurs anywhere in the line, at its
// start or inside other text, with its colon. Flags already set stay set.
void noteTags(LineView line, TagFlags& flags);

// The flags of the record's lines 1 to lineCount, from none; the lines that
// begin with the letters of each of kFieldTags (record.tagLines, which
// findFieldLine reads); and whether a line begins with "CT:" or "TY:"
// (record.special). Only the lines kept count, so the flags never promise a
// field that the layouts cannot find. One pass over the lines' starts notes
// them all; nearly every record then has its flags from those starts alone
// (tags_at_line_starts.h), any other has each of its lines searched.
void noteRecordTags(RecordBuffer& record);

// The tags `found` in one line, without "BC" when the line holds no editor
// marker: the collection's editors count only with "<ed" beside "BC:".
inline TagSet withEditorMarker(std::string_view line, TagSet found) {
  constexpr TagSet kCollectionEditors = tagBit('B', 'C');
  if ((found & kCollectionEditors) != 0 && line.find("<ed") == std::string_view::npos) {
    found &= ~kCollectionEditors;
  }
  return found;
}

// Sets the flags of the tags in `found`; the tags the layouts only look for
// set none.
void setFlags(TagSet found, TagFlags& flags);

}  // namespace bib::formatter
