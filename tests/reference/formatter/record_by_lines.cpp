/*
 * Gathers lines into the record until endsRecord() or the end of the input stops it, then notes
 * the tags and joins the continuation lines of a special record.
 */
#include "tests/reference/formatter/record_by_lines.h"

#include <algorithm>

#include "formatter/continuation_lines.h"
#include "formatter/gather_record.h"
#include "formatter/tag_flags.h"
#include "tests/reference/common/line_reading.h"

namespace bib::formatter::reference {

void gatherRecordLineByLine(TextReader& input, RecordBuffer& record) {
  record.clear();
  LineString line;
  int linesRead = 0;
  int taken = 0;
  for (;;) {
    // Joining makes room in a full record, so linesRead falls back to the lines now held, while
    // taken goes on counting those read from the input.
    if (linesRead >= kRecordLines && holdsJoinableContinuation(record)) {
      joinContinuationLines(record);
      linesRead = record.lineCount;
    }
    // When nothing can be joined, further lines all go to number kRecordLines.
    const int number = std::min(linesRead + 1, kRecordLines);
    bib::reference::readLinePiecewise(input, line);
    record.putLine(number, line.view());
    ++linesRead;
    ++taken;
    if (endsRecord(line, linesRead) || input.atEnd()) break;
  }
  record.linesTaken = taken;
  noteRecordTags(record);
  if (record.special) joinContinuationLines(record);
}

}  // namespace bib::formatter::reference
