#include "common/text_writer.h"

#include <algorithm>
#include <array>
#include <bit>

#include "common/code_page_table.h"
#include "common/plain_run.h"
#include "common/utf8.h"

namespace bib {
namespace {

using Encoded = CodePageUtf8;

constexpr unsigned char kCarriageReturnByte = static_cast<unsigned char>(kLineEnd[0]);

// What each byte becomes in a file: its UTF-8, but a CR nothing, as a line
// read from a UTF-8 file never holds a CR of its own.
constexpr std::array<Encoded, 256> kWritten = [] {
  std::array<Encoded, 256> table = kUtf8OfCodePage;
  table[kCarriageReturnByte].size = 0;
  return table;
}();

// One byte in the file's form, into room kept for the longest character.
inline std::size_t encodeByte(const StandIns* standIns, unsigned char byte,
                                                     char* out) {
  const char32_t character = standIns != nullptr ? standIns->characterOf(byte) : 0;
  if (character != 0) [[unlikely]] return utf8::encode(character, out);
  // The whole entry, its size too, is copied whatever the size: the room of
  // the longest character is kept, and a copy of four bytes is one store.
  // What lies past the character's bytes is written over next.
  static_assert(sizeof(Encoded) == utf8::kMaxSequence);
  const Encoded& encoded = kWritten[byte];
  std::memcpy(out, &encoded, sizeof(Encoded));
  return encoded.size;
}

}  // namespace

// A plain run is copied as it is; any other byte is one character. The CR of
// each CR LF, whether or not its LF comes in the same call, is dropped: a
// line read from a UTF-8 file never holds a CR of its own. Each byte is
// encoded straight into the buffer, which keeps room for the longest
// character; a buffer smaller than that takes each character as a text.
void TextWriter::writeUtf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  // A short piece (a field's end mark and its line end) is not worth a
  // vector test: each of its bytes goes through the table.
  if (size < kShortPiece && capacity_ - used_ >= size * utf8::kMaxSequence) {
    // Held in locals: a store into the buffer could otherwise be the
    // writer's own fields, to be read again for each byte.
    const StandIns* standIns = standIns_;
    char* const start = buffer_.get() + used_;
    char* out = start;
    for (std::size_t k = 0; k < size; ++k) out += encodeByte(standIns, data[k], out);
    used_ += static_cast<std::size_t>(out - start);
    return;
  }
  writeUtf8Runs(bytes);
}

// A piece whose every byte may take the longest character, and a block
// more, in the buffer's room: each block of sixteen is copied whole and only
// its bytes that stop a run looked at, with no test of the room.
inline void TextWriter::writeUtf8WithinRoom(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const StandIns* standIns = standIns_;
  char* const start = buffer_.get() + used_;
  char* out = start;
  std::size_t k = 0;
#if defined(__SSE2__)
  while (k + 16 <= size) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
    const unsigned stops = stopsOf(block);
    if (stops == 0) {
      k += 16;
      out += 16;
      continue;
    }
    const auto run = static_cast<std::size_t>(std::countr_zero(stops));
    k += run;
    out += run;
    // The bytes that stop a run come in small groups (a field's end mark
    // and its line end).
    do {
      out += encodeByte(standIns, data[k++], out);
    } while (k < size && !isPlainByte(data[k]));
  }
  // The tail's stops are those of the block that ends with it.
  if (k < size) {
    const std::size_t last = size - 16;
    const unsigned tailStops =
        stopsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + last)));
    while (k < size) {
      const unsigned stops = tailStops >> (k - last);
      const std::size_t run =
          stops == 0 ? size - k : static_cast<std::size_t>(std::countr_zero(stops));
      std::memcpy(out, data + k, run);
      k += run;
      out += run;
      while (k < size && !isPlainByte(data[k])) out += encodeByte(standIns, data[k++], out);
    }
  }
#else
  for (; k < size; ++k) {
    if (isPlainByte(data[k])) {
      *out++ = static_cast<char>(data[k]);
    } else {
      out += encodeByte(standIns, data[k], out);
    }
  }
#endif
  used_ += static_cast<std::size_t>(out - start);
}

void TextWriter::writeUtf8Runs(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  if (size >= kRunBlock && (capacity_ - used_) / utf8::kMaxSequence > size + kRunBlock) {
    writeUtf8WithinRoom(bytes);
    return;
  }
  std::size_t k = 0;
  while (k < size) {
    if (capacity_ - used_ < utf8::kMaxSequence) {
      if (capacity_ < utf8::kMaxSequence) {
        flush();
        writeUtf8Slowly(bytes.substr(k));
        return;
      }
      putAcrossEnd(data[k++]);
      continue;
    }
    const std::size_t plain =
        copyPlainRun(data + k, std::min(size - k, capacity_ - used_), buffer_.get() + used_);
    used_ += plain;
    k += plain;
    // The bytes that stopped the run come in small groups (a field's end
    // mark and its line end): each goes through the table up to the next
    // plain byte, with no vector test between them.
    while (k < size && !isPlainByte(data[k]) && capacity_ - used_ >= utf8::kMaxSequence) {
      used_ += encodeByte(standIns_, data[k++], buffer_.get() + used_);
    }
  }
}

// The buffer goes out full, as in the DOS writing: the character that does
// not fit is split across its end.
void TextWriter::putAcrossEnd(unsigned char byte) {
  char encoded[utf8::kMaxSequence];
  const std::size_t size = encodeByte(standIns_, byte, encoded);
  const std::size_t head = std::min(size, capacity_ - used_);
  std::memcpy(buffer_.get() + used_, encoded, head);
  used_ += head;
  if (used_ == capacity_) flush();
  std::memcpy(buffer_.get() + used_, encoded + head, size - head);
  used_ += size - head;
}

void TextWriter::writeUtf8Slowly(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == kCarriageReturnByte) continue;
    char32_t character = standIns_ ? standIns_->characterOf(byte) : 0;
    if (character == 0) character = unicodeOf(byte);
    char encoded[utf8::kMaxSequence];
    writeRaw({encoded, utf8::encode(character, encoded)});
  }
}

}  // namespace bib
