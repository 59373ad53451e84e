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
  // The line is read through a pointer into one of the copy's own arrays.
  PaddedLine(const PaddedLine&) = delete;
  PaddedLine& operator=(const PaddedLine&) = delete;

  // Takes the line again after it was changed.
  void copy(LineView line) { copy(line.view()); }

  // At most a line's capacity of bytes.
  void copy(std::string_view text) {
    size_ = std::min<std::size_t>(text.size(), LineView::kCapacity);
    if (size_ > 0) std::memcpy(bytes_, text.data(), size_);
    std::memset(bytes_ + size_, 0, kPadding);
  }

  // The same for a line of which kWholeCopy bytes from its start can be
  // read: one copy of a fixed length, whose branches inside the library's
  // copy are the same for every line, where the length of each line would
  // send the copy of its bytes alone another way.
  void copyWhole(std::string_view text) {
    size_ = std::min<std::size_t>(text.size(), LineView::kCapacity);
    std::memcpy(bytes_, text.data(), kWholeCopy);
    std::memset(bytes_ + size_, 0, kPadding);
  }

  // The array the line is read from, for a reader that writes a line of
  // at most kRoom bytes into it; takeWritten then takes `size` of them.
  unsigned char* room() { return bytes_; }
  void takeWritten(std::size_t size) {
    size_ = std::min<std::size_t>(size, LineView::kCapacity);
    std::memset(bytes_ + size_, 0, kPadding);
  }

  // All the bytes a copy holds.
  static constexpr std::size_t kRoom = LineView::kCapacity + std::max(kBlockCopy, kPadding);

  // A second array of as many bytes, into which a step may build the line
  // anew from the one held (without a copy back), and take it as the line
  // of `size` bytes with takeSpare.
  unsigned char* spare() { return bytes_ == copies_[0].data() ? copies_[1].data() : copies_[0].data(); }
  void takeSpare(std::size_t size) {
    bytes_ = spare();
    size_ = size;
    std::memset(bytes_ + size_, 0, kPadding);
  }

  // Overwrites the byte at 0-based index k of the line.
  void setByte(std::size_t k, unsigned char c) {
    if (k < size_) bytes_[k] = c;
  }

  // Overwrites the byte at pos; a position outside the line changes nothing.
  void set(int pos, unsigned char c) {
    if (pos >= 1 && static_cast<std::size_t>(pos) <= size_) bytes_[static_cast<std::size_t>(pos - 1)] = c;
  }

  const unsigned char* data() const { return bytes_; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {reinterpret_cast<const char*>(bytes_), size_}; }
  // The line as the steps read it, valid while this copy is not changed.
  LineView line() const { return LineView(bytes_, static_cast<int>(size_)); }

 private:
  // The last block of a text that ends at the line's last byte ends less
  // than a block after it.
  static_assert(kWholeCopy <= kRoom && LineView::kCapacity + kPadding <= kRoom);
  // All of both set once, so that a block read past the line reads set
  // bytes.
  std::array<std::array<unsigned char, kRoom>, 2> copies_{};
  unsigned char* bytes_ = copies_[0].data();
  std::size_t size_ = 0;
};

}  // namespace bib::converter
