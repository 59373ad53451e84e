#include "common/text_writer.h"

#include <algorithm>
#include <array>

#include "common/code_page_table.h"
#include "common/plain_run.h"
#include "common/utf8.h"

namespace bib {
namespace {

// The UTF-8 bytes of each code page 850 byte, worked out once.
struct Encoded {
  std::array<char, 3> bytes;
  unsigned char size;
};

constexpr std::array<Encoded, 256> kEncoded = [] {
  std::array<Encoded, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    char text[utf8::kMaxSequence] = {};
    const std::size_t size = utf8::encode(unicodeOf(static_cast<unsigned char>(byte)), text);
    for (std::size_t k = 0; k < 3; ++k) table[byte].bytes[k] = text[k];
    table[byte].size = static_cast<unsigned char>(size);
  }
  return table;
}();

constexpr unsigned char kCarriageReturnByte = static_cast<unsigned char>(kLineEnd[0]);

}  // namespace

// A plain run is copied as it is; any other byte is one character. The CR of
// each CR LF, whether or not its LF comes in the same call, is dropped: a
// line read from a UTF-8 file never holds a CR of its own. Each byte is
// encoded straight into the buffer, which keeps room for the longest
// character; a buffer smaller than that takes each character as a text.
void TextWriter::writeUtf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t k = 0;
  while (k < size) {
    if (capacity_ - used_ < utf8::kMaxSequence) {
      flush();
      if (capacity_ < utf8::kMaxSequence) {
        writeUtf8Slowly(bytes.substr(k));
        return;
      }
    }
    char* out = buffer_.get() + used_;
    const std::size_t plain = copyPlainRun(data + k, std::min(size - k, capacity_ - used_), out);
    if (plain > 0) {
      used_ += plain;
      k += plain;
      continue;
    }
    const unsigned char byte = data[k++];
    if (byte == kCarriageReturnByte) continue;
    const char32_t character = standIns_ ? standIns_->characterOf(byte) : 0;
    if (character != 0) [[unlikely]] {
      used_ += utf8::encode(character, out);
      continue;
    }
    const Encoded& encoded = kEncoded[byte];
    std::memcpy(out, encoded.bytes.data(), encoded.bytes.size());
    used_ += encoded.size;
  }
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
