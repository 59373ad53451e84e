#pragma once
// A copy of a line with zero bytes after it, for the steps that read it a
// whole vector block at a time: a block that starts inside the line may run
// past its end, and the zero bytes there match none of the texts the steps
// look for. The conversion of a line reads the line itself here too.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "common/line_string.h"
#include "common/line_view.h"

namespace bib::converter {

class PaddedLine {
 public:
  // Room after the line for the widest read, a chunk of 64 positions, and
  // the two bytes that are read with a chunk's last one.
  static constexpr std::size_t kPadding = 64 + 2;
  // A line and its padding in one copy of this many bytes.
  static constexpr std::size_t kWholeCopy = 256;
  // A text cut from the line may be read in blocks of this many bytes from
  // its start, past the line's end.
  static constexpr std::size_t kBlockCopy = 64;

  PaddedLine() = default;
  explicit PaddedLine(LineView line) { copy(line.view()); }

  // Takes the line again after it was changed.
  void copy(LineView line) { copy(line.view()); }

  // At most a line's capacity of bytes.
  void copy(std::string_view text) {
    size_ = std::min<std::size_t>(text.size(), LineView::kCapacity);
    if (size_ > 0) std::memcpy(bytes_.data(), text.data(), size_);
    std::memset(bytes_.data() + size_, 0, kPadding);
  }

  // The same for a line of which kWholeCopy bytes from its start can be
  // read: one copy of a fixed length, whose branches inside the library's
  // copy are the same for every line, where the length of each line would
  // send the copy of its bytes alone another way.
  void copyWhole(std::string_view text) {
    size_ = std::min<std::size_t>(text.size(), LineView::kCapacity);
    std::memcpy(bytes_.data(), text.data(), kWholeCopy);
    std::memset(bytes_.data() + size_, 0, kPadding);
  }

  // All the bytes a copy holds.
  static constexpr std::size_t kRoom = LineView::kCapacity + std::max(kBlockCopy, kPadding);
  using Bytes = std::array<unsigned char, kRoom>;

  // The line of `size` bytes at the start of `moved`, which the line was
  // copied into and changed in.
  void takeMoved(const Bytes& moved, std::size_t size) {
    size_ = size;
    std::memcpy(bytes_.data(), moved.data(), kWholeCopy);
    std::memset(bytes_.data() + size_, 0, kPadding);
  }

  // Overwrites the byte at 0-based index k of the line.
  void setByte(std::size_t k, unsigned char c) {
    if (k < size_) bytes_[k] = c;
  }

  // Overwrites the byte at pos; a position outside the line changes nothing.
  void set(int pos, unsigned char c) {
    if (pos >= 1 && static_cast<std::size_t>(pos) <= size_) bytes_[static_cast<std::size_t>(pos - 1)] = c;
  }

  const unsigned char* data() const { return bytes_.data(); }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {reinterpret_cast<const char*>(bytes_.data()), size_}; }
  // The line as the steps read it, valid while this copy is not changed.
  LineView line() const { return LineView(bytes_.data(), static_cast<int>(size_)); }

 private:
  // The last block of a text that ends at the line's last byte ends less
  // than a block after it.
  static_assert(kWholeCopy <= kRoom && LineView::kCapacity + kPadding <= kRoom);
  // All of it set once, so that a block read past the line reads set bytes.
  Bytes bytes_{};
  std::size_t size_ = 0;
};

}  // namespace bib::converter
