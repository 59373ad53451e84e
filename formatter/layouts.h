#pragma once
// The parts of an entry after its author list: the years and the four
// layouts. Each writes straight to the output, without a line end.

#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// "(", the four characters after the tag (five for a year with its letter,
// "1991b"), "). " for every "YR" line.
void writeYearPiece(const RecordBuffer& record, EntryText& out);

void writeBookLayout(const RecordBuffer& record, EntryText& out);
void writeChapterLayout(const RecordBuffer& record, EntryText& out);
void writeArticleLayout(const RecordBuffer& record, EntryText& out);
void writeOtherLayout(const RecordBuffer& record, EntryText& out);

}  // namespace bib::formatter
