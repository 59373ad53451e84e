/*
 * Copies a record to the caller's room while splitting it into lines, all in one pass; without
 * SSE2, scanRecord() is this loop.
 */
#include "exporter/record_scan.h"

#include "exporter/line_ends.h"

namespace bib::exporter {

using scan_detail::addLine;
using scan_detail::isRecordEnd;
using scan_detail::kTagColon;

std::size_t scanRecordByBytes(std::string_view bytes, std::size_t longest, char* to,
                              ScannedRecord& record) {
  record.count = 0;
  record.colonLines = 0;
  std::size_t lineStart = 0;
  bool colon = false;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    to[at] = c;
    // With lineStart 10, a colon at 12 is the tag's own and sets nothing; one at 15 does.
    if (c == ':' && at != lineStart + kTagColon) colon = true;
    if (c != '\r') continue;
    if (!addLine(bytes, lineStart, at, longest, colon, to, record)) return 0;
    // The loop skips the LF that addLine() has just checked, so it is copied here.
    to[at + 1] = '\n';
    if (isRecordEnd(bytes, lineStart, at)) return at + kLineEndBytes.size();
    ++at;
    lineStart = at + 1;
    colon = false;
  }
  return 0;
}

#if !defined(__SSE2__)
std::size_t scanRecord(std::string_view bytes, std::size_t longest, char* to,
                       ScannedRecord& record) {
  return scanRecordByBytes(bytes, longest, to, record);
}
#endif

}  // namespace bib::exporter
