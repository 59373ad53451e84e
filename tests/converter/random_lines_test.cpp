// Random lines built from the texts the analysis looks for, mixed with any
// other bytes: the search for the first positions and the normalisation
// agree with their definitions, the vector pass with that search, and every line that passes the length test yields one
// well-formed record with exactly the fields of its kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/buffered_input.h"
#include "common/byte_stream.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "converter/convert_line.h"
#include "converter/first_positions.h"
#include "converter/line_scans.h"
#include "converter/normalise_line.h"
#include "converter/padded_line.h"
#include "tests/converter/line_analysis.h"
#include "tests/reference/converter/conversion.h"
#include "tests/reference/converter/normalisation.h"

namespace bib::converter {
namespace {

using testing::analyse;
using testing::kindOf;

constexpr int kLines = 20000;

// Each test seeds its own generator, so a failing line comes up again at the same step of the next
// run. A change to the pieces or to the order of the draws changes every later line.
class RandomLines {
 public:
  explicit RandomLines(unsigned seed) : random_(seed) {}

  std::string next() {
    // The blank stands in the table three times and so is drawn three times as often as any other
    // piece. Many pieces are parts of others, such as "(Ed" and "(Ed.)", so near misses turn up
    // beside whole matches.
    static constexpr std::array<std::string_view, 42> kPieces = {
        "19",           "1985",   "(2005)", "(20", "(Ed.)", "(Eds.)", "(Ed",   "(Author)",
        " In ",         " In:",   "In",     "-",   "12-34", ":",      ".",     ",",
        "., ",          "., & ",  ";& ",    " ",   " ",     " ",      "(pp. ", " pp",
        " pp.",         "<",      ">",      "[",   "]",     "\"",     "&",     "E.",
        "Editor",       "van",    "A",      "a",   "\x99",  "\x81",   "?",     ")",
        ", 12, 34-56.", " 3: 4-5"};
    std::string line;
    // No pieces gives the empty line; 120 of them can pass 255 bytes by far, so both ends of the
    // length range are met.
    const int pieces = std::uniform_int_distribution<int>(0, 120)(random_);
    for (int k = 0; k < pieces; ++k) {
      // One draw in six adds a single byte instead of a piece, zero bytes included.
      if (std::uniform_int_distribution<int>(0, 5)(random_) == 0) {
        line.push_back(anyLineByte());
      } else {
        line.append(
            kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random_)]);
      }
    }
    return line;
  }

 private:
  // Any byte a line can hold: the reader never passes CR or Ctrl-Z.
  char anyLineByte() {
    // Drawing again, rather than mapping the two barred values to others, keeps the remaining 254
    // bytes equally likely.
    for (;;) {
      const int byte = std::uniform_int_distribution<int>(0, 255)(random_);
      if (byte != 0x0D && byte != 0x1A) return static_cast<char>(byte);
    }
  }

  std::mt19937 random_;
};

// Positions count from 1, and 0 means not found. A "(20" without two digits after it is passed
// over: in "(20x (2005)" the one at 1 fails on the "x" and the result is 6.
int firstTwentiesYear(const LineString& line) {
  for (int pos = line.find("(20"); pos > 0; pos = line.find("(20", pos + 1)) {
    if (isDigit(line.at(pos + 3)) && isDigit(line.at(pos + 4))) return pos;
  }
  return 0;
}

TEST(RandomLines, TheSearchFindsEachTextFirst) {
  RandomLines lines(1);
  for (int n = 0; n < kLines; ++n) {
    const LineString line(lines.next());
    const FirstPositions first = findFirstPositionsBySearch(line);
    ASSERT_EQ(first.keywordOpen, line.find("[")) << line.str();
    ASSERT_EQ(first.descriptionOpen, line.find("<")) << line.str();
    ASSERT_EQ(first.descriptionClose, line.find(">")) << line.str();
    ASSERT_EQ(first.nineteen, line.find("19")) << line.str();
    ASSERT_EQ(first.twentiesYear, firstTwentiesYear(line)) << line.str();
    // The three marks overlap but keep separate first positions: "(Eds.) (Ed.)" has "(Ed" and
    // "(Eds" at 1 and "(Ed." at 8.
    ASSERT_EQ(first.edMark, line.find("(Ed")) << line.str();
    ASSERT_EQ(first.edsMark, line.find("(Eds")) << line.str();
    ASSERT_EQ(first.edPeriodMark, line.find("(Ed.")) << line.str();
    ASSERT_EQ(first.authorMark, line.find("(Author)")) << line.str();
    ASSERT_EQ(first.inBlank, line.find(" In ")) << line.str();
    ASSERT_EQ(first.inColon, line.find(" In:")) << line.str();
    ASSERT_EQ(first.dash, line.find("-")) << line.str();
    ASSERT_EQ(first.colon, line.find(":")) << line.str();
    ASSERT_EQ(first.parenPp, line.find("(pp")) << line.str();
    ASSERT_EQ(first.blankPp, line.find(" pp")) << line.str();
    ASSERT_EQ(first.blankPpPeriod, line.find(" pp.")) << line.str();
  }
}

// The plain search, held to its definition by the test above, is the measure for both block
// widths. The whole structures are compared, so a failure names the line but not the position that
// differs.
TEST(RandomLines, BothVectorWidthsFindWhatTheSearchFinds) {
  RandomLines lines(4);
  for (int n = 0; n < kLines; ++n) {
    const LineString line(lines.next());
    const PaddedLine padded(line);
    const FirstPositions searched = findFirstPositionsBySearch(line);
    ASSERT_TRUE(findFirstPositions(padded, BlockWidth::narrow) == searched) << line.str();
    ASSERT_TRUE(findFirstPositions(padded, widestBlock()) == searched) << line.str();
  }
}

TEST(RandomLines, AnchoredSearchFindsWhatFindFinds) {
  struct Anchored {
    std::string_view text;
    std::size_t anchor;
  };
  // The anchor is an index into the text: 1 in ".," is the comma, 0 the period. That text is
  // listed with both, since the choice of anchor must not change what is found.
  constexpr Anchored kTexts[] = {{".,", 1}, {".,", 0}, {";& ", 2}, {" In ", 1}, {"-", 0}};
  RandomLines lines(3);
  for (int n = 0; n < kLines; ++n) {
    const LineString line(lines.next());
    for (const Anchored& t : kTexts) {
      // Starts below 1 and one past the end are included, because findByAnchor must treat them
      // just as find does.
      for (const int from : {-3, 0, 1, 2, 17, line.length(), line.length() + 1}) {
        ASSERT_EQ(findByAnchor(line, t.text, t.anchor, from), line.find(t.text, from))
            << line.str() << " / " << t.text << " from " << from;
      }
    }
  }
}

TEST(RandomLines, BackwardScanFindsTheNearestStop) {
  constexpr std::string_view kStopSets[] = {"-", ":.", ".,?", " ", "\x81"};
  RandomLines lines(5);
  for (int n = 0; n < kLines; ++n) {
    const LineString line(lines.next());
    for (const std::string_view stops : kStopSets) {
      for (const int start : {-1, 0, 1, 15, 16, 17, 40, line.length() - 1, line.length(), 300}) {
        int expected = 0;
        // The expected value comes from a plain walk. A start past the end is pulled back to the
        // last byte, the start itself counts as a candidate, and 0 means no stop: from 5 in
        // "12-34" the nearest "-" is at 3. A start of 0 or -1 never enters the loop.
        for (int pos = std::min(start, line.length()); pos >= 1 && expected == 0; --pos) {
          if (stops.find(static_cast<char>(line.at(pos))) != std::string_view::npos) expected = pos;
        }
        ASSERT_EQ(scanBackTo(line, start, stops), expected)
            << line.str() << " / " << stops << " from " << start;
      }
    }
  }
}

TEST(RandomLines, NormalisationIsTheByteWalk) {
  RandomLines lines(2);
  for (int n = 0; n < kLines; ++n) {
    // Long lines too, cut at 255 bytes.
    const std::string text = lines.next() + (n % 5 == 0 ? lines.next() : "");
    PaddedLine line{LineView(text)};
    // The expected text has to be taken before normaliseLine, which rewrites the line in place. It
    // starts from the view, not from `text`, so that both sides work on the line as already cut.
    const std::string expected = reference::normalisedByWalking(std::string(line.view()));
    Landmarks lm;
    normaliseLine(line, lm);
    ASSERT_EQ(line.view(), expected);
    // The flag depends on the text as it came, not on what is left: 255 bytes already set it,
    // though nothing was cut, and 254 do not.
    ASSERT_EQ(lm.tooLong, text.size() >= 255u) << text;
    ASSERT_EQ(lm.lineEnd, line.length());
    // The zero bytes after the line are still there for the vector reads.
    ASSERT_TRUE(std::all_of(line.data() + line.size(), line.data() + line.size() + PaddedLine::kPadding,
                            [](unsigned char byte) { return byte == 0; }))
        << text;
  }
}

// The tags a record of this line must hold, in order.
std::vector<std::string> expectedTags(const testing::Analysis& a) {
  const Landmarks& lm = a.landmarks;
  const std::string kind = kindOf(a);
  std::vector<std::string> tags;
  auto add = [&](const char* tag, bool when = true) {
    if (when) tags.emplace_back(tag);
  };
  // The order of the calls is the order of the fields in the record, as the test compares the two
  // lists element by element.
  if (kind == "book" || kind == "edited book") {
    add("AU:"), add("BT:"), add("BD:", lm.hasDescription), add("PL:"), add("PR:"), add("YR:");
  } else if (kind == "chapter") {
    add("AU:"), add("ST:"), add("SD:", lm.hasDescription), add("BT:"), add("BC:"), add("PL:");
    add("PR:"), add("YR:"), add("PG:", lm.hasPageRange);
  } else if (kind == "article") {
    add("AU:"), add("ST:"), add("SD:", lm.hasDescription), add("JR:"), add("YR:"), add("V#:");
    add("PG:");
  } else if (lm.yearPos > 0) {
    add("AU:"), add("ST:"), add("SD:", lm.hasDescription), add("YR:");
  } else {
    // A line without a year is expected to have a KW: field whether or not it has keywords.
    add("ST:"), add("SD:", lm.hasDescription), add("KW:");
  }
  // The line without a year already has its KW: in the list, so adding it here would ask for two.
  add("KW:", lm.hasKeywords && !(kind == "unclassified" && lm.yearPos == 0));
  add("AN:", lm.tooLong);
  return tags;
}

// The tags of the field lines, or a note on what is malformed.
std::vector<std::string> tagsOf(const std::string& written) {
  const std::string end = "\xAEPG\xAF\r\n";
  // The size is tested first because the subtraction is unsigned and would wrap round on a shorter
  // text. The notes returned here and below match no tag list, so a malformed record fails the
  // comparison and shows its reason.
  if (written.size() < end.size() ||
      written.compare(written.size() - end.size(), end.size(), end) != 0) {
    return {"no record-end line"};
  }
  std::vector<std::string> tags;
  std::size_t start = 0;
  while (start < written.size() - end.size()) {
    // The search cannot fail, as the text is known to end in CR LF. A last field without its own
    // line end would run on into the record end, close with \xAF instead of \xFA and be reported
    // as malformed.
    const std::size_t lineEnd = written.find("\r\n", start);
    const std::string_view fieldLine(written.data() + start, lineEnd - start);
    // Four bytes are the least: a tag of three and the closing \xFA, as in an empty "V#:" field.
    // The size test must stay first, since back() needs a byte to look at.
    if (fieldLine.size() < 4 || fieldLine.back() != '\xFA' || fieldLine[2] != ':') {
      return {"malformed field line"};
    }
    tags.emplace_back(fieldLine.substr(0, 3));
    start = lineEnd + 2;
  }
  return tags;
}

TEST(RandomLines, EachYieldsOneRecordWithTheFieldsOfItsKind) {
  RandomLines lines(3);
  for (int n = 0; n < kLines; ++n) {
    const std::string text = lines.next();
    const auto a = analyse(text);
    const std::string written = testing::recordOf(text);
    // A line that fails the length test must leave no trace, not even a record-end line.
    if (!a.passes) {
      ASSERT_EQ(written, "") << text;
      continue;
    }
    // expectedTags has no branch for "mixed" and would treat it like an unclassified line, so it
    // is ruled out first.
    ASSERT_NE(kindOf(a), "mixed") << text;
    ASSERT_EQ(tagsOf(written), expectedTags(a)) << text;
  }
}

// A bibliography of random lines with an empty line after each, some longer
// than a line string holds, some ended by a CR alone, and a Ctrl-Z at the end.
std::string randomFile(RandomLines& lines, int count) {
  std::string file;
  for (int n = 0; n < count; ++n) {
    file += lines.next();
    // Every seventh line is three joined together.
    if (n % 7 == 0) file += lines.next() + lines.next();
    file += n % 31 == 0 ? "\r" : "\r\n";
    file += "\r\n";
  }
  return file + "\x1A";
}

// Both ways of reading go through this one setup and differ only in `convert`, so a difference in
// the records comes from there or from the read size. The writer is flushed before the sink's text
// is taken.
std::string recordsOf(const std::string& file, std::size_t readSize,
                      void (*convert)(TextReader&, RecordFile&)) {
  MemorySource source{file};
  BufferedInput input(source, readSize);
  TextReader reader(input);
  StringSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  convert(reader, records);
  out.flush();
  return sink.text();
}

// The lines taken whole from the reader's buffer straight into the padded
// copy give the records of the lines read into line strings, whatever the
// buffer's size.
TEST(RandomLines, LinesReadInPlaceGiveTheRecordsOfCopiedLines) {
  RandomLines lines(8);
  const std::string file = randomFile(lines, 2000);
  // The file must be larger than the default buffer, or that size would never need a refill in the
  // middle of the text.
  ASSERT_GT(file.size(), BufferedInput::kDefaultCapacity);
  const std::string copied =
      recordsOf(file, BufferedInput::kDefaultCapacity, reference::convertLinesCopied);
  // The small sizes make lines straddle refills at many different places; 256 and 300 lie just
  // above the 255 bytes a line keeps.
  for (const std::size_t readSize :
       {std::size_t{1}, std::size_t{37}, std::size_t{256}, std::size_t{300}, std::size_t{4093},
        BufferedInput::kDefaultCapacity}) {
    ASSERT_EQ(recordsOf(file, readSize, convertLines), copied) << readSize;
  }
}

}  // namespace
}  // namespace bib::converter
