#pragma once
// Entries put together in a buffer of their own before they go to the
// writer: the steps write many short pieces, each copied here inline, and
// the writer, whatever its form, sees one call per entry or per buffer of
// entries.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/short_copy.h"
#include "common/text_writer.h"
#include "formatter/field_block_copy.h"

namespace bib::formatter {

class EntryText {
 public:
  // Room for any classic entry; a longer one, of joined lines, goes to the
  // writer in parts.
  static constexpr std::size_t kCapacity = 8192;

  explicit EntryText(TextWriter& out) : out_(out) {}
  // Pieces that lie in the first `size` bytes at `readable`, after which at
  // least kFieldBlock more bytes may be read, such as a record's text and its
  // room, are copied in whole blocks, with no branch on their length.
  EntryText(TextWriter& out, const unsigned char* readable, std::size_t size)
      : out_(out), readableStart_(reinterpret_cast<std::uintptr_t>(readable)), readableSize_(size) {}
  EntryText(const EntryText&) = delete;
  EntryText& operator=(const EntryText&) = delete;

  void write(std::string_view bytes) {
    if (bytes.size() > kCapacity - used_) {
      writePastRoom(bytes);
      return;
    }
    copyShortBytes(bytes_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  // A piece of the record's lines: copied in whole blocks where it lies in
  // the readable bytes given (field_block_copy.h), otherwise as write()
  // copies it.
  void writeField(std::string_view bytes) {
    if (bytes.size() > kCapacity - used_) {
      writePastRoom(bytes);
      return;
    }
    char* to = bytes_.data() + used_;
    if (readsAhead(bytes.data())) {
      copyFieldBlocks(to, bytes);
    } else {
      copyShortBytes(to, bytes.data(), bytes.size());
    }
    used_ += bytes.size();
  }
  void put(unsigned char byte) {
    if (used_ == kCapacity) flush();
    bytes_[used_++] = static_cast<char>(byte);
  }

  // What is held so far goes to the writer.
  void flush() {
    out_.write({bytes_.data(), used_});
    used_ = 0;
  }

  // All the bytes of entries so far, held here or gone to the writer.
  std::uint64_t written() const { return out_.written() + used_; }

 private:
  void writePastRoom(std::string_view bytes) {
    flush();
    out_.write(bytes);
  }

  bool readsAhead(const char* from) const {
    return reinterpret_cast<std::uintptr_t>(from) - readableStart_ < readableSize_;
  }

  TextWriter& out_;
  const std::uintptr_t readableStart_ = 0;
  const std::size_t readableSize_ = 0;
  std::size_t used_ = 0;
  // A piece that fits the capacity may be copied up to a block past it.
  std::array<char, kCapacity + kFieldBlock> bytes_;
};

}  // namespace bib::formatter
