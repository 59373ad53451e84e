#pragma once
// Buffered writing of a DOS text file: bytes as given, CR LF line ends, no
// end-of-file byte. Bytes reach the sink when the buffer fills, on flush() and
// on close(); a writer destroyed without close() drops what it still holds,
// as a file that was never closed.
//
// useUtf8() switches a writer to a UTF-8 text file with LF line ends: the
// steps still write code page 850 bytes and CR LF, and each byte goes out as
// its character (a stand-in as the character it stands for), each CR is
// dropped. A long piece is copied sixteen bytes at a time between the bytes
// that need encoding (plain_run.h); the tests hold it to the encoding of one
// byte at a time. The DOS writing pays one test per call for the UTF-8 one.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "common/byte_stream.h"
#include "common/stand_ins.h"

namespace bib {

inline constexpr std::string_view kLineEnd = "\r\n";

class TextWriter {
 public:
  // Four times the read buffer: with every write a whole buffer, the kernel
  // takes larger blocks of the page cache at a time for less.
  static constexpr std::size_t kDefaultCapacity = 256 * 1024;

  explicit TextWriter(ByteSink& sink, std::size_t capacity = kDefaultCapacity)
      : sink_(sink), capacity_(capacity), buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // From here on the file is written as UTF-8, the stand-ins read through
  // `standIns` (none: every byte is itself).
  void useUtf8(const StandIns* standIns = nullptr) {
    utf8_ = true;
    standIns_ = standIns;
  }
  bool writesUtf8() const { return utf8_; }
  // Back to the DOS writing, bytes as given.
  void useDos() {
    utf8_ = false;
    standIns_ = nullptr;
  }
  // The map of the text whose bytes are written next: the merger writes an
  // entry of either input, each with the map of its own line.
  void useStandIns(const StandIns* standIns) { standIns_ = standIns; }

  // The steps write many short pieces: what fits is copied here, inline, and
  // only a full buffer goes out of line.
  [[gnu::always_inline]] void write(std::string_view bytes) {
    if (utf8_) [[unlikely]] {
      writeUtf8(bytes);
      return;
    }
    writeRaw(bytes);
  }
  // Bytes already in the file's own form, as they are: the rest of a long
  // UTF-8 line streamed from its input.
  [[gnu::always_inline]] void writeRaw(std::string_view bytes) {
    if (bytes.size() <= capacity_ - used_) {
      copyIn(bytes);
      return;
    }
    writePastBuffer(bytes);
  }
  // Several pieces one after the other, with one test for the room they
  // take when they fit together.
  template <typename... More>
  [[gnu::always_inline]] void write(std::string_view first, std::string_view second,
                                    More... more) {
    if (utf8_) [[unlikely]] {
      write(first);
      write(second);
      (write(std::string_view(more)), ...);
      return;
    }
    const std::size_t size = first.size() + second.size() + (std::string_view(more).size() + ... + 0);
    if (size <= capacity_ - used_) {
      // Copied by a local pointer: the count in the writer, which a copy's
      // bytes might alias, is stored once, not after every piece.
      char* to = buffer_.get() + used_;
      to = copyTo(to, first);
      to = copyTo(to, second);
      ((to = copyTo(to, std::string_view(more))), ...);
      used_ += size;
      return;
    }
    write(first);
    write(second);
    (write(more), ...);
  }
  // Room for `size` bytes at the buffer's end, for a writing that tests
  // bytes as it copies them there and takes them by commit() only when
  // they pass; null when they do not fit or the file is written as UTF-8.
  [[gnu::always_inline]] char* room(std::size_t size) {
    if (utf8_ || size > capacity_ - used_) return nullptr;
    return buffer_.get() + used_;
  }
  // The bytes from room() on up to `end` are written.
  [[gnu::always_inline]] void commit(const char* end) {
    used_ = static_cast<std::size_t>(end - buffer_.get());
  }
  [[gnu::always_inline]] void put(unsigned char byte) {
    if (utf8_) [[unlikely]] {
      const char text[1] = {static_cast<char>(byte)};
      write({text, 1});
      return;
    }
    if (used_ == capacity_) flush();
    buffer_[used_++] = static_cast<char>(byte);
  }
  void lineEnd() {
    // The LF alone: the CR of a CR LF is dropped in a UTF-8 file anyway.
    if (utf8_) [[unlikely]] {
      if (used_ == capacity_) flush();
      buffer_[used_++] = static_cast<char>(kLineEnd[1]);
      return;
    }
    write(kLineEnd);
  }

  void flush() {
    if (used_ == 0) return;
    sink_.write({buffer_.get(), used_});
    sent_ += used_;
    used_ = 0;
  }
  // The bytes written so far, gone to the sink or held: in the UTF-8
  // writing, as they were encoded.
  std::uint64_t written() const { return sent_ + used_; }
  void close() {
    flush();
    sink_.close();
  }

 private:
  // A piece shorter than this goes through the table byte by byte.
  static constexpr std::size_t kShortPiece = 16;

  [[gnu::always_inline]] static char* copyTo(char* to, std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(to, bytes.data(), bytes.size());
    return to + bytes.size();
  }
  // Only for bytes that fit in the buffer.
  [[gnu::always_inline]] void copyIn(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }

  // The buffer is filled to its end before it goes out, and a text that
  // goes on past a whole buffer more follows in whole buffers, so every write
  // but the last is a whole number of buffers at such an offset: a write cut
  // short would leave a part page at each end, which costs the kernel more.
  void writePastBuffer(std::string_view bytes) {
    const std::size_t room = capacity_ - used_;
    copyIn(bytes.substr(0, room));
    bytes.remove_prefix(room);
    flush();
    const std::size_t whole = bytes.size() - bytes.size() % capacity_;
    if (whole > 0) sink_.write(bytes.substr(0, whole));
    sent_ += whole;
    bytes.remove_prefix(whole);
    copyIn(bytes);
  }

  // write() in the UTF-8 writing, and its form for a buffer too small to
  // hold the longest character.
  void writeUtf8(std::string_view bytes);
  // Its way for a longer piece, by plain runs.
  void writeUtf8Runs(std::string_view bytes);
  // Its way for a piece with room for it, and the room of its runs' blocks.
  static constexpr std::size_t kRunBlock = 16;
  void writeUtf8WithinRoom(std::string_view bytes);
  // The runs near the buffer's end, and for a buffer too small for the
  // longest character.
  void writeUtf8Slowly(std::string_view bytes);
  // One byte's character into the last room of the buffer, less than the
  // longest character, and on past its end.
  void putAcrossEnd(unsigned char byte);

  ByteSink& sink_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::uint64_t sent_ = 0;
  bool utf8_ = false;
  const StandIns* standIns_ = nullptr;
};

}  // namespace bib
