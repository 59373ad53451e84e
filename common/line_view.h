#pragma once
// A line of text held elsewhere: in a line string, or in a reader's buffer
// while that still holds it. Positions are 1-based. Every read goes through
// at(), which answers kNoChar outside 1..length, so no step can read past
// either end of a line whatever a computed position says. A line string
// reads through the same accessors.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace bib {

inline constexpr int kNoChar = -1;

class LineView {
 public:
  // The longest line any program holds.
  static constexpr int kCapacity = 255;

  constexpr LineView() = default;
  // At most kCapacity bytes are seen of text, which must outlive the view.
  explicit LineView(std::string_view text)
      : bytes_(reinterpret_cast<const unsigned char*>(text.data())),
        length_(static_cast<int>(std::min<std::size_t>(text.size(), kCapacity))) {}
  // Bytes already held to kCapacity, as a line string holds them: no cut.
  constexpr LineView(const unsigned char* bytes, int length) : bytes_(bytes), length_(length) {}

  int length() const { return length_; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == kCapacity; }

  // The byte at a 1-based position, or kNoChar outside 1..length.
  int at(int pos) const {
    return (pos >= 1 && pos <= length_) ? bytes_[pos - 1] : kNoChar;
  }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }

  std::string_view view() const {
    return {reinterpret_cast<const char*>(bytes_), static_cast<std::size_t>(length_)};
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

  friend bool operator==(LineView x, LineView y) { return x.view() == y.view(); }

 private:
  const unsigned char* bytes_ = reinterpret_cast<const unsigned char*>("");
  int length_ = 0;
};

}  // namespace bib
