#include "formatter/reference_list.h"

#include "common/author_year.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {
namespace {

// Enough lines for a heading, the empty lines after it and a few references.
constexpr int kLinesLooked = 10;
constexpr std::size_t kTagColon = 2;
// The record-end line's first character, « (0xAE in code page 850), in
// UTF-8.
constexpr std::string_view kUtf8RecordEnd = "\xC2\xAB";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isRecordLine(std::string_view line) {
  if (!line.empty() && static_cast<unsigned char>(line[0]) == kRecordEndMark) return true;
  return line.starts_with(kUtf8RecordEnd) || (line.size() > kTagColon && line[kTagColon] == ':');
}

}  // namespace

bool looksLikeReferenceList(std::string_view start) {
  if (start.starts_with(kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  bool holdsDate = false;
  int looked = 0;
  while (!start.empty() && looked < kLinesLooked) {
    const std::size_t end = start.find_first_of("\r\n");
    const std::string_view line = start.substr(0, end);
    start = end == std::string_view::npos ? std::string_view() : start.substr(end + 1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (isRecordLine(line)) return false;
    holdsDate = holdsDate || holdsAuthorYearDate(line);
    ++looked;
  }
  return holdsDate;
}

}  // namespace bib::formatter
