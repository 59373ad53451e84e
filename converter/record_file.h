#pragma once
// The IBID record file as the record writers see it: field lines of a tag,
// field text and the field end mark 0xFA, each ending in CR LF, and the
// record-end line 0xAE "PG" 0xAF that closes every record. A record is put
// together here and goes to the writer whole, at its record-end line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/text_writer.h"
#include "converter/padded_line.h"

namespace bib::converter {

inline constexpr unsigned char kFieldEndMark = 0xFA;
// The field end mark and the line end that follow every field text.
inline constexpr std::string_view kFieldEnd = "\xFA\r\n";
static_assert(static_cast<unsigned char>(kFieldEnd[0]) == kFieldEndMark);
inline constexpr std::string_view kRecordEndLine = "\xAEPG\xAF\r\n";

class RecordFile {
 public:
  explicit RecordFile(TextWriter& out) : out_(out) {}
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // The padded copy that the field texts of the records from here on are
  // cut from. A text that lies in its line is copied in whole blocks, past
  // its end into the copy's room: one copy of a fixed length for nearly
  // every field, where a copy by the text's length takes a different way
  // for each length, which the processor cannot foresee.
  void cutFrom(const PaddedLine& line) { line_ = &line; }
  // From here on no text is read past its end.
  void endCut() { line_ = nullptr; }

  // A field line written in pieces: its tag, any number of texts, its end.
  void beginField(std::string_view tag) {
    makeRoom(tag.size());
    put(tag);
  }
  void text(std::string_view bytes) {
    makeRoom(bytes.size());
    putText(bytes);
  }
  // The program's own text in a field, such as an editor mark: never cut
  // from the line, so copied by its length.
  void mark(std::string_view bytes) {
    makeRoom(bytes.size());
    put(bytes);
  }
  void endField() {
    makeRoom(kFieldEnd.size());
    put(kFieldEnd);
  }

  // With one test of the room for the whole line.
  void field(std::string_view tag, std::string_view text) {
    makeRoom(tag.size() + text.size() + kFieldEnd.size());
    put(tag);
    putText(text);
    put(kFieldEnd);
  }
  // "AN:" with the notice text of the record's kind.
  void noticeLine(std::string_view notice) {
    constexpr std::string_view kNoticeTag = "AN:";
    makeRoom(kNoticeTag.size() + notice.size() + kFieldEnd.size());
    put(kNoticeTag);
    put(notice);
    put(kFieldEnd);
  }
  void recordEnd() {
    makeRoom(kRecordEndLine.size());
    put(kRecordEndLine);
    handOver();
  }

 private:
  // Far more than any record of one line takes; a record that came near it
  // would go to the writer in parts.
  static constexpr std::size_t kCapacity = 4096;

  static constexpr std::size_t kBlock = PaddedLine::kBlockCopy;

  // Room for `size` bytes, and for the whole blocks a copy from the line
  // writes past them.
  void makeRoom(std::size_t size) {
    if (kCapacity - used_ < size + kBlock) [[unlikely]] handOver();
  }
  void handOver() {
    out_.write({record_.data(), used_});
    used_ = 0;
  }
  // The puts below are made only after makeRoom.
  void put(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(record_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  void putText(std::string_view bytes) {
    if (!inLine(bytes)) {
      put(bytes);
      return;
    }
    // The first block whatever the text's length; a longer text takes more.
    char* to = record_.data() + used_;
    std::memcpy(to, bytes.data(), kBlock);
    for (std::size_t k = kBlock; k < bytes.size(); k += kBlock) {
      std::memcpy(to + k, bytes.data() + k, kBlock);
    }
    used_ += bytes.size();
  }
  bool inLine(std::string_view bytes) const {
    if (line_ == nullptr) return false;
    const auto offset = reinterpret_cast<std::uintptr_t>(bytes.data()) -
                        reinterpret_cast<std::uintptr_t>(line_->data());
    return offset + bytes.size() <= line_->size();
  }

  TextWriter& out_;
  const PaddedLine* line_ = nullptr;
  std::array<char, kCapacity> record_;
  std::size_t used_ = 0;
};

}  // namespace bib::converter
