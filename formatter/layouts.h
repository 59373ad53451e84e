#pragma once
// The parts of an entry after its author list: the years and the four
// layouts. Each writes straight to the output, without a line end.

#include "common/text_writer.h"
#include "formatter/entry_text.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// "(", the four characters after the tag (five for a year with its letter,
// "1991b"), "). " for every "YR" line, the year lines taken from the
// record's index.
void writeYearPiece(const RecordBuffer& record, TextWriter& out);
void writeYearPiece(const RecordBuffer& record, EntryText& out);
// The same pieces from a walk over all lines: the plain writing that
// writeYearPiece must always agree with.
void writeYearPiecePlain(const RecordBuffer& record, TextWriter& out);

void writeBookLayout(const RecordBuffer& record, TextWriter& out);
void writeBookLayout(const RecordBuffer& record, EntryText& out);
void writeChapterLayout(const RecordBuffer& record, TextWriter& out);
void writeChapterLayout(const RecordBuffer& record, EntryText& out);
void writeArticleLayout(const RecordBuffer& record, TextWriter& out);
void writeArticleLayout(const RecordBuffer& record, EntryText& out);
void writeOtherLayout(const RecordBuffer& record, TextWriter& out);
void writeOtherLayout(const RecordBuffer& record, EntryText& out);

}  // namespace bib::formatter
