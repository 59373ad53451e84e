#pragma once
// Buffered writing of a DOS text file: bytes as given, CR LF line ends, no
// end-of-file byte. Bytes reach the sink when the buffer fills, on flush() and
// on close(); a writer destroyed without close() drops what it still holds,
// as a file that was never closed.

#include <string>
#include <string_view>

#include "common/byte_stream.h"

namespace bib {

inline constexpr std::string_view kLineEnd = "\r\n";

class TextWriter {
 public:
  static constexpr std::size_t kDefaultCapacity = 64 * 1024;

  explicit TextWriter(ByteSink& sink, std::size_t capacity = kDefaultCapacity)
      : sink_(sink), capacity_(capacity) {
    buffer_.reserve(capacity_);
  }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > capacity_) {
      flush();
      if (bytes.size() >= capacity_) {
        sink_.write(bytes);
        return;
      }
    }
    buffer_.append(bytes);
  }
  void put(unsigned char byte) {
    if (buffer_.size() == capacity_) flush();
    buffer_.push_back(static_cast<char>(byte));
  }
  void lineEnd() { write(kLineEnd); }

  void flush() {
    if (buffer_.empty()) return;
    sink_.write(buffer_);
    buffer_.clear();
  }
  void close() {
    flush();
    sink_.close();
  }

 private:
  ByteSink& sink_;
  std::size_t capacity_;
  std::string buffer_;
};

}  // namespace bib
