#pragma once
// A copy of a line with zero bytes after it, for the steps that read it a
// whole vector block at a time: a block that starts inside the line may run
// past its end, and the zero bytes there match none of the texts the steps
// look for. The conversion of a line reads the line itself here too, and
// the normalisation shortens it here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "common/line_view.h"

namespace bib::converter {

class PaddedLine {
 public:
  // Room after the line for the widest read, a chunk of 64 positions, and
  // the two bytes that are read with a chunk's last one.
  static constexpr std::size_t kPadding = 64 + 2;
  // A text cut from the line may be read in blocks of this many bytes from
  // its start, past the line's end.
  static constexpr std::size_t kBlockCopy = 64;
  // All the bytes a copy holds.
  static constexpr std::size_t kRoom = LineView::kCapacity + std::max(kPadding, kBlockCopy);

  PaddedLine() = default;
  explicit PaddedLine(LineView line) { copy(line); }
  PaddedLine(const PaddedLine&) = delete;
  PaddedLine& operator=(const PaddedLine&) = delete;

  // At most a line's capacity of bytes.
  void copy(LineView line) { copy(line.view()); }
  void copy(std::string_view text) {
    size_ = std::min<std::size_t>(text.size(), LineView::kCapacity);
    if (size_ > 0) std::memcpy(bytes_.data(), text.data(), size_);
    std::memset(bytes_.data() + size_, 0, kPadding);
  }

  // The array the line is read from, for a reader that writes a line of
  // at most kRoom bytes into it; takeWritten then takes `size` of them.
  unsigned char* room() { return bytes_.data(); }
  void takeWritten(std::size_t size) {
    size_ = std::min<std::size_t>(size, LineView::kCapacity);
    std::memset(bytes_.data() + size_, 0, kPadding);
  }

  // Overwrites the byte at pos; a position outside the line changes nothing.
  void set(int pos, unsigned char c) {
    if (pos >= 1 && pos <= length()) bytes_[static_cast<std::size_t>(pos - 1)] = c;
  }

  // Removes count bytes from pos on; the bytes after them move left, and
  // the zero bytes after the line with them, so the shorter line is
  // followed by as many.
  void erase(int pos, int count) {
    if (pos < 1 || pos > length() || count <= 0) return;
    const auto from = static_cast<std::size_t>(pos - 1);
    const std::size_t removed = std::min(static_cast<std::size_t>(count), size_ - from);
    std::memmove(bytes_.data() + from, bytes_.data() + from + removed, size_ - from);
    size_ -= removed;
  }

  const unsigned char* data() const { return bytes_.data(); }
  std::size_t size() const { return size_; }
  int length() const { return static_cast<int>(size_); }
  std::string_view view() const { return {reinterpret_cast<const char*>(bytes_.data()), size_}; }
  // The line as the steps read it, valid while this copy is not changed.
  LineView line() const { return LineView(bytes_.data(), static_cast<int>(size_)); }

 private:
  // All of it set once, so that a block read past the line reads set bytes.
  std::array<unsigned char, kRoom> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace bib::converter
