#pragma once
// The parts of an entry after its author list: the years and the four
// layouts. Each writes straight to the output, without a line end.

#include "common/text_writer.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// "(", the four characters after the tag (five for a year with its letter,
// "1991b"), "). " for every "YR" line.
void writeYearPiece(const RecordBuffer& record, TextWriter& out);

void writeBookLayout(const RecordBuffer& record, TextWriter& out);
void writeChapterLayout(const RecordBuffer& record, TextWriter& out);
void writeArticleLayout(const RecordBuffer& record, TextWriter& out);
void writeOtherLayout(const RecordBuffer& record, TextWriter& out);

}  // namespace bib::formatter
