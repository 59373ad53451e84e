// Any bytes as an IBID record file through the formatter's steps, record by
// record: gatherRecord, chooseLayouts, writeEntry. Besides the sanitizers'
// watch, each record must keep the promises the entry writer relies on, its
// flags and field lines must be those of the walks the rules describe, the
// records gathered must be those read line by line, and the bibliography
// must not depend on where the buffers cut the input.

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
#include "formatter/write_entry.h"
#include "fuzz/fuzz_support.h"
#include "tests/reference/formatter/editor_marks_by_searches.h"
#include "tests/reference/formatter/record_by_lines.h"
#include "tests/reference/formatter/tags_by_walk.h"

namespace bib::fuzz {
namespace {

using formatter::EntryText;
using formatter::RecordBuffer;

// What `write` writes to an entry, as text.
template <typename Write>
std::string entryWritten(Write write) {
  return written([&](TextWriter& out) {
    EntryText entry(out);
    write(entry);
    entry.flush();
  });
}

void checkRecord(const RecordBuffer& record) {
  require(record.lineCount >= 1 && record.lineCount <= formatter::kRecordLines,
          "a record holds 1 to 20 lines");
  for (int number = 1; number < record.lineCount; ++number) {
    require(!record.line(number).is(1, formatter::kRecordEndMark),
            "a record-end line stands only last");
  }
  require(record.flags == formatter::reference::flagsByWalk(record),
          "the tag flags are those of the walk over the kept lines");
  const auto& c = record.layouts;
  require(!(c.bookLayout && c.chapterLayout), "book and chapter layouts exclude each other");
  require(c.otherLayout == !(c.bookLayout || c.chapterLayout || c.articleLayout),
          "the other layout is taken exactly when no other one is");
}

// The author list read from its padded copy, its surnames by blocks, is the
// one read through the line's bounds-tested view, byte by byte; each line's
// editor markers found in one walk are those of the rule's searches.
void checkAuthorList(const RecordBuffer& record) {
  for (int number = 1; number <= record.lineCount; ++number) {
    require(formatter::editorMarksOf(record.line(number)) ==
                formatter::reference::editorMarksBySearches(record.line(number)),
            "the walk finds the editor markers the searches find");
  }
  const LineView line = formatter::fieldLine(record, "A", 'U');
  const std::string byView = entryWritten([&](EntryText& out) {
    formatter::writeAuthorNames(line, out, false);
    if (record.flags.hasBCEd) formatter::writeEditorSuffix(line, out);
    out.put(' ');
  });
  require(entryWritten([&](EntryText& out) { formatter::writeAuthorList(record, out); }) == byView,
          "both readings of the author list agree");
}

// The noted field lines give each line that the layouts ask for where the
// walk over the lines finds it, and the same year pieces.
void checkFieldLines(const RecordBuffer& record) {
  constexpr std::string_view kFirstLetters[] = {"A", "B", "BA", "S", "P", "Y", "J", "V", "I", "T"};
  constexpr std::string_view kSeconds = "UTDLR#GCFYW";
  for (const std::string_view letters : kFirstLetters) {
    for (const char second : kSeconds) {
      const auto byte = static_cast<unsigned char>(second);
      require(formatter::findFieldLine(record, letters, byte) ==
                  formatter::reference::findFieldLineByWalk(record, letters, byte),
              "the noted field lines are those the walk finds");
    }
  }
  require(entryWritten([&](EntryText& out) { formatter::writeYearPiece(record, out); }) ==
              formatter::reference::yearPieceByWalk(record),
          "the year pieces from the noted lines are those of the walk");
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
        entryWritten([&](EntryText& out) { formatter::writeEntry(record, out); });
    checkAuthorList(record);
    checkFieldLines(record);
    checkEntry(record, entry);
    bibliography += entry;
    bibliography += "\r\n\r\n";
  } while (!reader.atEnd());
  return bibliography;
}

// The records gathered through a small read buffer, whose end cuts them
// anywhere, are those read line by line through the default one.
void checkGathering(std::string_view input, std::size_t readSize) {
  MemorySource gatherSource{std::string(input)};
  MemorySource lineSource{std::string(input)};
  BufferedInput gatherInput(gatherSource, readSize);
  BufferedInput lineInput(lineSource);
  TextReader gatherReader(gatherInput);
  TextReader lineReader(lineInput);
  RecordBuffer gathered;
  RecordBuffer byLines;
  do {
    formatter::gatherRecord(gatherReader, gathered);
    formatter::reference::gatherRecordLineByLine(lineReader, byLines);
    require(gathered.lineCount == byLines.lineCount, "both gatherings keep as many lines");
    for (int number = 1; number <= gathered.lineCount; ++number) {
      require(gathered.line(number) == byLines.line(number), "both gatherings keep the same lines");
    }
    require(gathered.flags == byLines.flags && gathered.tagLines == byLines.tagLines,
            "both gatherings note the same tags");
    require(gathered.linesTaken == byLines.linesTaken, "both gatherings take as many lines");
  } while (!gatherReader.atEnd());
  require(lineReader.atEnd(), "both gatherings end together");
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace bib::fuzz;
  const std::string_view input = asText(data, size);
  const std::string whole = formatEachRecord(input);
  checkGathering(input, oddBufferSize(size, 3));
  const std::string cut = throughBuffers(
      input, oddBufferSize(size, 1), oddBufferSize(size, 2),
      [](bib::TextReader& r, bib::TextWriter& w) { bib::formatter::formatRecords(r, w); });
  require(cut == whole, "the bibliography does not depend on the buffer sizes");
  return 0;
}
