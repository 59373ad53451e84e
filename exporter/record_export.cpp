#include "exporter/record_export.h"

#include <algorithm>

#include "exporter/record_text.h"

namespace bib::exporter {
namespace {

constexpr std::string_view kLineEndBytes = "\r\n";
constexpr char kRecordEndMark = '\xAE';
// A few records of the converter's at a time.
constexpr std::size_t kRecordBuffer = 4 * 1024;

}  // namespace

RecordExport::RecordExport(Format format, TextWriter& out, const Decoding& decoding)
    : exporter_(format, out, decoding), records_(*this, kRecordBuffer) {
  exporter_.begin();
}

void RecordExport::write(std::string_view data) {
  // A CR that ended the bytes before may be the start of this line end.
  std::size_t from = std::max(lineStart_, pending_.size() > 0 ? pending_.size() - 1 : 0);
  pending_.append(data);
  for (std::size_t end = pending_.find(kLineEndBytes, from); end != std::string::npos;
       end = pending_.find(kLineEndBytes, from)) {
    lineEnds_.push_back(end);
    const bool recordEnd = end > lineStart_ && pending_[lineStart_] == kRecordEndMark;
    from = lineStart_ = end + kLineEndBytes.size();
    if (recordEnd) exportWholeRecord();
  }
  if (pending_.size() - recordStart_ > kMaxRecordBytes) exportPending(pending_.size());
  // What was exported goes once the bytes written have all been read.
  pending_.erase(0, recordStart_);
  lineStart_ -= std::min(lineStart_, recordStart_);
  for (std::size_t& end : lineEnds_) end -= recordStart_;
  recordStart_ = 0;
}

// The record's lines are known by their ends: they need no second search.
void RecordExport::exportWholeRecord() {
  lines_.clear();
  std::size_t start = recordStart_;
  for (const std::size_t end : lineEnds_) {
    lines_.emplace_back(pending_.data() + start, end - start);
    start = end + kLineEndBytes.size();
  }
  exporter_.record(lines_);
  lineEnds_.clear();
  recordStart_ = lineStart_;
}

void RecordExport::exportPending(std::size_t end) {
  exportRecordText(std::string_view(pending_).substr(recordStart_, end - recordStart_), exporter_,
                   lines_);
  lineEnds_.clear();
  recordStart_ = lineStart_ = end;
}

void RecordExport::finish() {
  records_.flush();
  if (pending_.size() > recordStart_) exportPending(pending_.size());
  exporter_.finish();
}

}  // namespace bib::exporter
