#include "formatter/lines_in_buffer.h"

#include "formatter/gather_record.h"

namespace bib::formatter {
namespace {

// Takes lines until the record ends or a line cannot be taken in place.
LinesTaken takeLines(TextReader& input, RecordBuffer& record) {
  LinesTaken taken;
  std::string_view bytes;
  while (taken.count < kRecordLines && input.takeWholeLineInBuffer(bytes)) {
    const LineView line(bytes);
    record.lines[static_cast<std::size_t>(taken.count)] = line;
    ++taken.count;
    record.lineCount = taken.count;
    if (endsRecord(line, taken.count)) {
      taken.ended = true;
      return taken;
    }
    if (!input.holdsBytes()) return taken;
    if (input.atEnd()) {
      taken.ended = true;
      return taken;
    }
  }
  return taken;
}

}  // namespace

LinesTaken takeLinesInBuffer(TextReader& input, RecordBuffer& record) {
  LinesTaken taken = takeLines(input, record);
  if (taken.count == 0) return taken;
  // A first line that is empty is a record of its own, and shows no place
  // in the buffer to copy from.
  if (record.lines[0].empty()) {
    record.lineCount = 0;
    record.putLine(1, {});
    return taken;
  }
  record.takeText();
  // The end test that an empty buffer put off is made now that the lines
  // are out of it.
  if (!taken.ended && !input.holdsBytes()) taken.ended = input.atEnd();
  return taken;
}

}  // namespace bib::formatter
