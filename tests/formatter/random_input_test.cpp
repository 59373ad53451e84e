// Random bytes through the whole record path: nothing may crash, hang or read
// outside a line (the sanitizer build checks the last), and the output keeps
// its shape of one entry line and one empty line per record.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "formatter/author_list.h"
#include "formatter/choose_layouts.h"
#include "formatter/editor_list.h"
#include "formatter/editor_suffix.h"
#include "formatter/entry_text.h"
#include "formatter/find_field_line.h"
#include "formatter/layouts.h"
#include "formatter/publisher_brackets.h"
#include "formatter/tag_flags.h"
#include "formatter/write_entry.h"
#include "tests/formatter/ibid_text.h"
#include "tests/support/text_files.h"

namespace bib::formatter {
namespace {

using testing::bibliographyOf;

// Bytes that steer the steps, with the odd arbitrary byte among them.
class RandomIbid {
 public:
  explicit RandomIbid(unsigned seed) : random_(seed) {}

  std::string line() {
    static constexpr std::string_view kTags[] = {"AU:", "BC:", "BT:", "AT:", "ST:", "PL:",
                                                 "PR:", "YR:", "JR:", "V#:", "I#:", "PG:",
                                                 "BD:", "AD:", "SD:", "SF:", "\xAE" "PG\xAF"};
    std::string text;
    if (chance(8)) text = kTags[pick(std::size(kTags))];
    const int length = oneIn(10) ? pick(300) : pick(40);
    for (int k = 0; k < length; ++k) text += byte();
    return text;
  }

  std::string file() {
    std::string text;
    const int lines = pick(60);
    for (int k = 0; k < lines; ++k) {
      text += line();
      if (chance(9)) text += "\r\n";
    }
    return text;
  }

 private:
  char byte() {
    static constexpr std::string_view kSteering = "AUBCTSDPLRYJIGF#:;,. <>eds\xAE\xFA\r\n";
    if (chance(9)) return kSteering[pick(kSteering.size())];
    if (oneIn(30)) return '\x1A';
    return static_cast<char>(pick(256));
  }
  int pick(std::size_t n) { return static_cast<int>(random_() % n); }
  // True in about `tenths` out of ten draws.
  bool chance(int tenths) { return pick(10) < tenths; }
  bool oneIn(int n) { return pick(static_cast<std::size_t>(n)) == 0; }

  std::mt19937 random_;
};

// The output is nothing but entry lines, each followed by an empty line.
void expectEntriesAndEmptyLines(std::string_view out) {
  ASSERT_GE(out.size(), 4u);
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find("\r\n\r\n", start);
    ASSERT_NE(end, std::string_view::npos);
    ASSERT_EQ(out.substr(start, end - start).find('\r'), std::string_view::npos);
    start = end + 4;
  }
}

TEST(RandomInput, RecordsAlwaysBecomeEntries) {
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    RandomIbid random(seed);
    const std::string ibid = random.file();
    const std::string out = bibliographyOf(ibid, 1 + seed % 97);
    expectEntriesAndEmptyLines(out);
    if (HasFatalFailure()) FAIL() << "seed " << seed;
    // No step writes a field more than a few times over.
    EXPECT_LT(out.size(), 200 * (ibid.size() + 1)) << "seed " << seed;
  }
}

TEST(RandomInput, NameListsOfAnyLine) {
  RandomIbid random(7);
  for (int k = 0; k < 20000; ++k) {
    const std::string head = k % 2 == 0 ? "AU:" : "BC:";
    std::string text = head + random.line();
    // All of it one line, however long: a CR would end it.
    std::erase(text, '\r');
    const RecordBuffer buffer = testing::gathered(text + "\r\n");
    const std::string authors = testing::written(buffer, writeAuthorList);
    const std::string editors = testing::written(buffer, writeEditorList);
    ASSERT_FALSE(authors.empty());
    ASSERT_EQ(authors, testing::written(buffer, writeAuthorListPlain)) << text;
    ASSERT_TRUE(editors.starts_with("In"));
    // The line with editor markers of either kind put in anywhere, right
    // after the tag included, twice over at times.
    static constexpr std::string_view kMarkers[] = {"<ed>", "<ed ", "<eds>", "<eds ", "<e"};
    std::string marked = text;
    for (int m = k % 3; m >= 0; --m) {
      const std::size_t at = std::min(marked.size(), static_cast<std::size_t>(3 + (k * 7 + m) % 9));
      // The same marker each time for even k, different ones for odd.
      const auto marker = static_cast<std::size_t>(k / 3 + m * (k % 2)) % std::size(kMarkers);
      marked.insert(at, kMarkers[marker]);
    }
    const LineString markedLine(marked);
    const auto suffixBy = [&](void (*write)(LineView, TextWriter&)) {
      StringSink sink;
      TextWriter out(sink);
      write(markedLine, out);
      out.flush();
      return sink.text();
    };
    ASSERT_EQ(suffixBy(writeEditorSuffix), suffixBy(writeEditorSuffixPlain)) << marked;
    // The line, whole up to its line end, read where it lies in the record's
    // own text, which the reader's buffer outlives here.
    std::string input = text.substr(0, LineView::kCapacity);
    std::erase(input, '\x1A');
    input += "\r\n" + std::string(testing::kRecordEnd);
    MemorySource source(input);
    BufferedInput reading(source);
    TextReader reader(reading);
    RecordBuffer inText;
    gatherRecord(reader, inText);
    ASSERT_TRUE(inText.linesInText) << text;
    ASSERT_EQ(testing::written(inText, writeAuthorList),
              testing::written(inText, writeAuthorListPlain))
        << text;
  }
}

// The longest name lines of the patterns that write the most for each byte:
// the author list and a chapter's layout with its editor list stay within the
// room an entry makes for each step, which it writes without a test a piece.
TEST(RandomInput, NameListsStayWithinTheirRoom) {
  constexpr std::string_view kPatterns[] = {";",  ". A", "A.B.", ".-A", "A.-B.", "<ed> ", "a, A.;",
                                            " A", "a, A B C;", ".A", ",;", "<", " .A.-B;"};
  for (const std::string_view pattern : kPatterns) {
    for (const std::string_view head : {"AU:", "AU:a, ", "BC:", "BC:a, "}) {
      std::string text(head);
      while (text.size() + pattern.size() < LineView::kCapacity) text += pattern;
      const RecordBuffer buffer =
          testing::gathered(text + "\r\nST:t\r\nBT:b\r\n" + std::string(testing::kRecordEnd));
      EXPECT_LE(testing::written(buffer, writeAuthorList).size(), kAuthorListRoom) << text;
      EXPECT_LE(testing::written(buffer, writeChapterLayout).size(), kLayoutRoom) << text;
    }
  }
}

// Lines of several tags, tag texts inside other text, colons at either end:
// the quick tag noting sets what the plain one sets, on top of any flags.
TEST(RandomInput, BothTagNotingsAgree) {
  RandomIbid random(11);
  for (int k = 0; k < 20000; ++k) {
    std::string text = random.line();
    if (k % 3 == 0) text += random.line();
    const LineString line(text);
    TagFlags plain;
    TagFlags quick;
    if (k % 4 == 0) plain.hasPG = quick.hasPG = true;
    noteTags(line, plain);
    noteTagsFast(line, quick);
    ASSERT_EQ(quick, plain) << text;
  }
}

// Brackets anywhere, doubled, at either end or none: the walk writes what
// the search-cut writing writes.
TEST(RandomInput, BothBracketWritingsAgree) {
  RandomIbid random(13);
  for (int k = 0; k < 20000; ++k) {
    const std::string text = random.line();
    const auto writtenBy = [&](void (*write)(std::string_view, TextWriter&)) {
      StringSink sink;
      TextWriter out(sink, 1 + static_cast<std::size_t>(k % 7));
      write(text, out);
      out.flush();
      return sink.text();
    };
    ASSERT_EQ(writtenBy(writeBracketsAsParentheses), writtenBy(writeBracketsAsParenthesesPlain))
        << text;
  }
}

// Every record of random files, asked for the layouts' fields and for
// letters outside the index: the index finds the line the walk finds, and
// the year pieces from it are those of the walk.
TEST(RandomInput, TheFieldIndexFindsWhatTheWalkFinds) {
  constexpr std::string_view kFirstLetters[] = {"A", "B", "BA", "S", "P", "Y",
                                                "J", "V", "I", "K", "\xAE"};
  constexpr std::string_view kSeconds = "UTDLR#GCFWP:";
  for (unsigned seed = 1; seed <= 300; ++seed) {
    RandomIbid random(seed);
    const std::string ibid = random.file();
    MemorySource source(ibid);
    BufferedInput input(source);
    TextReader reader(input);
    RecordBuffer record;
    do {
      gatherRecord(reader, record);
      for (const std::string_view letters : kFirstLetters) {
        for (const char second : kSeconds) {
          const auto byte = static_cast<unsigned char>(second);
          ASSERT_EQ(findFieldLineFast(record, letters, byte), findFieldLine(record, letters, byte))
              << "seed " << seed << ", " << letters << second;
        }
      }
      ASSERT_EQ(testing::written(record, writeYearPiece),
                testing::written(record, writeYearPiecePlain))
          << "seed " << seed;
    } while (!reader.atEnd());
  }
}

// Everything a record's entry is made from, with the entry itself.
std::string describedRecord(const RecordBuffer& record) {
  std::string text = std::to_string(record.lineCount) + ":";
  for (int number = 1; number <= record.lineCount; ++number) {
    text += record.line(number).str() + "|";
  }
  for (const LineSet lines : record.tagLines) text += std::to_string(lines) + ",";
  return text + testing::written(record, writeEntry);
}

// Every record of both readers, gathered in place from one and into copies
// from the other: the same lines, tags, flags and entry.
void expectGatheredAsCopied(TextReader& viewReader, TextReader& copyReader,
                            const std::string& context) {
  RecordBuffer viewed;
  RecordBuffer copied;
  do {
    gatherRecord(viewReader, viewed);
    gatherRecordCopying(copyReader, copied);
    chooseLayouts(viewed);
    chooseLayouts(copied);
    ASSERT_EQ(describedRecord(viewed), describedRecord(copied)) << context;
    ASSERT_EQ(viewed.flags, copied.flags) << context;
  } while (!viewReader.atEnd());
  ASSERT_TRUE(copyReader.atEnd()) << context;
}

// Random files through read buffers of every size up to past a whole line,
// so a buffer's end falls on every byte of a record: the lines left in the
// buffer are the lines read into copies, and a copy of a record keeps its
// lines once the reader has gone on.
TEST(RandomInput, GatheringInPlaceReadsWhatCopyingReads) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RandomIbid random(seed);
    const std::string ibid = random.file();
    for (std::size_t capacity = 1; capacity <= 300; capacity += capacity < 80 ? 1 : 37) {
      MemorySource viewSource(ibid);
      MemorySource copySource(ibid);
      BufferedInput viewInput(viewSource, capacity);
      BufferedInput copyInput(copySource);
      TextReader viewReader(viewInput);
      TextReader copyReader(copyInput);
      RecordBuffer viewed;
      RecordBuffer copied;
      RecordBuffer kept;
      std::string keptText = describedRecord(kept);
      do {
        gatherRecord(viewReader, viewed);
        gatherRecordCopying(copyReader, copied);
        chooseLayouts(viewed);
        chooseLayouts(copied);
        ASSERT_EQ(describedRecord(viewed), describedRecord(copied))
            << "seed " << seed << ", buffer of " << capacity;
        ASSERT_EQ(viewed.flags, copied.flags) << "seed " << seed << ", buffer of " << capacity;
        ASSERT_EQ(describedRecord(kept), keptText) << "seed " << seed << ", buffer of " << capacity;
        kept = viewed;
        keptText = describedRecord(copied);
      } while (!viewReader.atEnd());
      ASSERT_TRUE(copyReader.atEnd()) << "seed " << seed << ", buffer of " << capacity;
    }
  }
}

// The same in UTF-8, every "Q" a character the code page lacks: the lines
// decoded straight into the record's text are the lines read into copies,
// and so are the tags noted from them, through read buffers of every size.
TEST(RandomInput, Utf8LinesDecodedIntoTheRecordsTextAreThoseReadIntoCopies) {
  for (unsigned seed = 1; seed <= 120; ++seed) {
    RandomIbid random(seed);
    std::string ibid;
    for (const char c : bib::testing::linuxTextOf(random.file())) {
      if (c == 'Q') {
        ibid += "\xC4\x8C";
      } else {
        ibid += c;
      }
    }
    for (std::size_t capacity = 1; capacity <= 300; capacity += capacity < 40 ? 1 : 37) {
      MemorySource viewSource(ibid);
      MemorySource copySource(ibid);
      BufferedInput viewInput(viewSource, capacity);
      BufferedInput copyInput(copySource);
      TextReader viewReader(viewInput);
      TextReader copyReader(copyInput);
      viewReader.useUtf8({"in.ibd"});
      copyReader.useUtf8({"in.ibd"});
      expectGatheredAsCopied(viewReader, copyReader,
                             "seed " + std::to_string(seed) + ", buffer of " + std::to_string(capacity));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// Records whose only colons are those of their tags, as nearly every record
// of a converted file: gathered in place, their tags are noted from the
// first bytes of each line without a search of the rest, and must come out as
// those noted line by line in copies.
TEST(RandomInput, RecordsWithColonsOnlyInTheirTagsAreNotedAsInCopies) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    RandomIbid random(seed);
    std::string ibid;
    for (int record = 0; record < 40; ++record) {
      for (int k = static_cast<int>(seed + record) % 23; k > 0; --k) {
        std::string text = random.line();
        const bool tagged = text.size() > 2 && text[2] == ':';
        std::replace(text.begin() + (tagged ? 3 : 0), text.end(), ':', '#');
        // No line ends early, nor the record, nor the file.
        std::erase(text, '\r');
        std::erase(text, '\x1A');
        std::replace(text.begin(), text.end(), '\xAE', 'A');
        // The collection's editors, whose marker the line must hold too.
        if (k % 4 == 0) text.insert(text.size() / 2, " <ed");
        ibid += text + "\r\n";
      }
      ibid += testing::kRecordEnd;
    }
    MemorySource viewSource(ibid);
    MemorySource copySource(ibid);
    BufferedInput viewInput(viewSource);
    BufferedInput copyInput(copySource);
    TextReader viewReader(viewInput);
    TextReader copyReader(copyInput);
    expectGatheredAsCopied(viewReader, copyReader, "seed " + std::to_string(seed));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Every record of random files, its lines in its own text, in its copies or
// in the read buffer, put together in an entry's buffer that goes to the
// writer at every size from one byte: the bytes written straight.
TEST(RandomInput, EntriesPutTogetherAreThoseWrittenStraight) {
  for (unsigned seed = 1; seed <= 600; ++seed) {
    RandomIbid random(seed);
    const std::string ibid = random.file();
    MemorySource source(ibid);
    BufferedInput input(source, seed % 3 == 0 ? 1 + seed % 200 : BufferedInput::kDefaultCapacity);
    TextReader reader(input);
    RecordBuffer record;
    do {
      gatherRecord(reader, record);
      chooseLayouts(record);
      StringSink sink;
      TextWriter out(sink);
      EntryText entry(record, out, 1 + seed % 300);
      writeEntry(record, entry);
      entry.flush();
      out.flush();
      ASSERT_EQ(sink.text(), testing::written(record, writeEntry)) << "seed " << seed;
    } while (!reader.atEnd());
  }
}

}  // namespace
}  // namespace bib::formatter
