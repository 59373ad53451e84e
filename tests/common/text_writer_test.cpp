#include "common/text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "common/byte_stream.h"
#include "common/code_page_table.h"
#include "common/utf8.h"

namespace bib {
namespace {

class CountingSink final : public ByteSink {
 public:
  void write(std::string_view data) override {
    text.append(data);
    ++writes;
  }
  void close() override { closed = true; }
  std::string text;
  int writes = 0;
  bool closed = false;
};

TEST(TextWriter, LineEndsAreCrLfAndNothingIsAdded) {
  CountingSink sink;
  TextWriter out(sink);
  out.write("one");
  out.lineEnd();
  out.put(0xFA);
  out.close();
  EXPECT_EQ(sink.text, "one\r\n\xFA");
  EXPECT_TRUE(sink.closed);
}

TEST(TextWriter, BytesReachTheSinkOnlyWhenTheBufferFillsOrOnClose) {
  CountingSink sink;
  {
    TextWriter out(sink, 8);
    out.write("12345");
    EXPECT_EQ(sink.writes, 0);
    out.write("6789");  // does not fit: the first five go out
    EXPECT_EQ(sink.text, "12345");
    out.write(std::string(20, 'x'));  // larger than the buffer: straight through
    EXPECT_EQ(sink.text, "123456789" + std::string(20, 'x'));
    out.write("tail");
  }
  // Never closed: the last bytes never reach the file.
  EXPECT_EQ(sink.text.find("tail"), std::string::npos);
}

// Each byte of a piece as its character, a CR as nothing: what the UTF-8
// writer must give for any piece, however it tests and copies it.
std::string utf8OfEachByte(const std::string& piece) {
  std::string text;
  char encoded[utf8::kMaxSequence];
  for (const char c : piece) {
    if (c == '\r') continue;
    text.append(encoded, utf8::encode(unicodeOf(static_cast<unsigned char>(c)), encoded));
  }
  return text;
}

// Short pieces are tested for plain bytes a word at a time: every byte at
// every place of a piece of every length up to past the longest short one,
// the bytes next to the plain range among them, must come out as itself.
TEST(TextWriter, Utf8PiecesGiveEachByteAsItsCharacter) {
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t place = 0; place < length; ++place) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string piece(length, 'a');
        piece[place] = static_cast<char>(byte);
        CountingSink sink;
        TextWriter out(sink);
        out.useUtf8();
        out.write(piece);
        out.flush();
        ASSERT_EQ(sink.text, utf8OfEachByte(piece)) << "length " << length << ", byte " << byte
                                                    << " at " << place;
      }
    }
  }
}

TEST(TextWriter, Utf8LineEndIsAnLf) {
  for (const std::size_t capacity : {1u, 2u, 4096u}) {
    CountingSink sink;
    TextWriter out(sink, capacity);
    out.useUtf8();
    out.write("ab");
    out.lineEnd();
    out.lineEnd();
    out.close();
    EXPECT_EQ(sink.text, "ab\n\n") << "buffer " << capacity;
  }
}

}  // namespace
}  // namespace bib
