#include "formatter/formatting_tally.h"

namespace bib::formatter {

// An empty line between records, or a record-end line alone, gives an
// empty entry by design; a record with any other line has lost it.
void FormattingTally::noteEmptyEntry(const RecordBuffer& record) {
  ++emptyEntries;
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (!line.empty() && line.at(1) != kRecordEndMark) {
      notLaidOut.note(this->line);
      return;
    }
  }
}

}  // namespace bib::formatter
