#pragma once
// What a conversion found, filled in as it goes: the records of each kind,
// the lines that gave none, the lines cut to 255 bytes, and the doubts about
// the file as a whole. The run owns one and tells from it at the end; the
// line loops note each line in it and nothing else.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/first_few.h"
#include "common/foreign_format.h"
#include "converter/record_kind.h"
#include "modern/reference.h"

namespace bib::converter {

struct ConversionTally {
  // The line being converted, counted from 1, the heading.
  std::uint64_t line = 1;
  // By the kind's value.
  std::array<std::uint64_t, kRecordKinds> records{};
  // Lines holding more than blanks that gave no record.
  FirstFew<std::uint64_t> withoutRecord;
  // Lines that filled 255 bytes, whose records carry the notice.
  FirstFew<std::uint64_t> cut;
  // The heading, which is never converted, holds an author-year date.
  bool headingReadsAsReference = false;
  // The modern reading gives a record for every line that holds more than
  // blanks, of kinds of its own: only they are counted.
  bool modern = false;
  // By the kind's value (modern/reference.h).
  std::array<std::uint64_t, modern::kKindCount> modernRecords{};
  ForeignFormat format = ForeignFormat::none;

  void nextLine() { ++line; }
  // The line gave a record of `kind`; `cut` when it filled 255 bytes.
  void noteRecord(RecordKind kind, bool wasCut) {
    ++records[static_cast<std::size_t>(kind)];
    if (wasCut) [[unlikely]] cut.note(line);
  }
  // The line as read, or as the analysis left it, which keeps it blank or
  // not, gave no record.
  void noteNoRecord(std::string_view bytes) {
    if (!bytes.empty() && bytes.find_first_not_of(" \t") != std::string_view::npos) {
      withoutRecord.note(line);
    }
  }

  void noteModernRecord(modern::Kind kind) { ++modernRecords[static_cast<std::size_t>(kind)]; }

  std::uint64_t recordCount() const {
    std::uint64_t all = 0;
    for (const std::uint64_t count : modernRecords) all += count;
    for (const std::uint64_t count : records) all += count;
    return all;
  }

  friend bool operator==(const ConversionTally&, const ConversionTally&) = default;
};

}  // namespace bib::converter
