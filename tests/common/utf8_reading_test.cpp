// The UTF-8 reading and writing: lines in their code page 850 form, the
// stand-ins of characters the code page lacks, bad bytes, and the way back.

#include "common/utf8_reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/code_page_table.h"
#include "common/text_data_error.h"
#include "common/utf8.h"
#include "tests/support/text_files.h"
#include "tests/reference/common/line_reading.h"

namespace bib {
namespace {

using testing::MemoryReader;
using testing::MemoryWriter;
using testing::utf8Of;

constexpr std::size_t kBufferSizes[] = {1, 2, 3, 5, 64 * 1024};

// Every line as readLine() gives it, in its code page 850 form.
std::vector<std::string> linesOf(const std::string& data, std::size_t bufferSize) {
  MemoryReader file(data, bufferSize, Utf8Reading{"in.txt"});
  std::vector<std::string> lines;
  LineString line;
  while (!file.reader().atEnd()) {
    file.reader().readLine(line);
    lines.push_back(line.str());
  }
  return lines;
}

// Each line read and written back whole, its 255 characters and the rest:
// what a step that copies lines would write.
std::string copiedLines(const std::string& data, std::size_t bufferSize,
                        std::size_t writerSize = TextWriter::kDefaultCapacity) {
  MemoryReader file(data, bufferSize, Utf8Reading{"in.txt"});
  MemoryWriter out(writerSize);
  out.writer().useUtf8(file.reader().standIns());
  LineString line;
  while (!file.reader().atEnd()) {
    file.reader().read(line);
    out.writer().write(line.view());
    file.reader().copyRestOfLine(out.writer());
    out.writer().lineEnd();
    file.reader().skipLineEnd();
  }
  return out.text();
}

TextDataError errorOf(const std::string& data, std::size_t bufferSize) {
  try {
    copiedLines(data, bufferSize);
  } catch (const TextDataError& error) {
    return error;
  }
  ADD_FAILURE() << "no data error";
  return {};
}

struct ReadCase {
  const char* name;
  std::string data;
  std::vector<std::string> lines;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class Utf8Lines : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Utf8Lines, AreTheirCodePageForm) {
  for (const std::size_t size : kBufferSizes) {
    EXPECT_EQ(linesOf(GetParam().data, size), GetParam().lines) << "buffer " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Lines,
    ::testing::Values(
        ReadCase{"LfEnds", "one\ntwo\n", {"one", "two"}},
        ReadCase{"CrLfEnds", "one\r\ntwo\r\n", {"one", "two"}},
        ReadCase{"CrAloneEnds", "one\rtwo", {"one", "two"}},
        ReadCase{"LfAfterCrLfIsAnEmptyLine", "one\r\n\ntwo", {"one", "", "two"}},
        ReadCase{"ByteOrderMarkPassedOver", "\xEF\xBB\xBFone\n", {"one"}},
        ReadCase{"ByteOrderMarkAloneIsNoLine", "\xEF\xBB\xBF", {}},
        ReadCase{"ByteOrderMarkOnlyAtTheStart", "a\n\xEF\xBB\xBF" "b\n", {"a", "\xB0" "b"}},
        ReadCase{"OtherCharacterOfTheSameLead", "\xEF\xBC\x81!\n", {"\xB0!"}},
        ReadCase{"CtrlZEndsTheFile", "one\n\x1Anot read\xFF", {"one"}},
        ReadCase{"CodePageLetters", "M\xC3\xBCller \xC3\x89tienne \xC3\x9F\n",
                 {"M\x81ller \x90tienne \xE1"}},
        ReadCase{"OneStandInForEachDistinctCharacter",
                 "\xC4\x8C" "ech \xC5\x81\xC3\xB3" "d\xC5\xBA \xC4\x8C\n", {"\xB0" "ech \xB1\xA2" "d\xB2 \xB0"}},
        ReadCase{"HeldByteIsNoStandIn", "\xE2\x96\x91\xC4\x8C\n", {"\xB0\xB1"}},
        ReadCase{"ControlBytesAreThemselves", "a\x01\x1F" "b\n", {"a\x01\x1F" "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every byte a DOS line can hold, read from its UTF-8 form as the C library
// converts it, is the same byte again; and the writer gives that form back.
TEST(Utf8Reading, EveryCodePageByteRoundTripsThroughTheLibraryConversion) {
  std::string dos;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n' && byte != 0x1A) dos += static_cast<char>(byte);
  }
  const std::string linux = utf8Of(dos) + "\n";
  for (const std::size_t size : kBufferSizes) {
    EXPECT_EQ(linesOf(linux, size), std::vector<std::string>{dos}) << "buffer " << size;
    EXPECT_EQ(copiedLines(linux, size), linux) << "buffer " << size;
  }
}

TEST(Utf8Reading, TableIsTheLibraryConversion) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    char encoded[utf8::kMaxSequence];
    const std::string ours(encoded, utf8::encode(unicodeOf(static_cast<unsigned char>(byte)), encoded));
    EXPECT_EQ(ours, utf8Of(one)) << "byte " << byte;
    EXPECT_EQ(codePageByteOf(unicodeOf(static_cast<unsigned char>(byte))), byte);
  }
  EXPECT_FALSE(codePageByteOf(0x010C).has_value());
}

TEST(Utf8Reading, LinesComeBackAsTheyWereWithLfEnds) {
  const std::string text =
      "\xEF\xBB\xBF\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n"          // Polish
      "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xE6\x9D\xB1\xE4\xBA\xAC\r"  // Greek, CJK
      "\xF0\x9F\x93\x9A \xE2\x80\x93 \xE2\x80\x9Cq\xE2\x80\x9D\n"  // four bytes, dash, quotes
      "last";
  const std::string want =
      "\xC5\x81\xC3\xB3" "d\xC5\xBA\n"
      "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xE6\x9D\xB1\xE4\xBA\xAC\n"
      "\xF0\x9F\x93\x9A \xE2\x80\x93 \xE2\x80\x9Cq\xE2\x80\x9D\n"
      "last\n";
  for (const std::size_t size : kBufferSizes) {
    for (const std::size_t writer : {1u, 3u, 4096u}) {
      EXPECT_EQ(copiedLines(text, size, writer), want) << "buffer " << size << ", writer " << writer;
    }
  }
}

// The 255 characters a step sees end after a whole character, and the rest
// of the line, streamed out, starts with the next one.
TEST(Utf8Reading, LongLineIsCutBetweenCharacters) {
  const std::string front(254, 'a');
  const std::string text = front + "\xC5\x81\xC4\x8C" + std::string(300, 'b') + "\xE6\x9D\xB1\n";
  for (const std::size_t size : kBufferSizes) {
    MemoryReader file(text, size, Utf8Reading{"in.txt"});
    LineString line;
    file.reader().read(line);
    ASSERT_EQ(line.length(), 255);
    EXPECT_EQ(line.str(), front + "\xB0");
    MemoryWriter rest;
    rest.writer().useUtf8(file.reader().standIns());
    file.reader().copyRestOfLine(rest.writer());
    EXPECT_EQ(rest.text(), "\xC4\x8C" + std::string(300, 'b') + "\xE6\x9D\xB1") << "buffer " << size;
  }
}

TEST(Utf8Reading, TypographyReadsAsAsciiWhereAsked) {
  const std::string text =
      "\xE2\x80\x90\xE2\x80\x91\xE2\x80\x92\xE2\x80\x93\xE2\x80\x94\xE2\x80\x95\xE2\x88\x92"
      "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x9E\xE2\x80\x96\xE2\x80\x9F\n";
  MemoryReader plain(text, 3, Utf8Reading{"in.txt", true});
  LineString line;
  plain.reader().read(line);
  // U+2016 and U+201F are no dash or quote the rules read: they stay.
  EXPECT_EQ(line.str(), "-------''\"\"\"\xB0\xB1");
  MemoryReader kept(text, 3, Utf8Reading{"in.txt", false});
  kept.reader().read(line);
  EXPECT_EQ(line.length(), 14);
}

struct BadCase {
  const char* name;
  std::string data;
  long line;
  std::uint64_t byte;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadUtf8 : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadUtf8, NamesTheFileLineAndByte) {
  for (const std::size_t size : kBufferSizes) {
    const TextDataError error = errorOf(GetParam().data, size);
    EXPECT_EQ(error.kind, TextDataError::Kind::notUtf8);
    EXPECT_EQ(error.fileName, "in.txt");
    EXPECT_EQ(error.line, GetParam().line) << "buffer " << size;
    EXPECT_EQ(error.byteOffset, GetParam().byte) << "buffer " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadUtf8,
    ::testing::Values(
        BadCase{"CodePageByte", "heading\nM\x81ller\n", 2, 9},
        BadCase{"LoneContinuation", "\x80", 1, 0},
        BadCase{"OverlongTwoBytes", "ab\xC0\x80", 1, 2},
        BadCase{"OverlongThreeBytes", "\xE0\x80\xAF", 1, 0},
        BadCase{"Surrogate", "a\nb\n\xED\xA0\x80", 3, 4},
        BadCase{"PastTheLastCharacter", "\xF4\x90\x80\x80", 1, 0},
        BadCase{"NoLeadByte", "\xF5\x80\x80\x80", 1, 0},
        BadCase{"CutByTheEnd", "x\xE6\x9D", 1, 1},
        BadCase{"CutByLineEnd", "x\xE6\x9D\nmore", 1, 1},
        BadCase{"CutByCtrlZ", "x\xC3\x1A", 1, 1},
        BadCase{"InTheStreamedRest", std::string(400, 'a') + "\xFF\n", 1, 400},
        BadCase{"BrokenByteOrderMark", "\xEF\xBB", 1, 0},
        BadCase{"AfterByteOrderMark", "\xEF\xBB\xBF\xFE", 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A text with `count` distinct characters outside the code page.
std::string distinctOutside(std::size_t count) {
  std::string text;
  char encoded[utf8::kMaxSequence];
  for (std::size_t k = 0; k < count; ++k) {
    text.append(encoded, utf8::encode(static_cast<char32_t>(0x0400 + k), encoded));
  }
  return text;
}

TEST(StandInLimit, HoldsEveryDistinctCharacterUpToTheLimit) {
  const std::string text = distinctOutside(StandIns::kLimit) + "\n";
  EXPECT_EQ(copiedLines(text, 7), text);
  // Each line has its own stand-ins: the limit is per line.
  EXPECT_EQ(copiedLines(text + text, 7), text + text);
}

TEST(StandInLimit, OneMoreIsADataErrorAtThatCharacter) {
  const std::string text = "ok\n" + distinctOutside(StandIns::kLimit + 1) + "\n";
  const TextDataError error = errorOf(text, 7);
  EXPECT_EQ(error.kind, TextDataError::Kind::tooManyInLine);
  EXPECT_EQ(error.line, 2);
  EXPECT_EQ(error.byteOffset, 3 + 2 * StandIns::kLimit);
}

TEST(StandInLimit, BytesTheLineHoldsAreNotFree) {
  // A box-drawing character held as itself leaves one stand-in fewer.
  const std::string text = "\xE2\x96\x91" + distinctOutside(StandIns::kLimit) + "\n";
  EXPECT_EQ(errorOf(text, 7).kind, TextDataError::Kind::tooManyInLine);
}

TEST(StandInLimit, ARecordSharesOneMapOverItsLines) {
  // Half the characters on each of two lines fill the record's map; a
  // character already given a stand-in on the first line takes no new one.
  const std::string all = distinctOutside(StandIns::kLimit);
  const std::string text = all.substr(0, all.size() / 2) + "\n" + all.substr(all.size() / 2) +
                           distinctOutside(1) + "\n\xE4\xB8\x80\n";
  MemoryReader file(text, 5, Utf8Reading{"in.ibd"});
  LineString line;
  file.reader().beginRecord();
  file.reader().readLine(line);
  file.reader().readLine(line);
  try {
    file.reader().readLine(line);
    ADD_FAILURE() << "the record's 89th character found a stand-in";
  } catch (const TextDataError& error) {
    EXPECT_EQ(error.kind, TextDataError::Kind::tooManyInRecord);
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.byteOffset, text.size() - 4);
  }
}

// Each line read the plain way (read() and skipLineEnd()) or taken whole
// where it can be (readLine()), with what the writer makes of it through the
// reader's stand-ins, up to the end test; a data error ends the text with
// its kind, line and byte. With `perRecord`, a record begins at every third
// line, so held bytes and stand-ins must carry over between lines.
std::string readingOf(const std::string& data, std::size_t bufferSize, bool plain, bool perRecord) {
  MemoryReader file(data, bufferSize, Utf8Reading{"in.txt", false});
  MemoryWriter out;
  out.writer().useUtf8(file.reader().standIns());
  LineString line;
  try {
    for (int number = 0; !file.reader().atEnd(); ++number) {
      if (perRecord && number % 3 == 0) file.reader().beginRecord();
      if (plain) {
        reference::readLinePiecewise(file.reader(), line);
      } else {
        file.reader().readLine(line);
      }
      out.writer().write(line.view());
      out.writer().write("|");
      out.writer().writeRaw(line.view());
      out.writer().lineEnd();
    }
  } catch (const TextDataError& error) {
    return out.text() + "error " + std::to_string(static_cast<int>(error.kind)) + " line " +
           std::to_string(error.line) + " byte " + std::to_string(error.byteOffset);
  }
  return out.text();
}

// Read buffers from one byte, past the longest line taken whole, to the default.
constexpr std::size_t kWholeLineBuffers[] = {1, 2, 3, 7, 64, 255, 256, 257, 258, 1000, 65536};

// The lines taken whole must be those of the plain reading: random texts,
// each line of ASCII and the code page's two-byte characters (held bytes of
// the stand-in pool among them) alone, as most are, or mixed with
// characters the code page lacks, control bytes, lines that take most of the
// stand-ins and now and then a bad byte, a byte order mark or a Ctrl-Z;
// lines about the 255 limit and every line end, through buffers that cut
// characters and line ends at every place.
TEST(Utf8Reading, WholeLinesReadAsThePlainReading) {
  std::mt19937 random(850);
  const std::vector<std::string> codePage = {
      "a", "Bc d", std::string(20, 'e'), std::string(254, 'f'), std::string(255, 'g'),
      std::string(256, 'h'),
      "\xC3\xA4", "\xC2\xB7", "\xC2\xAB", "\xC2\xBB", "\xC3\x9F",  // ä · « » ß
      "\xC2\xA3", "\xC3\x97", "\xC2\xA0"};                     // £ × NBSP: bytes of the pool
  const std::vector<std::string> others = {
      "\xC2\x85",  // a C1 control, which the code page lacks
      "\xC4\x8C", "\xE2\x96\x91", "\xE6\x9D\xB1", "\xF0\x9F\x93\x9A",  // Č ░ 東 and four bytes
      "\x01", "\t", "\xE2\x80\x93",
      // More stand-ins than the pool holds before its first held byte.
      distinctOutside(40),
      "\xFF", "\xC3", "\x1A", "\xEF\xBB\xBF"};  // rare: bad, cut, end, mark
  constexpr std::size_t kRare = 4;
  const std::string lineEnds[] = {"\n", "\r\n", "\r"};
  const auto pick = [&random](const std::vector<std::string>& pieces) -> const std::string& {
    return pieces[random() % pieces.size()];
  };
  for (int text = 0; text < 400; ++text) {
    std::string data;
    const int lines = static_cast<int>(random() % 12);
    for (int line = 0; line < lines; ++line) {
      const bool mixed = random() % 2 == 0;
      for (int piece = static_cast<int>(random() % 6); piece > 0; --piece) {
        if (!mixed || random() % 2 == 0) {
          data += pick(codePage);
          continue;
        }
        std::size_t other = random() % others.size();
        if (other >= others.size() - kRare && random() % 8 != 0) other = 0;
        data += others[other];
      }
      if (line + 1 < lines || random() % 2 == 0) data += lineEnds[random() % std::size(lineEnds)];
    }
    for (const bool perRecord : {false, true}) {
      const std::string plain = readingOf(data, 1, true, perRecord);
      for (const std::size_t size : kWholeLineBuffers) {
        EXPECT_EQ(readingOf(data, size, false, perRecord), plain)
            << "text " << text << ", buffer " << size << (perRecord ? ", records" : "");
      }
    }
  }
}

TEST(TextDataMessage, NamesProgramFileLineAndByte) {
  EXPECT_EQ(textDataMessage("quendral", {TextDataError::Kind::notUtf8, "refs.bib", 12, 345}),
            "quendral: refs.bib: line 12, byte 345: not valid UTF-8 (without --utf8, files are "
            "read as code page 850)");
  EXPECT_EQ(textDataMessage("dralquen", {TextDataError::Kind::tooManyInRecord, "r.ibd", 3, 9}),
            "dralquen: r.ibd: line 3, byte 9: more than 88 different characters outside code page "
            "850 in one record");
}

}  // namespace
}  // namespace bib
