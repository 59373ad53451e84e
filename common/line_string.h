#pragma once
// A line of text as every program holds it: at most 255 bytes and their count.
// Positions are 1-based. Every read goes through at(), which answers kNoChar
// outside 1..length, so no step can read past either end of a line whatever a
// computed position says.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace bib {

inline constexpr int kNoChar = -1;

class LineString {
 public:
  static constexpr int kCapacity = 255;

  LineString() = default;
  explicit LineString(std::string_view text) { assign(text); }

  int length() const { return length_; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == kCapacity; }

  // The byte at a 1-based position, or kNoChar outside 1..length.
  int at(int pos) const {
    return (pos >= 1 && pos <= length_) ? bytes_[pos - 1] : kNoChar;
  }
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

  // Position of the first occurrence of text searching from `from` on, or 0.
  int find(std::string_view text, int from = 1) const {
    if (from < 1) from = 1;
    if (from > length_) return 0;
    const std::size_t hit = view().find(text, static_cast<std::size_t>(from - 1));
    return hit == std::string_view::npos ? 0 : static_cast<int>(hit) + 1;
  }
  bool holds(std::string_view text) const { return find(text) > 0; }

  // The bytes at positions a..b, cut to 1..length; empty when a > b.
  std::string_view span(int a, int b) const {
    a = std::max(a, 1);
    b = std::min(b, length_);
    if (a > b) return {};
    return view().substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
  }

  friend bool operator==(const LineString& x, const LineString& y) { return x.view() == y.view(); }

 private:
  std::array<unsigned char, kCapacity> bytes_{};
  int length_ = 0;
};

}  // namespace bib
