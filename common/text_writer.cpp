#include "common/text_writer.h"

#include "common/code_page_table.h"
#include "common/plain_run.h"
#include "common/utf8.h"

namespace bib {

// A plain run goes out as it is; any other byte is one character. The CR of
// each CR LF, whether or not its LF comes in the same call, is dropped: a
// line read from a UTF-8 file never holds a CR of its own.
void TextWriter::writeUtf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t k = 0;
  while (k < bytes.size()) {
    const std::size_t plain = plainRunLength(data + k, bytes.size() - k);
    writeRaw(bytes.substr(k, plain));
    k += plain;
    if (k == bytes.size()) return;
    const unsigned char byte = data[k++];
    if (byte == static_cast<unsigned char>(kLineEnd[0])) continue;
    char32_t character = standIns_ ? standIns_->characterOf(byte) : 0;
    if (character == 0) character = unicodeOf(byte);
    char encoded[utf8::kMaxSequence];
    writeRaw({encoded, utf8::encode(character, encoded)});
  }
}

}  // namespace bib
