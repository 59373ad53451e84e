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
#include "formatter/tag_flags.h"
#include "formatter/write_entry.h"
#include "tests/formatter/ibid_text.h"
#include "tests/reference/formatter/record_by_lines.h"
#include "tests/reference/formatter/tags_by_walk.h"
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

// The author list reads a line of a record from a copy without bounds
// tests; the names of the same line read through its bounds-tested view
// must come out the same, with the suffix and the blank of the list.
std::string authorListByView(const RecordBuffer& record) {
  StringSink sink;
  TextWriter out(sink);
  EntryText entry(out);
  const LineView line = record.line(findFieldLine(record, "A", 'U'));
  writeAuthorNames(line, entry, false);
  if (record.flags.hasBCEd) writeEditorSuffix(line, entry);
  entry.put(' ');
  entry.flush();
  out.flush();
  return sink.text();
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
    ASSERT_EQ(authors, authorListByView(buffer)) << text;
    ASSERT_TRUE(editors.starts_with("In"));
  }
}

// Lines of several tags, tag texts inside other text, colons at either end:
// the tags told by table set what the walk over the tag texts sets, on top
// of any flags.
TEST(RandomInput, TagNotingSetsWhatTheWalkSets) {
  RandomIbid random(11);
  for (int k = 0; k < 20000; ++k) {
    std::string text = random.line();
    if (k % 3 == 0) text += random.line();
    const LineString line(text);
    TagFlags walked;
    TagFlags noted;
    if (k % 4 == 0) walked.hasPG = noted.hasPG = true;
    reference::noteTagsByWalk(line, walked);
    noteTags(line, noted);
    ASSERT_EQ(noted, walked) << text;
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
          ASSERT_EQ(findFieldLine(record, letters, byte),
                    reference::findFieldLineByWalk(record, letters, byte))
              << "seed " << seed << ", " << letters << second;
        }
      }
      ASSERT_EQ(testing::written(record, writeYearPiece), reference::yearPieceByWalk(record))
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

// Every record of both readers, gathered from one and read line by line
// from the other: the same lines, tags, flags and entry.
void expectGatheredAsLineByLine(TextReader& gatherReader, TextReader& lineReader,
                                const std::string& context) {
  RecordBuffer gathered;
  RecordBuffer byLines;
  do {
    gatherRecord(gatherReader, gathered);
    reference::gatherRecordLineByLine(lineReader, byLines);
    chooseLayouts(gathered);
    chooseLayouts(byLines);
    ASSERT_EQ(describedRecord(gathered), describedRecord(byLines)) << context;
    ASSERT_EQ(gathered.flags, byLines.flags) << context;
  } while (!gatherReader.atEnd());
  ASSERT_TRUE(lineReader.atEnd()) << context;
}

// Random files through read buffers of every size up to past a whole line,
// so a buffer's end falls on every byte of a record: the lines taken in the
// buffer are the lines read one at a time, and a copy of a record keeps its
// lines once the reader has gone on.
TEST(RandomInput, GatheringReadsWhatTheLineByLineReadingReads) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RandomIbid random(seed);
    const std::string ibid = random.file();
    for (std::size_t capacity = 1; capacity <= 300; capacity += capacity < 80 ? 1 : 37) {
      bib::testing::MemoryReader gatherInput(ibid, capacity);
      bib::testing::MemoryReader lineInput(ibid, BufferedInput::kDefaultCapacity);
      TextReader& gatherReader = gatherInput.reader();
      TextReader& lineReader = lineInput.reader();
      RecordBuffer gathered;
      RecordBuffer byLines;
      RecordBuffer kept;
      std::string keptText = describedRecord(kept);
      do {
        gatherRecord(gatherReader, gathered);
        reference::gatherRecordLineByLine(lineReader, byLines);
        chooseLayouts(gathered);
        chooseLayouts(byLines);
        ASSERT_EQ(describedRecord(gathered), describedRecord(byLines))
            << "seed " << seed << ", buffer of " << capacity;
        ASSERT_EQ(gathered.flags, byLines.flags) << "seed " << seed << ", buffer of " << capacity;
        ASSERT_EQ(describedRecord(kept), keptText) << "seed " << seed << ", buffer of " << capacity;
        kept = gathered;
        keptText = describedRecord(byLines);
      } while (!gatherReader.atEnd());
      ASSERT_TRUE(lineReader.atEnd()) << "seed " << seed << ", buffer of " << capacity;
    }
  }
}

// The same in UTF-8, every "Q" a character the code page lacks: the lines
// decoded straight into the record's text are the lines of the reader's
// plain reading, and so are the tags noted from them, through read buffers
// of every size.
TEST(RandomInput, Utf8LinesDecodedIntoTheRecordsTextAreThoseReadOneByOne) {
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
      bib::testing::MemoryReader gatherInput(ibid, capacity, Utf8Reading{"in.ibd"});
      bib::testing::MemoryReader lineInput(ibid, BufferedInput::kDefaultCapacity,
                                           Utf8Reading{"in.ibd"});
      expectGatheredAsLineByLine(
          gatherInput.reader(), lineInput.reader(),
          "seed " + std::to_string(seed) + ", buffer of " + std::to_string(capacity));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// Records whose only colons are those of their tags, as nearly every record
// of a converted file: their tags are noted from the first bytes of each line
// without a search of the rest, and must come out as the walk over every
// colon of every line notes them.
TEST(RandomInput, RecordsWithColonsOnlyInTheirTagsAreNotedAsByTheWalk) {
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
    bib::testing::MemoryReader input(ibid, BufferedInput::kDefaultCapacity);
    RecordBuffer record;
    do {
      gatherRecord(input.reader(), record);
      ASSERT_EQ(record.flags, reference::flagsByWalk(record)) << "seed " << seed;
    } while (!input.reader().atEnd());
  }
}

// Every record of random files written through writers of every buffer
// size from one byte: the entry goes out whole, in as many parts as the
// writer takes, and reads as through the largest buffer.
TEST(RandomInput, EntriesDoNotDependOnTheWritersBuffer) {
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
      TextWriter out(sink, 1 + seed % 300);
      EntryText entry(out);
      writeEntry(record, entry);
      entry.flush();
      out.flush();
      ASSERT_EQ(sink.text(), testing::written(record, writeEntry)) << "seed " << seed;
    } while (!reader.atEnd());
  }
}

}  // namespace
}  // namespace bib::formatter
