#pragma once
// What a formatting found, filled in record by record: the entries of each
// layout, the empty ones, the records whose fields no layout took, and the
// doubts about the file as a whole. The run owns one and tells from it at
// the end; the record loop notes each record in it and nothing else.

#include <array>
#include <cstdint>

#include "common/first_few.h"
#include "common/foreign_format.h"
#include "formatter/modern_layouts.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

struct FormattingTally {
  // The line the next record begins on, counted from 1.
  std::uint64_t line = 1;
  std::uint64_t entries = 0;
  // Book, chapter, article, other: a record that takes two layouts counts
  // in both.
  std::array<std::uint64_t, 4> layouts{};
  // Records of the modern reading, laid out by their type.
  std::uint64_t modern = 0;
  std::uint64_t emptyEntries = 0;
  // Records with a line besides empty and record-end lines that gave an
  // empty entry, by their first line.
  FirstFew<std::uint64_t> notLaidOut;
  // The file is plainly not IBID records.
  ForeignFormat format = ForeignFormat::none;
  bool referenceList = false;

  // A record gathered and its entry written, empty or not.
  void noteRecord(const RecordBuffer& record, bool entryEmpty) {
    ++entries;
    if (entryEmpty) noteEmptyEntry(record);
    if (record.special && isModernRecord(record)) {
      ++modern;
    } else {
      const LayoutChoice& chosen = record.layouts;
      layouts[0] += chosen.bookLayout;
      layouts[1] += chosen.chapterLayout;
      layouts[2] += chosen.articleLayout;
      layouts[3] += chosen.otherLayout;
    }
    line += static_cast<std::uint64_t>(record.linesTaken);
  }

 private:
  void noteEmptyEntry(const RecordBuffer& record);
};

}  // namespace bib::formatter
