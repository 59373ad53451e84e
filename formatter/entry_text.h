#pragma once
// An entry put together in a buffer of its own before it goes to the writer
// in one piece: each of its many short pieces costs a copy here without a
// library call or a test of the writer's form, and the writer sees one call
// per entry.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/text_writer.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

// The most bytes each step of an entry writes, its lines being at most 255
// bytes: the author list writes at most a few bytes for each byte of its
// line (", & " for a ";", " X." for an initial) and its editor suffix; the
// year piece nine bytes for each of at most twenty lines; a layout at most
// ten fields with their literals of up to six bytes, the editor list within
// a thousand bytes. The fuzz target checks each against what is written.
inline constexpr std::size_t kAuthorListRoom = 2048;
inline constexpr std::size_t kYearPieceRoom = 512;
inline constexpr std::size_t kLayoutRoom = 4096;

class EntryText {
 public:
  // Room for the largest step with room to spare.
  static constexpr std::size_t kCapacity = 8192;

  // The pieces taken from `record`'s lines are copied in whole blocks. What
  // is held goes to `out` where a step would take it past `limit` bytes (at
  // most kCapacity; a smaller one cuts entries into more parts, as a test
  // does).
  EntryText(const RecordBuffer& record, TextWriter& out, std::size_t limit = kCapacity)
      : recordStart_(reinterpret_cast<std::uintptr_t>(&record)),
        out_(out),
        limit_(std::min(limit, kCapacity)) {}
  EntryText(const EntryText&) = delete;
  EntryText& operator=(const EntryText&) = delete;

  // Makes room for a step of at most `bytes` (at most kCapacity), so that
  // the step's pieces are written without a test each.
  [[gnu::always_inline]] void makeRoom(std::size_t bytes) {
    if (used_ + bytes > limit_) flush();
  }

  // Any bytes, a literal of the layouts above all.
  [[gnu::always_inline]] void write(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(bytes_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  // Bytes of the record's lines, copied in whole blocks where they lie in
  // the record itself.
  [[gnu::always_inline]] void writeField(std::string_view bytes) {
    char* to = bytes_.data() + used_;
    if (liesInRecord(bytes.data())) {
      copyBlocks(to, bytes);
    } else if (!bytes.empty()) {
      std::memcpy(to, bytes.data(), bytes.size());
    }
    used_ += bytes.size();
  }
  [[gnu::always_inline]] void put(unsigned char byte) { bytes_[used_++] = static_cast<char>(byte); }

  // What is held so far goes to the writer.
  void flush() {
    out_.write({bytes_.data(), used_});
    used_ = 0;
  }
  // The writer, for an entry whose steps may take more than the room here:
  // written straight to it after a flush().
  TextWriter& writer() { return out_; }

  // All the bytes of entries so far, held here or gone to the writer,
  // those written straight to it among them.
  std::uint64_t written() const { return out_.written() + used_; }

 private:
  static constexpr std::size_t kBlock = 32;
  // After makeRoom() a step's bytes end within kCapacity, and a whole-block
  // copy past them by less than a block.
  static_assert(kCapacity >= kLayoutRoom && kCapacity >= kAuthorListRoom);

  // Any piece of a record's lines, in its text or in its copies, is
  // followed inside the record by at least a block of its bytes (the
  // text's zero bytes after the last line), which may be read.
  static_assert(kRecordTextPadding >= kBlock);
  bool liesInRecord(const char* from) const {
    return reinterpret_cast<std::uintptr_t>(from) - recordStart_ < sizeof(RecordBuffer);
  }

  // A block at a time, the last one taking bytes past the piece, which the
  // next piece overwrites.
  [[gnu::always_inline]] static void copyBlocks(char* to, std::string_view bytes) {
    std::memcpy(to, bytes.data(), kBlock);
    for (std::size_t k = kBlock; k < bytes.size(); k += kBlock) {
      std::memcpy(to + k, bytes.data() + k, kBlock);
    }
  }

  const std::uintptr_t recordStart_;
  TextWriter& out_;
  const std::size_t limit_;
  std::size_t used_ = 0;
  std::array<char, kCapacity + kBlock> bytes_;
};

// Text of a record's line: straight to a writer, or into an entry by blocks.
inline void writeFieldText(TextWriter& out, std::string_view text) { out.write(text); }
inline void writeFieldText(EntryText& out, std::string_view text) { out.writeField(text); }

// Room for a step: a writer makes its own for each piece.
inline void makeRoom(TextWriter&, std::size_t) {}
inline void makeRoom(EntryText& out, std::size_t bytes) { out.makeRoom(bytes); }

}  // namespace bib::formatter
