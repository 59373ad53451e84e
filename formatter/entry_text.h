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

namespace bib::formatter {

class EntryText {
 public:
  // Room for any classic entry; a longer one, of joined lines, goes to the
  // writer in parts.
  static constexpr std::size_t kCapacity = 8192;

  explicit EntryText(TextWriter& out) : out_(out) {}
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

  TextWriter& out_;
  std::size_t used_ = 0;
  std::array<char, kCapacity> bytes_;
};

}  // namespace bib::formatter
