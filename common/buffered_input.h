#pragma once
// A read buffer of 64 KiB over a ByteSource. The standard input has exactly
// one of these, shared by the console's typed lines and by a text file read
// from the standard input, so answers and data can come down one pipe.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "common/byte_stream.h"

namespace bib {

inline constexpr unsigned char kEndOfText = 0x1A;  // Ctrl-Z

class BufferedInput {
 public:
  static constexpr std::size_t kDefaultCapacity = 64 * 1024;

  explicit BufferedInput(ByteSource& source, std::size_t capacity = kDefaultCapacity)
      : source_(source), buffer_(capacity) {}

  // The next byte without taking it, or -1 at the physical end.
  int peek() {
    if (next_ == end_ && !refill()) return -1;
    return buffer_[next_];
  }
  void advance(std::size_t count) { next_ += count; }

  // The bytes buffered and not yet taken; empty only at the physical end.
  const unsigned char* data() {
    if (next_ == end_) refill();
    return buffer_.data() + next_;
  }
  std::size_t available() const { return end_ - next_; }

  // The bytes buffered and not yet taken, the buffer filled first when it is
  // empty: a look at what comes next (for a file just opened, its first
  // buffer) that takes nothing.
  std::string_view buffered() {
    const unsigned char* next = data();
    return {reinterpret_cast<const char*>(next), available()};
  }

  // How many bytes of the source have been taken.
  std::uint64_t position() const { return filledBefore_ + next_; }

  // How many of the available bytes come before the first Ctrl-Z (all of
  // them when there is none). The buffer is searched for it once per fill,
  // not once per line; only a reader that took a Ctrl-Z itself, as a typed
  // answer may, makes it search on from there.
  std::size_t availableBeforeEndOfText() {
    if (endOfText_ < next_) endOfText_ = findEndOfText(next_);
    return endOfText_ - next_;
  }

  ByteSource& source() { return source_; }

 private:
  bool refill() {
    if (exhausted_) return false;
    filledBefore_ += end_;
    next_ = 0;
    end_ = source_.read(buffer_.data(), buffer_.size());
    endOfText_ = findEndOfText(0);
    if (end_ == 0) exhausted_ = true;
    return end_ > 0;
  }

  // Index of the first Ctrl-Z from `from` on, or end_.
  std::size_t findEndOfText(std::size_t from) const {
    const void* hit = std::memchr(buffer_.data() + from, kEndOfText, end_ - from);
    return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - buffer_.data())
               : end_;
  }

  ByteSource& source_;
  std::vector<unsigned char> buffer_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  // No Ctrl-Z lies between the place the last search began and this index,
  // which is end_ or holds a Ctrl-Z.
  std::size_t endOfText_ = 0;
  bool exhausted_ = false;
  // The source's bytes that came before the buffer's first byte.
  std::uint64_t filledBefore_ = 0;
};

}  // namespace bib
