#pragma once
// Text files held in memory, for the tests of both readings: a reader over a
// string through a buffer of any size, DOS or UTF-8, and the Linux form of a
// DOS text as the C library's conversion writes it.

#include <optional>
#include <string>
#include <string_view>

#include "common/buffered_input.h"
#include "common/byte_stream.h"
#include "common/code_page.h"
#include "common/text_reader.h"
#include "common/text_writer.h"

namespace bib::testing {

class MemoryReader {
 public:
  MemoryReader(std::string data, std::size_t bufferSize, std::optional<Utf8Reading> utf8 = {})
      : source_(std::move(data)), input_(source_, bufferSize), reader_(input_) {
    if (utf8) reader_.useUtf8(*utf8);
  }
  MemoryReader(const MemoryReader&) = delete;
  MemoryReader& operator=(const MemoryReader&) = delete;

  TextReader& reader() { return reader_; }

 private:
  MemorySource source_;
  BufferedInput input_;
  TextReader reader_;
};

class MemoryWriter {
 public:
  explicit MemoryWriter(std::size_t capacity = TextWriter::kDefaultCapacity) : writer_(sink_, capacity) {}
  TextWriter& writer() { return writer_; }
  const std::string& text() {
    writer_.flush();
    return sink_.text();
  }

 private:
  StringSink sink_;
  TextWriter writer_;
};

// Code page 850 bytes in UTF-8, by iconv.
inline std::string utf8Of(std::string_view codePage850) {
  const CodePageConverter toUtf8("UTF-8", "CP850");
  return toUtf8.convert(codePage850);
}

// A DOS text as a Linux editor holds it: each CR LF an LF, each byte its
// character in UTF-8.
inline std::string linuxTextOf(std::string_view dos) {
  std::string lf;
  for (std::size_t k = 0; k < dos.size(); ++k) {
    if (dos[k] == '\r' && k + 1 < dos.size() && dos[k + 1] == '\n') continue;
    lf += dos[k];
  }
  return utf8Of(lf);
}

// True when every CR of the text is followed by an LF and every LF follows
// a CR: the texts whose Linux form reads as the same lines.
inline bool hasOnlyCrLfLineEnds(std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' && (k + 1 == text.size() || text[k + 1] != '\n')) return false;
    if (text[k] == '\n' && (k == 0 || text[k - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace bib::testing
