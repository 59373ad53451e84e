/*
 * Cuts a text into lines and hands them to the exporter a record at a time, as views into the
 * text.
 */
#include "exporter/record_text.h"

namespace bib::exporter {

void exportRecordText(std::string_view text, Exporter& exporter) {
  std::vector<std::string_view> lines;
  exportRecordText(text, exporter, lines);
}

void exportRecordText(std::string_view text, Exporter& exporter,
                      std::vector<std::string_view>& lines) {
  lines.clear();
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    // Without a CR LF, end is npos and substr takes all that is left as the last line.
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 2);
    lines.push_back(line);
    if (!line.empty() && line.front() == '\xAE') {
      exporter.record(lines);
      lines.clear();
    }
  }
  if (!lines.empty()) exporter.record(lines);
}

}  // namespace bib::exporter
