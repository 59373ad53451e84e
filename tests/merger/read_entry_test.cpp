/*
 * Checks readEntry against a table of small files with known entries, and against
 * reference::readEntryByParts on random files. In both, bytes pass from a MemorySource through a
 * BufferedInput of a chosen size and a TextReader into an EntryFile, whose current entry each
 * successful read replaces. The table runs every case at four buffer sizes, so a result that
 * depends on where a buffer ends fails. The random test keeps two such chains over the same data
 * and moves them in step, comparing their state after each read.
 */
#include "merger/read_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_stream.h"
#include "tests/reference/merger/entry_by_parts.h"

namespace bib::merger {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // text, continuation

// Copies each entry into strings at once, since file.entry() is another entry after the next read.
Entries entriesOf(const std::string& data, int limit, std::size_t bufferSize) {
  MemorySource source(data);
  BufferedInput input(source, bufferSize);
  TextReader reader(input);
  EntryFile file(reader);
  Entries entries;
  while (readEntry(file, limit)) {
    entries.emplace_back(file.entry().text.str(), file.entry().continuation.str());
  }
  EXPECT_FALSE(readEntry(file, limit)) << "a file read to its end stays there";
  return entries;
}

// The count must not be negative: the cast would turn it into a huge length.
std::string bytes(int count, char c = 'x') { return std::string(static_cast<std::size_t>(count), c); }

// limit is the greatest length that still makes a line a separator: under 10, ten bytes give no
// entry and eleven do, even if all are spaces. A longer line puts its first 255 bytes in the text
// and up to 255 more in the continuation, so of 600 bytes the last 90 appear in neither.
struct ReadCase {
  const char* name;
  std::string data;
  int limit;
  Entries entries;
  // GoogleTest finds this through the argument's type and prints the case's name in a failure
  // instead of the raw bytes of the struct.
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadEntry : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadEntry, GivesTheEntriesPastTheSeparators) {
  // A buffer of 1 cannot hold a CR LF pair at once, while 65536 holds any file of the table whole.
  for (std::size_t size : {1u, 7u, 256u, 65536u}) {
    EXPECT_EQ(entriesOf(GetParam().data, GetParam().limit, size), GetParam().entries)
        << "buffer " << size;
  }
}

// A last line needs no line end to count, and 0x1A ends the file even inside a line: what stands
// before it is still an entry. The literal with 0x1A before Brown is split because the B would
// otherwise be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Limits, ReadEntry,
    ::testing::Values(
        ReadCase{"TenBytesSeparateUnderTen", bytes(10) + "\r\n" + bytes(11) + "\r\n", 10,
                 {{bytes(11), ""}}},
        ReadCase{"FifteenBytesSeparateUnderFifteen", bytes(15) + "\r\n" + bytes(16) + "\r\n", 15,
                 {{bytes(16), ""}}},
        ReadCase{"TwelveBytesAreAnEntryUnderTen", bytes(12) + "\r\n", 10, {{bytes(12), ""}}},
        ReadCase{"TwelveBytesSeparateUnderFifteen", bytes(12) + "\r\n", 15, {}},
        ReadCase{"ElevenSpacesAreAnEntry", bytes(11, ' ') + "\r\n", 10, {{bytes(11, ' '), ""}}},
        ReadCase{"EmptyFile", "", 10, {}},
        ReadCase{"OnlyEmptyLines", "\r\n\r\n\r\n", 10, {}},
        ReadCase{"Line255", bytes(255) + "\r\nnext entry here\r\n", 10,
                 {{bytes(255), ""}, {"next entry here", ""}}},
        ReadCase{"Line300", bytes(255) + bytes(45, 'y') + "\r\n", 10, {{bytes(255), bytes(45, 'y')}}},
        ReadCase{"Line510", bytes(255) + bytes(255, 'y') + "\r\n", 10,
                 {{bytes(255), bytes(255, 'y')}}},
        ReadCase{"Line600NextReadStartsAtTheFollowingLine",
                 bytes(255) + bytes(255, 'y') + bytes(90, 'z') + "\r\nthe following line\r\n", 10,
                 {{bytes(255), bytes(255, 'y')}, {"the following line", ""}}},
        ReadCase{"LastLineWithoutLineEnd", "\r\n" + bytes(40), 10, {{bytes(40), ""}}},
        ReadCase{"SeparatorsBetweenEntries",
                 "\r\n----------\r\nAdams, A. (1990).\r\n\r\n\r\nBrown, B. (1991).", 10,
                 {{"Adams, A. (1990).", ""}, {"Brown, B. (1991).", ""}}},
        ReadCase{"CtrlZEndsTheFile", "Adams, A. (1990).\r\n\x1A" "Brown, B. (1991).\r\n", 10,
                 {{"Adams, A. (1990).", ""}}},
        ReadCase{"CtrlZInsideAnEntry", "Adams, A. (1990).\x1A more\r\nBrown, B. (1991).", 10,
                 {{"Adams, A. (1990).", ""}}},
        ReadCase{"BareLfIsPartOfTheLine", "Adams,\nA. (1990).\r\n", 10, {{"Adams,\nA. (1990).", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines of every length about the buffer's and the line string's sizes, and
// odd line ends, so that lines lie whole in the buffer, across its end and
// past 255 bytes in every mix.
std::string randomFile(std::mt19937& random) {
  // Gives 0 to n - 1, so n must be at least 1. The generator is captured by reference, so each
  // call advances the caller's sequence.
  const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::string data;
  const int lines = below(40);
  for (int k = 0; k < lines; ++k) {
    // The fourth and fifth choices give 250 to 261 and 505 to 516 bytes, on both sides of the 255
    // and 510 where the text and the continuation are full.
    const int lengths[] = {0, below(16), below(300), 250 + below(12), 505 + below(12), below(1200)};
    const int length = lengths[below(6)];
    // One byte in six is drawn from 'A' to 'z', which yields the B, C and D that utf8FileOf
    // replaces.
    for (int n = 0; n < length; ++n) data += static_cast<char>(below(6) == 0 ? 'A' + below(58) : 'a');
    const char* ends[] = {"\r\n", "\r\n", "\r\n", "\r", "\n", "\r\r\n", "\x1A"};
    data += ends[below(7)];
  }
  return data;
}

// Some of a random file's letters as two- and three-byte characters, one
// of them outside the code page: a UTF-8 file whose lines the reader takes
// whole, decodes the plain way or, past 255 characters, cuts.
std::string utf8FileOf(const std::string& data) {
  std::string text;
  for (const char c : data) {
    if (c == 'B') {
      text += "\xC3\xA9";
    } else if (c == 'C') {
      text += "\xE2\x82\xAC";
    } else if (c == 'D') {
      text += "\xC2\xB7";
    } else {
      // What randomFile writes is all below 0x80, so the bytes left as they are keep the result
      // valid UTF-8.
      text += c;
    }
  }
  return text;
}

// The lines taken whole give the entries of the piecewise reads, and so
// does the entry before, which the order test reads after the next read, in
// a DOS and in a UTF-8 file, through buffers of every size.
TEST(ReadEntry, WholeLinesGiveThePiecewiseReadingsEntries) {
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    const bool utf8 = round % 4 != 0;
    const std::string data = utf8 ? utf8FileOf(randomFile(random)) : randomFile(random);
    // Rounds 0 to 299 use buffers of 1 to 300 bytes, which moves the buffer's end through the
    // lines; the last hundred use a large one.
    const std::size_t size = round < 300 ? static_cast<std::size_t>(round + 1) : 65536;
    const int limit = round % 2 == 0 ? 10 : 15;
    MemorySource wholeSource(data);
    MemorySource copyingSource(data);
    BufferedInput wholeInput(wholeSource, size);
    BufferedInput copyingInput(copyingSource, size);
    TextReader wholeReader(wholeInput);
    TextReader copyingReader(copyingInput);
    if (utf8) {
      wholeReader.useUtf8({"main.bib"});
      copyingReader.useUtf8({"main.bib"});
    }
    EntryFile whole(wholeReader);
    EntryFile copying(copyingReader);
    for (int entry = 0;; ++entry) {
      const bool read = readEntry(whole, limit);
      ASSERT_EQ(read, reference::readEntryByParts(copying, limit))
          << "round " << round << " entry " << entry;
      ASSERT_EQ(whole.lineNumber, copying.lineNumber) << "round " << round;
      // Compared before the loop can end, so the previous entry is also checked after the read
      // that meets the end of the file.
      ASSERT_EQ(whole.previous().text.view(), copying.previous().text.view())
          << "round " << round << " entry " << entry;
      if (!read) break;
      ASSERT_EQ(whole.entry().text.view(), copying.entry().text.view()) << "round " << round;
      ASSERT_EQ(whole.entry().continuation, copying.entry().continuation) << "round " << round;
      if (utf8) {
        // Equal bytes are not enough in UTF-8, where a byte can stand for a character outside the
        // code page: both readers must give each byte the same meaning. standIns() is used only
        // here, after useUtf8 was called.
        for (int byte = 0; byte < 256; ++byte) {
          const auto b = static_cast<unsigned char>(byte);
          ASSERT_EQ(wholeReader.standIns()->characterOf(b),
                    copyingReader.standIns()->characterOf(b))
              << "round " << round << " entry " << entry;
        }
      }
    }
  }
}

}  // namespace
}  // namespace bib::merger
