// What the line loops note of each line: its kind of record, no record for
// a line holding more than blanks, a cut for a line that filled 255 bytes,
// each by its line number, whatever way the reader took the line.

#include "converter/conversion_tally.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/buffered_input.h"
#include "common/text_reader.h"
#include "converter/convert_line.h"
#include "tests/support/random_text.h"
#include "tests/support/text_files.h"

namespace bib::converter {
namespace {

using Convert = void (*)(TextReader&, RecordFile&, ConversionTally&);

// The lines after the heading read one by one into line strings, the way
// every loop must note them.
void noteLinesCopied(TextReader& bibliography, RecordFile& records, ConversionTally& tally) {
  LineString line;
  do {
    tally.nextLine();
    bibliography.readLine(line);
    PaddedLine padded(line);
    convertPaddedLine(padded, records, tally);
  } while (!bibliography.atEnd());
}

ConversionTally tallyOf(const std::string& file, std::size_t readSize, bool utf8, Convert convert) {
  testing::MemoryReader bibliography(file, readSize,
                                     utf8 ? std::optional(Utf8Reading{"in", true}) : std::nullopt);
  TextReader& reader = bibliography.reader();
  LineString heading;
  reader.readLine(heading);
  testing::MemoryWriter out;
  RecordFile records(out.writer());
  ConversionTally tally;
  convert(reader, records, tally);
  return tally;
}

constexpr std::string_view kBook = "Bartlett, F.C. (1932). Remembering. Cambridge: Cambridge UP.";
constexpr std::string_view kArticle = "Kintsch, W. (1978). A model. Psychological Review, 85, 3-9.";

TEST(ConversionTally, NotesEachLineByItsNumber) {
  const std::string longLine = std::string(kBook) + " <" + std::string(260, 'x') + ">";
  const std::string file =
      "References\r\n\r\n" + std::string(kBook) + "\r\n\r\n   \t \r\nBooks\r\n" + longLine +
      "\r\n" + std::string(kArticle) + "\r\n[36] E. Garmire, " + std::string(kArticle) + "\r\n";
  const ConversionTally tally = tallyOf(file, BufferedInput::kDefaultCapacity, false, convertLines);
  EXPECT_EQ(tally.records[static_cast<std::size_t>(RecordKind::book)], 2);
  EXPECT_EQ(tally.records[static_cast<std::size_t>(RecordKind::article)], 1);
  EXPECT_EQ(tally.recordCount(), 3);
  EXPECT_EQ(tally.withoutRecord.shown(), (std::vector<std::uint64_t>{6, 9}));
  EXPECT_EQ(tally.cut.shown(), std::vector<std::uint64_t>{7});
  EXPECT_EQ(tally.line, 9);
}

// Blank and short lines, lines about the 255 limit, keywords first, lines
// ended by a CR alone, so that every way of taking a line meets each kind.
std::string randomBibliography(unsigned seed, int lines) {
  testing::RandomText random(seed);
  const std::array<std::string, 9> kinds = {
      "",
      "  \t ",
      "Books",
      std::string(kBook),
      std::string(kArticle),
      "[12] " + std::string(kBook),
      std::string(kBook) + " " + std::string(190 + static_cast<std::size_t>(random.below(8)), 'y'),
      std::string(kArticle) + " " + std::string(300, 'z'),
      "Minutes of the reading group, spring term. <private copy>"};
  std::string file = "Heading\r\n";
  for (int n = 0; n < lines; ++n) {
    file += kinds[static_cast<std::size_t>(random.below(kinds.size()))];
    file += random.below(9) == 0 ? "\r" : "\r\n";
  }
  return file;
}

// Each line end an LF, a CR alone too, so that the lines stay the same
// where a CR alone comes before a CR LF.
std::string withLfEnds(const std::string& file) {
  std::string text;
  for (std::size_t k = 0; k < file.size(); ++k) {
    if (file[k] == '\r' && k + 1 < file.size() && file[k + 1] == '\n') continue;
    text += file[k] == '\r' ? '\n' : file[k];
  }
  return text;
}

TEST(ConversionTally, IsTheSameWhereverTheBufferEnds) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    const std::string file = randomBibliography(seed, 700);
    const ConversionTally expected =
        tallyOf(file, BufferedInput::kDefaultCapacity, false, noteLinesCopied);
    ASSERT_GT(expected.withoutRecord.count(), 5u);
    ASSERT_GT(expected.cut.count(), 5u);
    const std::string utf8 = withLfEnds(file);
    ASSERT_EQ(tallyOf(utf8, BufferedInput::kDefaultCapacity, true, noteLinesCopied), expected);
    for (const std::size_t readSize :
         {std::size_t{1}, std::size_t{37}, std::size_t{256}, std::size_t{300}, std::size_t{4093},
          BufferedInput::kDefaultCapacity}) {
      EXPECT_EQ(tallyOf(file, readSize, false, convertLines), expected) << seed << ", " << readSize;
      EXPECT_EQ(tallyOf(utf8, readSize, true, convertLines), expected)
          << seed << ", " << readSize;
    }
  }
}

}  // namespace
}  // namespace bib::converter
