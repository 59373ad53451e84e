#pragma once
// A line of text as every program holds it: at most 255 bytes and their count.
// It reads as a LineView of its bytes (1-based positions, kNoChar outside
// 1..length) and changes only within 1..length.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/line_view.h"

namespace bib {

class LineString {
 public:
  static constexpr int kCapacity = LineView::kCapacity;

  LineString() = default;
  explicit LineString(std::string_view text) { assign(text); }

  int length() const { return length_; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == kCapacity; }

  // Every read is the view's, so there is one accessor for positions.
  // NOLINTNEXTLINE(google-explicit-constructor): a line string is passed as its view.
  operator LineView() const { return LineView(bytes_.data(), length_); }
  int at(int pos) const { return LineView(*this).at(pos); }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }

  // Overwrites the byte at pos; a position outside the line changes nothing.
  void set(int pos, unsigned char c) {
    if (pos >= 1 && pos <= length_) bytes_[pos - 1] = c;
  }

  // Removes count bytes from pos on; the bytes after them move left.
  void erase(int pos, int count) {
    if (pos < 1 || pos > length_ || count <= 0) return;
    count = std::min(count, length_ - pos + 1);
    std::memmove(&bytes_[pos - 1], &bytes_[pos - 1 + count],
                 static_cast<std::size_t>(length_ - (pos - 1) - count));
    length_ -= count;
  }

  void clear() { length_ = 0; }

  // Keeps at most kCapacity bytes of text.
  void assign(std::string_view text) {
    length_ = static_cast<int>(std::min<std::size_t>(text.size(), kCapacity));
    // An empty view may carry no storage at all: memcpy must not see it.
    if (length_ > 0) std::memcpy(bytes_.data(), text.data(), static_cast<std::size_t>(length_));
  }

  // Appends what still fits; returns how many bytes were taken.
  int append(std::string_view text) {
    const int n = std::min<int>(static_cast<int>(text.size()), kCapacity - length_);
    if (n <= 0) return 0;
    std::memcpy(&bytes_[length_], text.data(), static_cast<std::size_t>(n));
    length_ += n;
    return n;
  }

  std::string_view view() const {
    return {reinterpret_cast<const char*>(bytes_.data()), static_cast<std::size_t>(length_)};
  }
  std::string str() const { return std::string(view()); }

  int find(std::string_view text, int from = 1) const { return LineView(*this).find(text, from); }
  bool holds(std::string_view text) const { return find(text) > 0; }
  std::string_view span(int a, int b) const { return LineView(*this).span(a, b); }

  friend bool operator==(const LineString& x, const LineString& y) { return x.view() == y.view(); }

 private:
  std::array<unsigned char, kCapacity> bytes_{};
  int length_ = 0;
};

}  // namespace bib
