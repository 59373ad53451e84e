#pragma once
// The IBID record file as the record writers see it: field lines of a tag,
// field text and the field end mark 0xFA, each ending in CR LF, and the
// record-end line 0xAE "PG" 0xAF that closes every record. Everything goes
// straight to the writer in the order given; nothing is held per record.

#include <string_view>

#include "common/text_writer.h"

namespace bib::converter {

inline constexpr unsigned char kFieldEndMark = 0xFA;
// The field end mark and the line end that follow every field text.
inline constexpr std::string_view kFieldEnd = "\xFA\r\n";
static_assert(static_cast<unsigned char>(kFieldEnd[0]) == kFieldEndMark);
inline constexpr std::string_view kRecordEndLine = "\xAEPG\xAF\r\n";

class RecordFile {
 public:
  explicit RecordFile(TextWriter& out) : out_(out) {}

  // A field line written in pieces: its tag, any number of texts, its end.
  void beginField(std::string_view tag) { out_.write(tag); }
  void text(std::string_view bytes) { out_.write(bytes); }
  void endField() { out_.write(kFieldEnd); }

  void field(std::string_view tag, std::string_view text) { out_.write(tag, text, kFieldEnd); }
  // "AN:" with the notice text of the record's kind.
  void noticeLine(std::string_view notice) { field("AN:", notice); }
  void recordEnd() { out_.write(kRecordEndLine); }

 private:
  TextWriter& out_;
};

}  // namespace bib::converter
