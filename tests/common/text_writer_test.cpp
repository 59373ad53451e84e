#include "common/text_writer.h"

#include <gtest/gtest.h>

#include "common/byte_stream.h"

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

}  // namespace
}  // namespace bib
