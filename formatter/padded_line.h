#pragma once
// A line copied with zero bytes after it, for the name lists: they ask
// about positions up to two past the line's end, and there a zero byte
// matches none of the characters they look for, just as LineView::at()
// outside the line matches none. So the copy is read without a bounds test,
// and the surname's scan by blocks (surname_scan.h) reads on past the end.

#include <array>
#include <cstring>
#include <string_view>

#include "common/line_view.h"
#include "formatter/surname_scan.h"

namespace bib::formatter {

class PaddedLine {
 public:
  // Room for the positions the name lists ask about past the end, and for
  // the blocks of the surname's scan.
  static constexpr int kPadding = kSurnameReadAhead;

  // A line of at most LineView::kCapacity bytes.
  explicit PaddedLine(LineView line) : line_(line) {
    const auto length = static_cast<std::size_t>(line.length());
    if (length > 0) std::memcpy(bytes_.data(), line.view().data(), length);
    std::memset(bytes_.data() + length, 0, kPadding);
  }

  int at(int pos) const { return bytes_[static_cast<std::size_t>(pos - 1)]; }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }
  int length() const { return line_.length(); }
  std::string_view view() const { return line_.view(); }
  std::string_view span(int a, int b) const { return line_.span(a, b); }
  int find(std::string_view text, int from) const { return line_.find(text, from); }
  const unsigned char* bytes() const { return bytes_.data(); }

 private:
  const LineView line_;
  std::array<unsigned char, LineView::kCapacity + kPadding> bytes_;
};

}  // namespace bib::formatter
