#pragma once
// The export of a record file given a line at a time, as a reader finds
// its lines: the lines are copied once, into the record they belong to,
// and need no second search for their ends. It gives the bytes that a
// RecordExport gives when each line and its CR LF are written to its
// records(), and cuts a record past RecordExport::kMaxRecordBytes where
// the writes of that writer would end: RecordExport is the reference it is
// held to.

#include <string_view>
#include <vector>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "exporter/exporter.h"
#include "exporter/line_ends.h"
#include "exporter/record_bytes.h"
#include "exporter/record_export.h"
#include "exporter/record_scan.h"

namespace bib::exporter {

class LineExport final : private ByteSink {
 public:
  // The entries go to `out`, which the caller closes after finish().
  LineExport(Format format, TextWriter& out, const Decoding& decoding = plainCodePage850());

  // A whole line, which holds no CR, and its CR LF: records().write(line,
  // kLineEnd) of a RecordExport.
  void line(std::string_view text) {
    pieces_.flush();
    const std::size_t size = text.size() + kLineEndBytes.size();
    // A CR left at the end of a piece would make one line end with the LF.
    const bool crWaits = record_.size() > lineStart_ && record_.back() == '\r';
    if (size <= kRoom - held_ && !crWaits && record_.appendLine(text)) {
      held_ += size;
      endLine(record_.size() - kLineEndBytes.size());
      return;
    }
    lineAnyway(text);
  }
  // The whole lines at the front of `bytes`, each as line() takes it, up
  // to the first that is not whole there: one longer than `longest`, one
  // with no CR LF, a CR before its CR LF, or a Ctrl-Z before its end.
  // Gives the bytes taken, its lines' CR LFs with them.
  std::size_t wholeLines(std::string_view bytes, std::size_t longest);
  // For a line taken in pieces: every write to it is one write to the
  // records() of a RecordExport, the line end one of them. The next line()
  // or finish() ends what it holds.
  TextWriter& pieces() { return pieces_; }
  // After the last line: exports an unfinished record and ends the output.
  void finish();

 private:
  static constexpr std::size_t kRoom = RecordExport::kRecordBuffer;

  void lineAnyway(std::string_view text);
  std::size_t wholeRecords(std::string_view bytes, std::size_t longest);
  void countHeld(const ScannedRecord& record, std::size_t size);
  void write(std::string_view data) override;
  void take(std::string_view data);
  void append(std::string_view text);
  void endLine(std::size_t end) {
    lines_.emplace_back(record_.data() + lineStart_, end - lineStart_);
    const bool recordEnd = end > lineStart_ && record_[lineStart_] == kRecordEndMark;
    lineStart_ = end + kLineEndBytes.size();
    if (recordEnd) exportRecord();
  }
  void exportRecord();
  void writeEnds();
  void cutRecord();

  Exporter exporter_;
  // Passes each write on at once, as a piece of its own.
  TextWriter pieces_;
  // The record being given, its last line perhaps unfinished, and the one
  // before it, which waits to be written while this one is read.
  RecordBytes record_;
  RecordBytes waiting_;
  std::size_t lineStart_ = 0;
  // The whole lines of the record being given.
  std::vector<std::string_view> lines_;
  // What a RecordExport's records() would hold now, of its kRecordBuffer.
  std::size_t held_ = 0;
  // The lines of the last record taken whole from the bytes at hand.
  ScannedRecord scanned_;
};

}  // namespace bib::exporter
