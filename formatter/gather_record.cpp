#include "formatter/gather_record.h"

#include <algorithm>

#include "formatter/find_field_line.h"
#include "formatter/tag_flags.h"

namespace bib::formatter {

void gatherRecord(TextReader& input, RecordBuffer& record) {
  record.lineCount = 0;
  record.flags = {};
  record.layouts = {};

  // A record longer than the buffer keeps its first 19 lines and its
  // record-end line: every further line is read into the last slot, and the
  // record-end line, or the last line before the end of the input, stays
  // there. The layouts thus still find the record-end line last.
  int linesRead = 0;
  for (;;) {
    const int number = std::min(linesRead + 1, kRecordLines);
    LineString& line = record.lines[static_cast<std::size_t>(number - 1)];
    input.readLine(line);
    ++linesRead;
    record.lineCount = number;
    if (line.at(1) == kRecordEndMark) break;
    // An empty line where a record would begin, the first line of the file
    // included, is a record of its own: its entry is an empty line.
    if (linesRead == 1 && line.empty()) break;
    // A record cut off by the end of the input is formatted from the lines
    // it has, so nothing that was written there is lost.
    if (input.atEnd()) break;
  }

  // Only the lines kept count, so the flags never promise a field that the
  // layouts cannot find.
  for (int number = 1; number <= record.lineCount; ++number) {
    noteTagsFast(record.line(number), record.flags);
  }
  indexFieldLines(record);
}

}  // namespace bib::formatter
