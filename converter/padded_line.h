#pragma once
// A copy of a line with zero bytes after it, for the steps that read it a
// whole vector block at a time: a block that starts inside the line may run
// past its end, and the zero bytes there match none of the texts the steps
// look for.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "common/line_string.h"

namespace bib::converter {

class PaddedLine {
 public:
  // Room after the line for the widest read, a chunk of 64 positions, and
  // the two bytes that are read with a chunk's last one.
  static constexpr std::size_t kPadding = 64 + 2;

  explicit PaddedLine(const LineString& line) { copy(line); }

  // Takes the line again after it was changed.
  void copy(const LineString& line) {
    size_ = static_cast<std::size_t>(line.length());
    if (size_ > 0) std::memcpy(bytes_.data(), line.view().data(), size_);
    std::memset(bytes_.data() + size_, 0, kPadding);
  }

  const unsigned char* data() const { return bytes_.data(); }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {reinterpret_cast<const char*>(bytes_.data()), size_}; }

 private:
  std::array<unsigned char, LineString::kCapacity + kPadding> bytes_;
  std::size_t size_ = 0;
};

}  // namespace bib::converter
