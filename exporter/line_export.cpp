#include "exporter/line_export.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "exporter/record_text.h"

namespace bib::exporter {

// A writer of one byte's room hands every byte on in the order given, a
// piece of more in two writes at most; the room is counted here in bytes,
// so where those writes end changes nothing.
LineExport::LineExport(Format format, TextWriter& out, const Decoding& decoding)
    : exporter_(format, out, decoding), pieces_(*this, 1) {
  exporter_.begin();
}

// The records() of a RecordExport copies what fits; what does not fills
// its room to the end and sends it on, then sends whole rooms of what is
// left in one write and keeps the rest. Each time its bytes go on, a record
// grown past the bound is cut.
void LineExport::write(std::string_view data) {
  if (data.size() <= kRoom - held_) {
    take(data);
    held_ += data.size();
    return;
  }
  const std::size_t room = kRoom - held_;
  take(data.substr(0, room));
  data.remove_prefix(room);
  held_ = kRoom;
  writeEnds();
  const std::size_t whole = data.size() - data.size() % kRoom;
  if (whole > 0) {
    take(data.substr(0, whole));
    data.remove_prefix(whole);
    held_ = whole;
    writeEnds();
  }
  take(data);
  held_ = data.size();
}

// The lines are found in the bytes at hand, with no reader between them;
// a Ctrl-Z is searched once, in a window small enough that the search
// costs little however soon a line that is not whole stops the run. The
// records that lie whole there go a record at a time, the rest a line.
std::size_t LineExport::wholeLines(std::string_view bytes, std::size_t longest) {
  constexpr std::size_t kWindow = 4096;
  bytes = bytes.substr(0, kWindow);
  bytes = bytes.substr(0, std::min(bytes.size(), bytes.find('\x1A')));
  pieces_.flush();
  std::size_t taken = 0;
  while (taken < bytes.size()) {
    if (record_.empty()) {
      taken += wholeRecords(bytes.substr(taken), longest);
      if (taken == bytes.size()) break;
    }
    const char* next = bytes.data() + taken;
    const std::size_t left = bytes.size() - taken;
    const void* cr = std::memchr(next, '\r', std::min(longest + 1, left));
    if (cr == nullptr) break;
    const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - next);
    if (length + 1 >= left || next[length + 1] != '\n') break;
    line({next, length});
    taken += length + kLineEndBytes.size();
  }
  return taken;
}

// Each record is copied into its room as its lines are found, and read
// from there as line() would have given it.
std::size_t LineExport::wholeRecords(std::string_view bytes, std::size_t longest) {
  std::size_t taken = 0;
  for (;;) {
    const std::string_view rest = bytes.substr(taken);
    char* to = record_.roomFor(scanRoomFor(rest.size()));
    const std::size_t size = scanRecord(rest, longest, to, scanned_);
    if (size == 0) return taken;
    record_.written(size);
    countHeld(scanned_, size);
    exporter_.read(scanned_.lines(), scanned_.colonLines);
    record_.swap(waiting_);
    record_.clear();
    taken += size;
  }
}

// What records() would hold after the record's lines, each written as
// line() writes it. A record this short is never cut: only the count goes on.
void LineExport::countHeld(const ScannedRecord& record, std::size_t size) {
  if (size <= kRoom - held_) {
    held_ += size;
    return;
  }
  // What a write of `count` bytes leaves held, as write() counts it.
  const auto after = [](std::size_t held, std::size_t count) {
    return count <= kRoom - held ? held + count : (count - (kRoom - held)) % kRoom;
  };
  for (const std::string_view line : record.lines()) {
    const std::size_t lineSize = line.size() + kLineEndBytes.size();
    held_ = lineSize <= kRoom - held_ ? held_ + lineSize
                                      : after(after(held_, line.size()), kLineEndBytes.size());
  }
}

// A line that stands where records() would send its bytes on, or that
// needs more room: the way of any piece.
void LineExport::lineAnyway(std::string_view text) {
  const std::size_t size = text.size() + kLineEndBytes.size();
  if (size > kRoom - held_) {
    write(text);
    write(kLineEndBytes);
    return;
  }
  held_ += size;
  take(text);
  take(kLineEndBytes);
}

// Bytes of any kind, a line end perhaps cut between two of them.
void LineExport::take(std::string_view data) {
  if (record_.size() > lineStart_ && record_.back() == '\r' && !data.empty() &&
      data.front() == '\n') {
    append("\n");
    data.remove_prefix(1);
    endLine(record_.size() - kLineEndBytes.size());
  }
  for (std::size_t end = findLineEnd(data, 0); end != std::string_view::npos;
       end = findLineEnd(data, 0)) {
    const std::size_t lineEnd = record_.size() + end;
    append(data.substr(0, end + kLineEndBytes.size()));
    data.remove_prefix(end + kLineEndBytes.size());
    endLine(lineEnd);
  }
  append(data);
}

// The lines already whole move with the record's bytes.
void LineExport::append(std::string_view text) {
  const auto before = reinterpret_cast<std::uintptr_t>(record_.data());
  if (!record_.append(text)) return;
  for (std::string_view& line : lines_) {
    line = {record_.data() + (reinterpret_cast<std::uintptr_t>(line.data()) - before), line.size()};
  }
}

// The record is read, and waits to be written until the next one is read;
// its bytes wait with it, and the room of the one before takes the next.
void LineExport::exportRecord() {
  exporter_.read(lines_);
  lines_.clear();
  record_.swap(waiting_);
  record_.clear();
  lineStart_ = 0;
}

void LineExport::writeEnds() {
  if (held_ == 0) return;
  held_ = 0;
  if (record_.size() > RecordExport::kMaxRecordBytes) cutRecord();
}

// The record as it stands, its last line perhaps unfinished; what follows
// starts the next one.
void LineExport::cutRecord() {
  exportRecordText(record_.view(), exporter_, lines_);
  lines_.clear();
  record_.clear();
  lineStart_ = 0;
}

void LineExport::finish() {
  pieces_.flush();
  if (!record_.empty()) cutRecord();
  exporter_.finish();
}

}  // namespace bib::exporter
