#pragma once
// The bytes of a record being given to the export, kept where the views of
// its lines can point.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "common/short_copy.h"

namespace bib::exporter {

// A line of up to 32 bytes is nearly every line of a record file.
inline void copyLineBytes(char* to, const char* from, std::size_t size) {
  copyShortBytes(to, from, size);
}

// The bytes of one record, in a room that grows as they do.
class RecordBytes {
 public:
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char back() const { return bytes_[size_ - 1]; }
  char operator[](std::size_t at) const { return bytes_[at]; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  void clear() { size_ = 0; }
  // True when the bytes moved to make room.
  bool append(std::string_view text) {
    const bool moved = text.size() > room_ - size_;
    if (moved) grow(text.size());
    if (!text.empty()) std::memcpy(bytes_.get() + size_, text.data(), text.size());
    size_ += text.size();
    return moved;
  }
  // A line and its CR LF, when they fit the room there is.
  bool appendLine(std::string_view text) {
    if (text.size() + 2 > room_ - size_) return false;
    char* at = bytes_.get() + size_;
    copyLineBytes(at, text.data(), text.size());
    at[text.size()] = '\r';
    at[text.size() + 1] = '\n';
    size_ += text.size() + 2;
    return true;
  }
  // The room for `more` bytes past the end, for the caller to write and
  // then keep with written().
  char* roomFor(std::size_t more) {
    if (more > room_ - size_) grow(more);
    return bytes_.get() + size_;
  }
  void written(std::size_t count) { size_ += count; }
  void swap(RecordBytes& other) noexcept {
    bytes_.swap(other.bytes_);
    std::swap(size_, other.size_);
    std::swap(room_, other.room_);
  }

 private:
  void grow(std::size_t more);

  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};

}  // namespace bib::exporter
