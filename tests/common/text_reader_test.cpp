#include "common/text_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "tests/reference/common/line_reading.h"

namespace bib {
namespace {

// How a test takes each line: piece by piece, by readLine(), or into a
// room where the line lies whole in the buffer (readLine() otherwise).
enum class Taking { piecewise, readLine, intoRoom };

// Every line of `data` as `taking` gives it, up to the end test.
std::vector<std::string> linesOf(const std::string& data, std::size_t bufferSize = 7,
                                 Taking taking = Taking::readLine) {
  MemorySource source(data);
  BufferedInput input(source, bufferSize);
  TextReader reader(input);
  std::vector<std::string> lines;
  LineString line;
  unsigned char room[kWholeLineRoom];
  while (!reader.atEnd()) {
    if (taking == Taking::piecewise) {
      reference::readLinePiecewise(reader, line);
    } else if (taking == Taking::intoRoom) {
      const std::size_t taken = reader.takeWholeLineInto(room);
      if (taken == kNotTaken) {
        reader.readLine(line);
      } else {
        line.assign({reinterpret_cast<const char*>(room), taken});
      }
    } else {
      reader.readLine(line);
    }
    lines.push_back(line.str());
  }
  return lines;
}

struct ReadCase {
  const char* name;
  std::string data;
  std::vector<std::string> lines;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReaderRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReaderRules, GivesTheLinesOfTheFile) {
  // A small buffer makes every rule cross a refill somewhere.
  for (std::size_t size : {1u, 2u, 7u, 65536u}) {
    EXPECT_EQ(linesOf(GetParam().data, size), GetParam().lines) << "buffer " << size;
  }
}

// A CR ends a line and takes at most one LF with it: "one\r\n\ntwo" gives "one" and "\ntwo", as a
// bare LF is data. Byte 256 and beyond are dropped up to the line end, so the next line still
// starts at "b". The NUL case passes explicit lengths, since a string built from the bare literal
// would stop after "a".
INSTANTIATE_TEST_SUITE_P(
    Dos, ReaderRules,
    ::testing::Values(
        ReadCase{"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
        ReadCase{"CrAlone", "one\rtwo\r", {"one", "two"}},
        ReadCase{"CrCrLf", "one\r\r\ntwo", {"one", "", "two"}},
        ReadCase{"BareLfIsNoLineEnd", "one\ntwo\r\n", {"one\ntwo"}},
        ReadCase{"OnlyOneLfAfterCr", "one\r\n\ntwo", {"one", "\ntwo"}},
        ReadCase{"LastLineWithoutLineEnd", "one\r\ntwo", {"one", "two"}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"CtrlZEndsTheFile", "one\r\n\x1Atwo\r\n", {"one"}},
        ReadCase{"CtrlZInsideALine", "one\x1Atwo\r\nthree", {"one"}},
        ReadCase{"CtrlZFirst", "\x1A", {}},
        ReadCase{"EmptyLines", "\r\n\r\nx", {"", "", "x"}},
        ReadCase{"Line255", std::string(255, 'a') + "\r\nb", {std::string(255, 'a'), "b"}},
        ReadCase{"Line256IsCut", std::string(256, 'a') + "\r\nb", {std::string(255, 'a'), "b"}},
        ReadCase{"LongLineWithoutEnd", std::string(100000, 'x'), {std::string(255, 'x')}},
        ReadCase{"NulBytesAreData", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines taken whole from the buffer, as they stand or into a room, must be
// those of read() and skipLineEnd(): random files of short and long lines, bare CRs and LFs and
// Ctrl-Zs, through buffers that cut them at every place.
TEST(TextReader, WholeLinesReadAsThePlainReading) {
  std::mt19937 random(15);
  const std::string pieces[] = {"\r\n", "\r", "\n", "\x1A", "a", "bc", std::string(40, 'd'),
                                std::string(254, 'e'), std::string(255, 'f'), std::string(256, 'g')};
  for (int file = 0; file < 200; ++file) {
    std::string data;
    const int count = static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) {
      // Ctrl-Z is rare, so most files are read past their first lines.
      std::size_t pick = random() % std::size(pieces);
      if (pick == 3 && random() % 8 != 0) pick = 0;
      data += pieces[pick];
    }
    const std::vector<std::string> plain = linesOf(data, 1, Taking::piecewise);
    for (std::size_t size : {1u, 2u, 3u, 7u, 64u, 255u, 256u, 257u, 258u, 1000u, 65536u}) {
      EXPECT_EQ(linesOf(data, size), plain) << "file " << file << ", buffer " << size;
      EXPECT_EQ(linesOf(data, size, Taking::intoRoom), plain)
          << "into a room: file " << file << ", buffer " << size;
    }
  }
}

TEST(TextReader, ReadAtTheEndGivesAnEmptyLineAndNoFailure) {
  MemorySource source("only\r\n");
  BufferedInput input(source);
  TextReader reader(input);
  LineString line;
  reader.readLine(line);
  EXPECT_TRUE(reader.atEnd());
  // The line still holds "only" from the first read, so this also shows that a read at the end
  // clears it.
  reader.readLine(line);
  EXPECT_TRUE(line.empty());
  EXPECT_TRUE(reader.atEnd());
}

TEST(TextReader, ReadContinuesTheSameLine) {
  const std::string data = std::string(300, 'a') + "\r\nnext";
  MemorySource source(data);
  BufferedInput input(source, 16);
  TextReader reader(input);
  LineString first;
  LineString second;
  // Stops at 255 of the 300 letters and leaves the rest; the second read takes the other 45 and
  // stops before the CR.
  reader.read(first);
  reader.read(second);
  EXPECT_EQ(first.length(), 255);
  EXPECT_EQ(second.length(), 45);
  // read never passes the line end by itself; without this step the next readLine would give an
  // empty line.
  reader.skipLineEnd();
  reader.readLine(first);
  EXPECT_EQ(first.str(), "next");
}

TEST(TextReader, CopyRestOfLineStreamsWhatFollows) {
  const std::string data = "abc" + std::string(70000, 'z') + "\r\nnext";
  MemorySource source(data);
  BufferedInput input(source, 1024);
  TextReader reader(input);
  LineString head;
  reader.read(head);
  StringSink sink;
  TextWriter out(sink, 100);
  reader.copyRestOfLine(out);
  // The writer passes on whole buffers of 100, so the last 48 of the 69748 bytes wait for this
  // call.
  out.flush();
  // The head took 255 bytes, and the CR LF and "next" make up the 6 that must not be copied.
  EXPECT_EQ(sink.text().size(), data.size() - 255 - 6);
  reader.skipLineEnd();
  reader.readLine(head);
  EXPECT_EQ(head.str(), "next");
}

}  // namespace
}  // namespace bib
