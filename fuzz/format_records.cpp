// Any bytes as an IBID record file through the formatter's steps, record by
// record: gatherRecord, chooseLayouts, writeEntry. Besides the sanitizers'
// watch, each record must keep the promises the entry writer relies on, the
// records left in the read buffer must be those read into copies, and the
// bibliography must not depend on where the buffers cut the input.

#include "formatter/format_records.h"

#include <string>
#include <string_view>

#include "formatter/author_list.h"
#include "formatter/choose_layouts.h"
#include "formatter/editor_suffix.h"
#include "formatter/entry_text.h"
#include "formatter/find_field_line.h"
#include "formatter/gather_record.h"
#include "formatter/layouts.h"
#include "formatter/publisher_brackets.h"
#include "formatter/tag_flags.h"
#include "formatter/write_entry.h"
#include "fuzz/fuzz_support.h"

namespace bib::fuzz {
namespace {

using formatter::RecordBuffer;
using formatter::TagFlags;

// The tag flags worked out again from the kept lines, the plain way.
TagFlags flagsOf(const RecordBuffer& record) {
  TagFlags f;
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    f.hasAU |= line.holds("AU:");
    f.hasBT |= line.holds("BT:") || line.holds("AT:");
    f.hasST |= line.holds("ST:");
    f.hasBD |= line.holds("BD:");
    f.hasSD |= line.holds("SD:");
    f.hasBCEd |= line.holds("BC:") && line.holds("<ed");
    f.hasPL |= line.holds("PL:");
    f.hasPR |= line.holds("PR:");
    f.hasYR |= line.holds("YR:");
    f.hasJR |= line.holds("JR:");
    f.hasIssue |= line.holds("I#:");
    f.hasPG |= line.holds("PG:");
    f.hasSF |= line.holds("SF:");
  }
  return f;
}

void checkRecord(const RecordBuffer& record) {
  require(record.lineCount >= 1 && record.lineCount <= formatter::kRecordLines,
          "a record holds 1 to 20 lines");
  for (int number = 1; number < record.lineCount; ++number) {
    require(!record.line(number).is(1, formatter::kRecordEndMark),
            "a record-end line stands only last");
  }
  require(record.flags == flagsOf(record), "the tag flags are those of the kept lines");
  TagFlags plain;
  for (int number = 1; number <= record.lineCount; ++number) {
    formatter::noteTags(record.line(number), plain);
  }
  require(record.flags == plain, "the quick tag noting sets what the plain one sets");
  const auto& c = record.layouts;
  require(!(c.bookLayout && c.chapterLayout), "book and chapter layouts exclude each other");
  require(c.otherLayout == !(c.bookLayout || c.chapterLayout || c.articleLayout),
          "the other layout is taken exactly when no other one is");
}

// The author list read without bounds tests is the one read with them.
void checkAuthorList(const RecordBuffer& record) {
  require(written([&](TextWriter& out) { formatter::writeAuthorList(record, out); }) ==
              written([&](TextWriter& out) { formatter::writeAuthorListPlain(record, out); }),
          "both readings of the author list agree");
}

// Each line's text, brackets and all, comes out the same from the walk as
// from the search-cut writing, and its editor markers give the same suffix
// from one walk as from four searches.
void checkBrackets(const RecordBuffer& record) {
  for (int number = 1; number <= record.lineCount; ++number) {
    const std::string_view text = record.line(number).view();
    const LineView line = record.line(number);
    require(written([&](TextWriter& out) { formatter::writeEditorSuffix(line, out); }) ==
                written([&](TextWriter& out) { formatter::writeEditorSuffixPlain(line, out); }),
            "both readings of the editor markers agree");
    require(written([&](TextWriter& out) { formatter::writeBracketsAsParentheses(text, out); }) ==
                written([&](TextWriter& out) {
                  formatter::writeBracketsAsParenthesesPlain(text, out);
                }),
            "both writings of brackets agree");
  }
}

// The index finds each line that the layouts ask for where the walk over the
// lines finds it, and gives the same year pieces.
void checkFieldIndex(const RecordBuffer& record) {
  constexpr std::string_view kFirstLetters[] = {"A", "B", "BA", "S", "P", "Y", "J", "V", "I"};
  constexpr std::string_view kSeconds = "UTDLR#GCF";
  for (const std::string_view letters : kFirstLetters) {
    for (const char second : kSeconds) {
      const auto byte = static_cast<unsigned char>(second);
      require(formatter::findFieldLineFast(record, letters, byte) ==
                  formatter::findFieldLine(record, letters, byte),
              "the index finds the line the walk finds");
    }
  }
  require(written([&](TextWriter& out) { formatter::writeYearPiece(record, out); }) ==
              written([&](TextWriter& out) { formatter::writeYearPiecePlain(record, out); }),
          "the year pieces from the index are those of the walk");
}

// Each step of an entry writes no more than the room an entry makes for it,
// its lines being at most 255 bytes: a record with a joined line is
// written straight to the writer.
void checkStepRooms(const RecordBuffer& record) {
  using formatter::kLayoutRoom;
  if (record.joinedLines != 0) return;
  const auto within = [&](void (*write)(const RecordBuffer&, TextWriter&), std::size_t room) {
    return written([&](TextWriter& out) { write(record, out); }).size() <= room;
  };
  require(within(formatter::writeAuthorList, formatter::kAuthorListRoom) &&
              within(formatter::writeYearPiece, formatter::kYearPieceRoom) &&
              within(formatter::writeBookLayout, kLayoutRoom) &&
              within(formatter::writeChapterLayout, kLayoutRoom) &&
              within(formatter::writeArticleLayout, kLayoutRoom) &&
              within(formatter::writeOtherLayout, kLayoutRoom),
          "each step stays within the room made for it");
}

// The entry put together in its buffer, given to the writer in parts of
// at most `limit` bytes, is the one written straight.
void checkEntryText(const RecordBuffer& record, std::string_view entry, std::size_t limit) {
  const std::string assembled = written([&](TextWriter& out) {
    formatter::EntryText text(record, out, limit);
    formatter::writeEntry(record, text);
    text.flush();
  });
  require(assembled == entry, "the entry put together is the one written straight");
}

void checkEntry(const RecordBuffer& record, std::string_view entry) {
  require(entry.find('\r') == std::string_view::npos, "an entry is one line");
  require(entry.find('\x1A') == std::string_view::npos, "an entry never holds Ctrl-Z");
  // Twenty lines of 255 bytes, each written a few times over at most; a
  // joined line, however long, as many times over.
  std::size_t joinedBytes = 0;
  for (int number = 1; number <= record.lineCount; ++number) {
    if (record.isJoined(static_cast<std::size_t>(number - 1))) {
      joinedBytes += static_cast<std::size_t>(record.line(number).length());
    }
  }
  require(entry.size() < 16 * 1024 + 8 * joinedBytes, "an entry stays within its record's bytes");
}

// Each record read through the default read buffer, its checks made and its
// entry written on its own.
std::string formatEachRecord(std::string_view input) {
  MemorySource source{std::string(input)};
  BufferedInput buffered(source);
  TextReader reader(buffered);
  std::string bibliography;
  RecordBuffer record;
  do {
    formatter::gatherRecord(reader, record);
    formatter::chooseLayouts(record);
    checkRecord(record);
    const std::string entry =
        written([&](TextWriter& out) { formatter::writeEntry(record, out); });
    checkAuthorList(record);
    checkBrackets(record);
    checkFieldIndex(record);
    checkEntry(record, entry);
    checkStepRooms(record);
    checkEntryText(record, entry, oddBufferSize(input.size(), 4) * 3);
    bibliography += entry;
    bibliography += "\r\n\r\n";
  } while (!reader.atEnd());
  return bibliography;
}

// The records gathered in place through a small read buffer, whose end cuts
// them anywhere, are those read into copies through the default one.
void checkGatheringInPlace(std::string_view input, std::size_t readSize) {
  MemorySource viewSource{std::string(input)};
  MemorySource copySource{std::string(input)};
  BufferedInput viewInput(viewSource, readSize);
  BufferedInput copyInput(copySource);
  TextReader viewReader(viewInput);
  TextReader copyReader(copyInput);
  RecordBuffer viewed;
  RecordBuffer copied;
  do {
    formatter::gatherRecord(viewReader, viewed);
    formatter::gatherRecordCopying(copyReader, copied);
    require(viewed.lineCount == copied.lineCount, "both gatherings keep as many lines");
    for (int number = 1; number <= viewed.lineCount; ++number) {
      require(viewed.line(number) == copied.line(number), "both gatherings keep the same lines");
    }
    require(viewed.flags == copied.flags && viewed.tagLines == copied.tagLines,
            "both gatherings note the same tags");
  } while (!viewReader.atEnd());
  require(copyReader.atEnd(), "both gatherings end together");
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace bib::fuzz;
  const std::string_view input = asText(data, size);
  const std::string whole = formatEachRecord(input);
  checkGatheringInPlace(input, oddBufferSize(size, 3));
  const std::string cut = throughBuffers(
      input, oddBufferSize(size, 1), oddBufferSize(size, 2),
      [](bib::TextReader& r, bib::TextWriter& w) { bib::formatter::formatRecords(r, w); });
  require(cut == whole, "the bibliography does not depend on the buffer sizes");
  return 0;
}
