/*
 * Turns the counts and flags of a finished tally into lines of text for the diagnostics. Both
 * functions only read the tally, so the line loops must have filled it before either is called.
 * The warnings depend on what was noted during the run, while the summary gives one line in either
 * reading.
 */
#include "converter/conversion_report.h"

#include <string>

#include "common/reporting.h"
#include "converter/program_info.h"
#include "modern/write_record.h"

namespace bib::converter {

void warnOfConversion(Diagnostics& diagnostics, std::string_view fileName,
                      const ConversionTally& tally) {
  const std::string file(fileName);
  // After a modern reading this is the one warning that can arise: that path notes neither the
  // heading nor lines without a record or cut.
  if (tally.format != ForeignFormat::none) {
    diagnostics.line("warning: " + file + ": the file is in " +
                     std::string(formatName(tally.format)) + " format; " +
                     std::string(kProgramInfo.name) +
                     " reads a plain bibliography: a heading line, then one author-year "
                     "reference a line");
  }
  if (tally.headingReadsAsReference) {
    diagnostics.line("warning: " + file +
                     ": line 1: taken as the heading and not converted, but it holds an "
                     "author-year date as a reference does");
  }
  // The 20 in this text is kShortestBody less one, so the two must change together.
  warnOfLines(diagnostics, fileName, tally.withoutRecord,
              "no record: a reference needs more than 20 characters before its <description> "
              "and [keywords]",
              "line", "gave no record");
  warnOfLines(diagnostics, fileName, tally.cut,
              "cut to 255 bytes; its record carries the notice that it is too long", "line",
              "cut to 255 bytes");
}

void summariseConversion(Diagnostics& diagnostics, std::string_view fileName,
                         const ConversionTally& tally) {
  if (tally.modern) {
    std::string kinds;
    // Zero counts are skipped: 2, 0 and 3 give two entries with one comma, and no records at all
    // leave out the parentheses.
    for (std::size_t kind = 0; kind < modern::kKindCount; ++kind) {
      const std::uint64_t count = tally.modernRecords[kind];
      if (count == 0) continue;
      kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " +
               std::string(modern::kindWord(static_cast<modern::Kind>(kind)));
    }
    diagnostics.line(std::string(fileName) + ": " + counted(tally.recordCount(), "record") +
                     " by the modern rules" + (kinds.empty() ? "" : " (" + kinds + ")"));
    return;
  }
  std::string kinds;
  // Starts past slot 0; unlike the modern list, a zero count keeps its entry.
  for (std::size_t kind = 1; kind < kRecordKinds; ++kind) {
    const RecordKindName& name = kRecordKindNames[kind];
    kinds += (kinds.empty() ? "" : ", ") + counted(tally.records[kind], name.singular, name.plural);
  }
  diagnostics.line(std::string(fileName) + ": " + counted(tally.recordCount(), "record") + " (" +
                   kinds + "), " + counted(tally.withoutRecord.count(), "line") +
                   " without a record, " + counted(tally.cut.count(), "line") +
                   " cut to 255 bytes");
}

}  // namespace bib::converter
