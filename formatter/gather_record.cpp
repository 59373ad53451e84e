#include "formatter/gather_record.h"

#include <algorithm>

#include "formatter/continuation_lines.h"
#include "formatter/lines_in_buffer.h"
#include "formatter/tag_flags.h"

namespace bib::formatter {
namespace {

// A record longer than the buffer keeps its first 19 lines and its
// record-end line: every further line is read into the last slot, and the
// record-end line, or the last line before the end of the input, stays
// there. The layouts thus still find the record-end line last.
int slotOf(int linesRead) { return std::min(linesRead + 1, kRecordLines); }

// A record about to outgrow the buffer has its continuation lines joined
// first, so that the lines after a long field are kept. Gives the lines the
// record then counts as read.
int joinBeforeOverflow(RecordBuffer& record, int linesRead) {
  if (linesRead < kRecordLines || !holdsJoinableContinuation(record)) return linesRead;
  joinContinuationLines(record);
  return record.lineCount;
}

// Reads line `number` of the record into its text: straight there where
// the reader can decode it so, else by way of a line string.
void readLineInto(TextReader& input, RecordBuffer& record, int number) {
  const std::size_t length = input.decodeWholeUtf8Line(record.roomFor(number));
  if (length != kNotTaken) {
    record.setLine(number, length);
    return;
  }
  input.readLine(record.lineRead);
  record.putLine(number, record.lineRead.view());
}

}  // namespace

void gatherRecord(TextReader& input, RecordBuffer& record) {
  record.clear();
  const LinesTaken inBuffer = takeLinesInBuffer(input, record);
  int linesRead = inBuffer.count;
  int taken = linesRead;
  bool ended = inBuffer.ended;
  while (!ended) {
    linesRead = joinBeforeOverflow(record, linesRead);
    const int number = slotOf(linesRead);
    readLineInto(input, record, number);
    ++linesRead;
    ++taken;
    // A record cut off by the end of the input is formatted from the lines
    // it has, so nothing that was written there is lost.
    ended = endsRecord(record.line(number), linesRead) || input.atEnd();
  }
  record.linesTaken = taken;
  noteRecordTags(record);
  if (record.special) joinContinuationLines(record);
}

}  // namespace bib::formatter
