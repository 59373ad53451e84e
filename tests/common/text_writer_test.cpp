#include "common/text_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/code_page_table.h"
#include "common/stand_ins.h"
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

TEST(TextWriter, BytesReachTheSinkInWholeBuffersUntilClose) {
  CountingSink sink;
  {
    TextWriter out(sink, 8);
    out.write("12345");
    EXPECT_EQ(sink.writes, 0);
    out.write("6789");  // does not fit: the buffer is filled and goes out
    EXPECT_EQ(sink.text, "12345678");
    // Past a whole buffer more: the whole buffers straight through, the
    // rest kept.
    out.write(std::string(20, 'x'));
    EXPECT_EQ(sink.text, "123456789" + std::string(15, 'x'));
    EXPECT_EQ(sink.writes, 3);
    out.write("end");
  }
  // Never closed: the last bytes never reach the file.
  EXPECT_EQ(sink.text, "123456789" + std::string(15, 'x'));
}

// The page cache takes whole buffers at offsets of whole buffers best:
// every write but the one of close() is exactly one buffer or more of them.
TEST(TextWriter, EveryWriteButTheLastIsOfWholeBuffers) {
  class SizeSink final : public ByteSink {
   public:
    void write(std::string_view data) override {
      text.append(data);
      sizes.push_back(data.size());
    }
    void close() override {}
    std::string text;
    std::vector<std::size_t> sizes;
  };
  // A UTF-8 writer splits a character across the end of its buffer; one
  // smaller than the longest character writes whole characters.
  for (const bool utf8 : {false, true}) {
    for (const std::size_t capacity : {1, 2, 7, 64}) {
      if (utf8 && capacity < 4) continue;
      SizeSink sink;
      TextWriter out(sink, capacity);
      if (utf8) out.useUtf8();
      std::string expected;
      for (std::size_t n = 0; n < 300; n += 7) {
        // Plain letters, and now and then an accented one, two bytes in UTF-8.
        const char letter = n % 3 == 0 ? '\x81' : static_cast<char>('a' + n % 26);
        const std::string piece(n % 97, letter);
        const std::string written(n % 97, 'a' + n % 26);
        out.write(piece);
        out.write(piece, "\r\n");
        out.put('.');
        if (!utf8) {
          expected += piece + piece + "\r\n.";
        } else if (n % 3 == 0) {
          std::string accented;
          for (std::size_t k = 0; k < piece.size(); ++k) accented += "\xC3\xBC";
          expected += accented + accented + "\n.";
        } else {
          expected += written + written + "\n.";
        }
      }
      out.close();
      EXPECT_EQ(sink.text, expected) << capacity << (utf8 ? " UTF-8" : "");
      ASSERT_FALSE(sink.sizes.empty());
      for (std::size_t k = 0; k + 1 < sink.sizes.size(); ++k) {
        EXPECT_EQ(sink.sizes[k] % capacity, 0u) << capacity << " write " << k << (utf8 ? " UTF-8" : "");
      }
    }
  }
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

// Longer pieces go by vector blocks when the buffer has room for their
// longest form, and by the runs tested against the room otherwise: random
// pieces of every length over a block and a half, mostly plain with groups
// of other bytes and stand-ins among them, written both ways and through a
// buffer that leaves each way for the other part of the way, must give the
// same bytes as a buffer of four, which takes each character on its own.
TEST(TextWriter, Utf8PiecesGiveTheSameBytesThroughBuffersOfEverySize) {
  StandIns standIns;
  for (const char32_t character : {U'\u20AC', U'\U0001F600', U'\u0107'}) {
    ASSERT_TRUE(standIns.standInFor(character).has_value());
  }
  unsigned state = 1;
  const auto below = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (std::size_t length = 1; length <= 300; length += 1 + length / 40) {
    for (int round = 0; round < 20; ++round) {
      std::string piece;
      while (piece.size() < length) {
        piece += below(5) == 0 ? static_cast<char>(below(256)) : static_cast<char>('a' + below(26));
      }
      std::string texts[3];
      const std::size_t capacities[3] = {4, 97, 64 * 1024};
      for (int k = 0; k < 3; ++k) {
        CountingSink sink;
        TextWriter out(sink, capacities[k]);
        out.useUtf8(&standIns);
        for (int repeat = 0; repeat < 3; ++repeat) out.write(piece);
        out.close();
        texts[k] = sink.text;
      }
      ASSERT_EQ(texts[1], texts[0]) << "length " << length << ", round " << round;
      ASSERT_EQ(texts[2], texts[0]) << "length " << length << ", round " << round;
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
