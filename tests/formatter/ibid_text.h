#pragma once
// IBID records as the formatter tests write them: field lines without their
// field end mark, which is added here, and the record-end line.

#include <string>
#include <string_view>
#include <vector>

#include "common/byte_stream.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "formatter/choose_layouts.h"
#include "formatter/entry_text.h"
#include "formatter/format_records.h"
#include "formatter/gather_record.h"
#include "formatter/write_entry.h"

namespace bib::formatter::testing {

inline constexpr std::string_view kRecordEnd = "\xAEPG\xAF\r\n";
inline constexpr char kFieldEnd = '\xFA';

// Each field line with its field end mark and CR LF.
inline std::string fieldLines(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) {
    text += field;
    text += kFieldEnd;
    text += "\r\n";
  }
  return text;
}

inline std::string record(const std::vector<std::string>& fields) {
  return fieldLines(fields) + std::string(kRecordEnd);
}

// The first record of `text`, gathered and with its layouts chosen.
inline RecordBuffer gathered(const std::string& text) {
  MemorySource source(text);
  BufferedInput input(source);
  TextReader reader(input);
  RecordBuffer buffer;
  gatherRecord(reader, buffer);
  chooseLayouts(buffer);
  return buffer;
}

// What `write` puts out for the record.
inline std::string written(const RecordBuffer& buffer,
                           void (*write)(const RecordBuffer&, EntryText&)) {
  StringSink sink;
  TextWriter out(sink);
  EntryText entry(out);
  write(buffer, entry);
  entry.flush();
  out.flush();
  return sink.text();
}

inline std::string entryOf(const std::vector<std::string>& fields) {
  return written(gathered(record(fields)), writeEntry);
}

// The whole bibliography written for an IBID file.
inline std::string bibliographyOf(const std::string& ibid, std::size_t bufferSize = 64 * 1024) {
  MemorySource source(ibid);
  BufferedInput input(source, bufferSize);
  TextReader reader(input);
  StringSink sink;
  TextWriter out(sink);
  formatRecords(reader, out);
  out.flush();
  return sink.text();
}

}  // namespace bib::formatter::testing
