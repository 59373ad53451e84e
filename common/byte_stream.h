#pragma once
// Where bytes come from and go to. Steps never see a file descriptor: a reader
// pulls chunks from a ByteSource and a writer pushes chunks to a ByteSink, so a
// test or a fuzz target runs a step on a string. One virtual call moves a whole
// buffer, never a byte.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace bib {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills up to size bytes; 0 means the end. Throws DosError on failure.
  virtual std::size_t read(unsigned char* buffer, std::size_t size) = 0;
  // Releases the source; a failure throws DosError.
  virtual void close() {}
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of data or throws DosError.
  virtual void write(std::string_view data) = 0;
  // Makes the written bytes final (for a file: closes it). Throws DosError.
  virtual void close() {}
  // Ends without the written bytes, leaving what there was before them (a
  // file made new: empty), where that can be told. Throws DosError.
  virtual void leaveUnwritten() {}
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string data) : data_(std::move(data)) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, data_.size() - offset_);
    data_.copy(reinterpret_cast<char*>(buffer), n, offset_);
    offset_ += n;
    return n;
  }

 private:
  std::string data_;
  std::size_t offset_ = 0;
};

class StringSink final : public ByteSink {
 public:
  void write(std::string_view data) override { text_.append(data); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace bib
