#pragma once
// A line read without the bounds test of LineView::at, for the name lists.
// The reader asks about positions from 1 to two past the line's end, and
// its block scans read 17 bytes past the line's last position; the bytes
// there match none of the characters it looks for, just as at()'s answer
// outside the line matches none.

#include <array>
#include <cstring>
#include <string_view>

#include "common/line_string.h"
#include "common/line_view.h"

namespace bib::formatter {

// Bytes readable past a line's end, for positions two past it and for a
// 16-byte block that begins there.
inline constexpr std::size_t kLineReadAhead = 32;

// A copy of the line followed by zero bytes.
class PaddedLine {
 public:
  explicit PaddedLine(LineView line) : line_(line) {
    const auto length = static_cast<std::size_t>(line.length());
    if (length > 0) std::memcpy(bytes_.data(), line.view().data(), length);
    std::memset(bytes_.data() + length, 0, kLineReadAhead);
  }

  const unsigned char* bytes() const { return bytes_.data(); }
  int at(int pos) const { return bytes_[static_cast<std::size_t>(pos - 1)]; }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }
  int length() const { return line_.length(); }
  std::string_view view() const { return line_.view(); }
  std::string_view span(int a, int b) const { return line_.span(a, b); }
  int find(std::string_view text, int from) const { return line_.find(text, from); }

 private:
  const LineView line_;
  std::array<unsigned char, LineString::kCapacity + kLineReadAhead> bytes_;
};

// A line of a record's own text, read where it lies: after it stand its CR
// LF, the next lines and at least kLineReadAhead zero bytes, so no copy is
// needed.
class TextLine {
 public:
  explicit TextLine(LineView line)
      : line_(line), bytes_(reinterpret_cast<const unsigned char*>(line.view().data())) {}

  const unsigned char* bytes() const { return bytes_; }
  int at(int pos) const { return bytes_[pos - 1]; }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }
  int length() const { return line_.length(); }
  std::string_view view() const { return line_.view(); }
  std::string_view span(int a, int b) const { return line_.span(a, b); }
  int find(std::string_view text, int from) const { return line_.find(text, from); }

 private:
  const LineView line_;
  const unsigned char* bytes_;
};

// Whether a kind of line may be read a block at a time past its end.
template <typename Line>
inline constexpr bool kReadsAhead = false;
template <>
inline constexpr bool kReadsAhead<PaddedLine> = true;
template <>
inline constexpr bool kReadsAhead<TextLine> = true;

}  // namespace bib::formatter
