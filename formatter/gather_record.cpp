#include "formatter/gather_record.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "formatter/continuation_lines.h"
#include "formatter/find_field_line.h"
#include "formatter/record_text.h"
#include "formatter/tag_flags.h"

namespace bib::formatter {
namespace {

// A record longer than the buffer keeps its first 19 lines and its
// record-end line: every further line is read into the last slot, and the
// record-end line, or the last line before the end of the input, stays
// there. The layouts thus still find the record-end line last.
int slotOf(int linesRead) { return std::min(linesRead + 1, kRecordLines); }

// Whether the line just read ends the record. An empty line where a record
// would begin, the first line of the file included, is a record of its own:
// its entry is an empty line.
bool endsRecord(LineView line, int linesRead) {
  return line.at(1) == kRecordEndMark || (linesRead == 1 && line.empty());
}

// A record whole in the buffer (`inPlace`, with no line dropped), which
// `readable` bytes of the buffer follow, is taken into its own text in one
// copy and noted in one pass; any other the line-by-line way.
void noteRecord(RecordBuffer& record, bool inPlace, std::size_t readable) {
  if (inPlace && !record.lines[0].empty()) {
    takeRecordText(record, readable);
    return;
  }
  // Only the lines kept count, so the flags never promise a field that the
  // layouts cannot find.
  for (int number = 1; number <= record.lineCount; ++number) {
    noteTagsFast(record.line(number), record.flags);
  }
  indexFieldLines(record);
}

void reset(RecordBuffer& record) {
  record.lineCount = 0;
  record.linesTaken = 0;
  record.flags = {};
  record.layouts = {};
  record.linesInText = false;
  record.joinedLines = 0;
}

// A record about to outgrow the buffer has its continuation lines joined
// first, so that the lines after a long field are kept. The lines must be
// in their copies or joined. Gives the lines the record then counts as
// read.
int joinBeforeOverflow(RecordBuffer& record, int linesRead) {
  if (linesRead < kRecordLines || !holdsJoinableContinuation(record)) return linesRead;
  joinContinuationLines(record);
  return record.lineCount;
}

// The rest of a record the general way, from its line linesRead + 1 on, the
// lines so far in place or not: where a line is not buffered whole, or the
// buffer runs empty and must be filled before the record ends, the lines so
// far are copied out and the rest read into copies.
void gatherLines(TextReader& input, RecordBuffer& record, int linesRead, bool inPlace) {
  int taken = linesRead;
  for (;;) {
    if (linesRead >= kRecordLines) {
      if (inPlace) record.copyOut(0);
      inPlace = false;
      linesRead = joinBeforeOverflow(record, linesRead);
    }
    const int number = slotOf(linesRead);
    const auto slot = static_cast<std::size_t>(number - 1);
    std::string_view bytes;
    if (inPlace && input.takeWholeLineInBuffer(bytes)) {
      record.lines[slot] = LineView(bytes);
    } else {
      if (inPlace) record.copyOut(0);
      inPlace = false;
      input.readLine(record.copies[slot]);
      record.lines[slot] = LineView(record.copies[slot]);
    }
    ++linesRead;
    ++taken;
    record.lineCount = number;
    if (endsRecord(record.lines[slot], linesRead)) break;
    if (inPlace && !input.holdsBytes()) {
      record.copyOut(0);
      inPlace = false;
    }
    // A record cut off by the end of the input is formatted from the lines
    // it has, so nothing that was written there is lost.
    if (input.atEnd()) break;
  }
  record.linesTaken = taken;
  noteRecord(record, inPlace && linesRead <= kRecordLines, 0);
}

// The lines read into copies so far pointed there.
void pointAtCopies(RecordBuffer& record) {
  for (std::size_t k = 0; k < static_cast<std::size_t>(record.lineCount); ++k) {
    if (!record.isJoined(k)) record.lines[k] = LineView(record.copies[k]);
  }
}

// The lines from linesRead + 1 on read into their copies, and the tags of
// all the record's lines noted; the lines before are already in theirs.
void gatherCopies(TextReader& input, RecordBuffer& record, int linesRead) {
  int taken = linesRead;
  for (;;) {
    if (linesRead >= kRecordLines) {
      pointAtCopies(record);
      linesRead = joinBeforeOverflow(record, linesRead);
    }
    const int number = slotOf(linesRead);
    record.lineCount = number;
    const auto slot = static_cast<std::size_t>(number - 1);
    LineString& copy = record.copies[slot];
    input.readLine(copy);
    ++linesRead;
    ++taken;
    if (endsRecord(copy, linesRead)) break;
    if (input.atEnd()) break;
  }
  record.linesTaken = taken;
  // The lines are pointed at their copies where the tags are noted, in one
  // pass over them.
  for (std::size_t k = 0; k < static_cast<std::size_t>(record.lineCount); ++k) {
    if (!record.isJoined(k)) record.lines[k] = LineView(record.copies[k]);
    noteTagsFast(record.lines[k], record.flags);
  }
  indexFieldLines(record);
}

// A UTF-8 record: each line that the reader's buffer holds whole is decoded
// straight into the record's text, followed by a CR LF as the DOS lines
// stand there, and a record of such lines is noted as a DOS record taken
// whole is. At the first line left to the plain way, or past the lines
// kept, the lines so far go into their copies and the rest are read there.
[[gnu::noinline]] void gatherUtf8Record(TextReader& input, RecordBuffer& record) {
  static_assert(kRecordLines * (kWholeLineRoom) <= kRecordTextCapacity - kRecordTextPadding);
  reset(record);
  unsigned char* const text = record.text.data();
  std::size_t offset = 0;
  int linesRead = 0;
  while (linesRead < kRecordLines) {
    unsigned char* const at = text + offset;
    const std::size_t length = input.decodeWholeUtf8Line(at);
    if (length == kNotTaken) break;
    at[length] = kCarriageReturn;
    at[length + 1] = kLineFeed;
    offset += length + 2;
    const LineView line(at, static_cast<int>(length));
    record.lines[static_cast<std::size_t>(linesRead)] = line;
    ++linesRead;
    record.lineCount = linesRead;
    if (endsRecord(line, linesRead) || input.atEnd()) {
      std::memset(text + offset, 0, kRecordTextPadding);
      if (record.lines[0].empty()) {
        noteRecord(record, false, 0);
        record.linesInText = true;
        return;
      }
      noteRecordText(record, colonsInPaddedText(text, offset));
      return;
    }
  }
  record.copyOut(0);
  gatherCopies(input, record, linesRead);
}

void gatherLinesOfRecord(TextReader& input, RecordBuffer& record) {
  if (input.readsUtf8()) {
    gatherUtf8Record(input, record);
    return;
  }
  reset(record);
  // Nearly every record lies whole in the reader's buffer, with no more
  // lines than are kept: its lines are taken there, with the tests that
  // gatherLines makes after each, and then into the record's own text. Any
  // other record goes on the general way from where this one stops.
  int linesRead = 0;
  std::string_view bytes;
  while (linesRead < kRecordLines && input.takeWholeLineInBuffer(bytes)) {
    // A line taken whole is never longer than a line view holds.
    const LineView line(reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    record.lines[static_cast<std::size_t>(linesRead)] = line;
    ++linesRead;
    record.lineCount = linesRead;
    // The buffer is looked at only while it holds bytes, so it is not filled.
    const bool holdsBytes = input.holdsBytes();
    if (endsRecord(line, linesRead)) {
      noteRecord(record, true, holdsBytes ? input.lookAhead().size() : 0);
      return;
    }
    if (!holdsBytes) {
      record.copyOut(0);
      if (input.atEnd()) {
        noteRecord(record, false, 0);
      } else {
        gatherLines(input, record, linesRead, false);
      }
      return;
    }
    if (input.atEnd()) {
      noteRecord(record, true, input.lookAhead().size());
      return;
    }
  }
  gatherLines(input, record, linesRead, true);
}

}  // namespace

// A record that fitted the buffer took as many lines as it has, until its
// continuation lines are joined.
void gatherRecord(TextReader& input, RecordBuffer& record) {
  gatherLinesOfRecord(input, record);
  if (record.linesTaken == 0) record.linesTaken = record.lineCount;
  if (record.special) joinContinuationLines(record);
}

void gatherRecordCopying(TextReader& input, RecordBuffer& record) {
  reset(record);
  gatherCopies(input, record, 0);
  if (record.special) joinContinuationLines(record);
}

}  // namespace bib::formatter
