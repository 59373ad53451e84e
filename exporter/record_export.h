#pragma once
// An export fed with the bytes of an IBID record file as they are written:
// whatever reaches records() is split into lines at CR LF and into records
// at their record-end lines, and every whole record is exported at once.
// Only the record being written is held, up to kMaxRecordBytes: a record
// that grows past it (a file without record-end lines) is exported as it
// stands and what follows starts the next entry.

#include <string>
#include <string_view>
#include <vector>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "exporter/exporter.h"

namespace bib::exporter {

class RecordExport final : private ByteSink {
 public:
  static constexpr std::size_t kMaxRecordBytes = 1 << 20;
  // The room of records(): a few records of the converter's at a time. A
  // record past kMaxRecordBytes is cut where a write of it ends.
  static constexpr std::size_t kRecordBuffer = 4 * 1024;

  // The entries go to `out`, which the caller closes after finish().
  RecordExport(Format format, TextWriter& out, const Decoding& decoding = plainCodePage850());

  // Where the record file's bytes go.
  TextWriter& records() { return records_; }
  // After the last record: exports an unfinished one and ends the output.
  void finish();

 private:
  void write(std::string_view data) override;
  std::string_view completePending(std::string_view data);
  bool addLineEnd(std::size_t end);
  void exportInPlace(std::string_view data);
  void exportLines(std::string_view text, std::size_t recordStart);
  void exportPending(std::size_t end);

  Exporter exporter_;
  TextWriter records_;
  // The record being written, its last line perhaps unfinished.
  std::string pending_;
  std::size_t recordStart_ = 0;
  std::size_t lineStart_ = 0;
  // Where each whole line of the record being written ends.
  std::vector<std::size_t> lineEnds_;
  std::vector<std::string_view> lines_;
};

}  // namespace bib::exporter
