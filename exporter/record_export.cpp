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
    const bool recordEnd = end > lineStart_ && pending_[lineStart_] == kRecordEndMark;
    from = lineStart_ = end + kLineEndBytes.size();
    if (recordEnd) exportPending(lineStart_);
  }
  if (pending_.size() - recordStart_ > kMaxRecordBytes) exportPending(pending_.size());
  // What was exported goes once the bytes written have all been read.
  pending_.erase(0, recordStart_);
  lineStart_ -= std::min(lineStart_, recordStart_);
  recordStart_ = 0;
}

void RecordExport::exportPending(std::size_t end) {
  exportRecordText(std::string_view(pending_).substr(recordStart_, end - recordStart_), exporter_,
                   lines_);
  recordStart_ = lineStart_ = end;
}

void RecordExport::finish() {
  records_.flush();
  if (pending_.size() > recordStart_) exportPending(pending_.size());
  exporter_.finish();
}

}  // namespace bib::exporter
