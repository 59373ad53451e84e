#include "formatter/lines_in_buffer.h"

#include "formatter/gather_record.h"
#include "formatter/tags_at_line_starts.h"

namespace bib::formatter {
namespace {

// Takes lines until the record ends or a line cannot be taken in place.
// Each line is shown at the place it gets in the record's text once the
// lines are copied there together, and the text's size counts it; its end
// test reads it in the reader's buffer, where it still is. `from` is then
// where the lines begin in that buffer.
LinesTaken takeLines(TextReader& input, RecordBuffer& record, const unsigned char*& from) {
  LinesTaken taken;
  std::string_view bytes;
  while (taken.count < kRecordLines && input.takeWholeLineInBuffer(bytes)) {
    const LineView line(bytes);
    // Any line that is not empty tells where the lines begin in the buffer:
    // its place there less the bytes of the lines before it.
    if (!line.empty()) from = reinterpret_cast<const unsigned char*>(bytes.data()) - record.textSize;
    record.lines[static_cast<std::size_t>(taken.count)] =
        LineView(record.text.data() + record.textSize, line.length());
    record.textSize += static_cast<std::size_t>(line.length()) + 2;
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
  const unsigned char* from = nullptr;
  LinesTaken taken = takeLines(input, record, from);
  if (taken.count == 0) return taken;
  // A first line that is empty is a record of its own, and shows no place
  // in the buffer to copy from.
  if (record.lines[0].empty()) {
    record.lineCount = 0;
    record.textSize = 0;
    record.putLine(1, {});
    return taken;
  }
  // Where the reader's buffer holds enough bytes after the record, the
  // copy reads on past its text in whole blocks and counts its colons.
  if (input.holdsBytes() && input.lookAhead().size() >= kCopyReadAhead) {
    record.textColons = copyCountingColons(record.text.data(), from, record.textSize);
  } else {
    record.takeText(from);
  }
  // The end test that an empty buffer put off is made now that the lines
  // are out of it.
  if (!taken.ended && !input.holdsBytes()) taken.ended = input.atEnd();
  return taken;
}

}  // namespace bib::formatter
