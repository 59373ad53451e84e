#pragma once
// A line read without a bounds test, for the name lists: they ask about
// positions up to two past the line's end, and there a zero byte, or the CR
// and LF after a line of the record's text, matches none of the characters
// they look for, just as LineView::at() outside the line matches none. The
// surname's scan by blocks (surname_scan.h) reads on past the end, and
// stops at the line's last position whatever it reads there. So a line is
// read from a copy followed by zero bytes, or where it lies in the record's
// text, where its CR LF and the next lines or the text's room follow it.

#include <array>
#include <cstring>
#include <string_view>

#include "common/line_view.h"
#include "formatter/record_buffer.h"
#include "formatter/surname_scan.h"

namespace bib::formatter {

class PaddedLine {
 public:
  // Room for the positions the name lists ask about past the end, and for
  // the blocks of the surname's scan.
  static constexpr int kPadding = kSurnameReadAhead;
  static_assert(kRecordTextPadding + 2 >= kPadding,
                "a line of the record's text is followed by its CR LF and the text's room");

  // A line of at most LineView::kCapacity bytes, copied.
  explicit PaddedLine(LineView line) : line_(line) {
    bytes_ = copy_.data();
    const auto length = static_cast<std::size_t>(line.length());
    if (length > 0) std::memcpy(copy_.data(), line.view().data(), length);
    std::memset(copy_.data() + length, 0, kPadding);
  }

  // A line that lies in the record's text, not joined, read there.
  struct InRecordText {};
  PaddedLine(LineView line, InRecordText)
      : line_(line), bytes_(reinterpret_cast<const unsigned char*>(line.view().data())) {}

  PaddedLine(const PaddedLine&) = delete;
  PaddedLine& operator=(const PaddedLine&) = delete;

  int at(int pos) const { return bytes_[pos - 1]; }
  bool is(int pos, unsigned char c) const { return at(pos) == c; }
  int length() const { return line_.length(); }
  std::string_view view() const { return line_.view(); }
  std::string_view span(int a, int b) const { return line_.span(a, b); }
  int find(std::string_view text, int from) const { return line_.find(text, from); }
  const unsigned char* bytes() const { return bytes_; }

 private:
  const LineView line_;
  std::array<unsigned char, LineView::kCapacity + kPadding> copy_;
  const unsigned char* bytes_;
};

}  // namespace bib::formatter
