#pragma once
// IBID records written the short way for the export tests, and their export
// in memory.

#include <string>
#include <string_view>
#include <vector>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "exporter/exporter.h"
#include "exporter/record_text.h"

namespace bib::exporter::testing {

inline constexpr std::string_view kRecordEnd = "\xAEPG\xAF\r\n";

// Each field line with its field end mark and CR LF, then the record-end line.
inline std::string record(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += field + "\xFA\r\n";
  return text + std::string(kRecordEnd);
}

inline std::string exported(Format format, std::string_view records) {
  StringSink sink;
  TextWriter out(sink);
  Exporter exporter(format, out);
  exporter.begin();
  exportRecordText(records, exporter);
  exporter.finish();
  out.flush();
  return sink.text();
}

inline std::size_t countOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace bib::exporter::testing
