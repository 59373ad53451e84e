#pragma once
// A line of text held elsewhere: in a line string, or in a reader's buffer
// while that still holds it. It reads as a LineString reads (1-based
// positions, kNoChar outside 1..length) and never changes the bytes.

#include <cstddef>
#include <string_view>

#include "common/line_string.h"

namespace bib {

class LineView {
 public:
  static constexpr int kCapacity = LineString::kCapacity;

  constexpr LineView() = default;
  // The bytes stay the line string's: the view lives no longer than it.
  LineView(const LineString& line)  // NOLINT(google-explicit-constructor)
      : bytes_(line.view().data()), length_(line.length()) {}
  // At most kCapacity bytes are seen of text.
  explicit LineView(std::string_view text)
      : bytes_(text.data()),
        length_(static_cast<int>(text.size() < kCapacity ? text.size() : kCapacity)) {}

  int length() const { return length_; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == kCapacity; }

  int at(int pos) const {
    return (pos >= 1 && pos <= length_) ? static_cast<unsigned char>(bytes_[pos - 1]) : kNoChar;
  }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }

  std::string_view view() const { return {bytes_, static_cast<std::size_t>(length_)}; }
  std::string str() const { return std::string(view()); }

  int find(std::string_view text, int from = 1) const {
    if (from < 1) from = 1;
    if (from > length_) return 0;
    const std::size_t hit = view().find(text, static_cast<std::size_t>(from - 1));
    return hit == std::string_view::npos ? 0 : static_cast<int>(hit) + 1;
  }
  bool holds(std::string_view text) const { return find(text) > 0; }

  std::string_view span(int a, int b) const {
    a = a < 1 ? 1 : a;
    b = b > length_ ? length_ : b;
    if (a > b) return {};
    return view().substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
  }

  friend bool operator==(LineView x, LineView y) { return x.view() == y.view(); }

 private:
  const char* bytes_ = "";
  int length_ = 0;
};

}  // namespace bib
