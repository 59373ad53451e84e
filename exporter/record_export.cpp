#include "exporter/record_export.h"

#include <algorithm>

#include "exporter/line_ends.h"
#include "exporter/record_text.h"

namespace bib::exporter {

RecordExport::RecordExport(Format format, TextWriter& out, const Decoding& decoding)
    : exporter_(format, out, decoding), records_(*this, kRecordBuffer) {
  exporter_.begin();
}

// Whole records are exported from the bytes as they were written; only the
// unfinished record at their end is copied, to wait for the next bytes.
void RecordExport::write(std::string_view data) {
  if (!pending_.empty()) data = completePending(data);
  if (pending_.empty()) exportInPlace(data);
  if (pending_.size() - recordStart_ > kMaxRecordBytes) exportPending(pending_.size());
  pending_.erase(0, recordStart_);
  lineStart_ -= std::min(lineStart_, recordStart_);
  for (std::size_t& end : lineEnds_) end -= recordStart_;
  recordStart_ = 0;
}

// Adds the bytes to the unfinished record a line at a time, up to the end
// of the record; what follows it is returned.
std::string_view RecordExport::completePending(std::string_view data) {
  // A CR that ended the bytes before may be the start of this line end.
  if (pending_.size() > lineStart_ && pending_.back() == '\r' && !data.empty() &&
      data.front() == '\n') {
    pending_.push_back('\n');
    data.remove_prefix(1);
    if (addLineEnd(pending_.size() - kLineEndBytes.size())) return data;
  }
  for (std::size_t end = findLineEnd(data, 0); end != std::string_view::npos;
       end = findLineEnd(data, 0)) {
    const std::size_t lineEnd = pending_.size() + end;
    pending_.append(data.substr(0, end + kLineEndBytes.size()));
    data.remove_prefix(end + kLineEndBytes.size());
    if (addLineEnd(lineEnd)) return data;
  }
  pending_.append(data);
  return {};
}

// Notes the end of a line of the unfinished record; at a record-end line,
// exports the record and empties the room it took.
bool RecordExport::addLineEnd(std::size_t end) {
  lineEnds_.push_back(end);
  const bool recordEnd = end > lineStart_ && pending_[lineStart_] == kRecordEndMark;
  lineStart_ = end + kLineEndBytes.size();
  if (!recordEnd) return false;
  exportLines(pending_, 0);
  exporter_.writeWaiting();
  pending_.clear();
  recordStart_ = lineStart_ = 0;
  return true;
}

void RecordExport::exportInPlace(std::string_view data) {
  std::size_t recordStart = 0;
  std::size_t lineStart = 0;
  for (std::size_t end = findLineEnd(data, lineStart); end != std::string_view::npos;
       end = findLineEnd(data, lineStart)) {
    lineEnds_.push_back(end);
    const bool recordEnd = end > lineStart && data[lineStart] == kRecordEndMark;
    lineStart = end + kLineEndBytes.size();
    if (recordEnd) {
      exportLines(data, recordStart);
      recordStart = lineStart;
    }
  }
  exporter_.writeWaiting();
  pending_.assign(data.substr(recordStart));
  for (std::size_t& end : lineEnds_) end -= recordStart;
  lineStart_ = lineStart - recordStart;
  recordStart_ = 0;
}

// The record's lines are known by their ends: they need no second search.
// The record is read, and waits to be written until the next one is read
// or the caller has no more.
void RecordExport::exportLines(std::string_view text, std::size_t recordStart) {
  lines_.clear();
  std::size_t start = recordStart;
  for (const std::size_t end : lineEnds_) {
    lines_.emplace_back(text.data() + start, end - start);
    start = end + kLineEndBytes.size();
  }
  exporter_.read(lines_);
  lineEnds_.clear();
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
