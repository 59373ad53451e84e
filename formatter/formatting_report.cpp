/*
 * Turns a tally of formatted records into diagnostics: warnings about the kind of file and about
 * empty entries, and a summary line of counts. Both functions only read the tally, so it must
 * cover the whole file before they are called. Neither needs the other to have run.
 */
#include "formatter/formatting_report.h"

#include <string>

#include "common/reporting.h"
#include "formatter/program_info.h"

namespace bib::formatter {
namespace {

std::string whatIsRead() {
  return std::string(kProgramInfo.name) +
         " reads IBID record files: TAG:text field lines, each record closed by its "
         "record-end line";
}

}  // namespace

void warnOfFormatting(Diagnostics& diagnostics, std::string_view fileName,
                      const FormattingTally& tally) {
  const std::string file(fileName);
  // A foreign format wins over the reference list, so at most one of these two warnings appears.
  if (tally.format != ForeignFormat::none) {
    diagnostics.line("warning: " + file + ": the file is in " +
                     std::string(formatName(tally.format)) + " format, not IBID records; " +
                     whatIsRead());
  } else if (tally.referenceList) {
    diagnostics.line("warning: " + file + ": the file is a reference list, not IBID records; " +
                     whatIsRead() + " (quendral makes them of a reference list)");
  }
  warnOfLines(diagnostics, fileName, tally.notLaidOut,
              "empty entry: the record has no author, year, title or place field", "record",
              "gave an empty entry");
}

void summariseFormatting(Diagnostics& diagnostics, std::string_view fileName,
                         const FormattingTally& tally) {
  // A record can take two layouts, such as chapter and article, so these four counts need not add
  // up to the entries.
  const auto& l = tally.layouts;
  diagnostics.line(std::string(fileName) + ": " + counted(tally.entries, "entry", "entries") +
                   " by layout: " + std::to_string(l[0]) + " book, " + std::to_string(l[1]) +
                   " chapter, " + std::to_string(l[2]) + " article, " + std::to_string(l[3]) +
                   " other, " + std::to_string(tally.modern) + " modern; " +
                   std::to_string(tally.emptyEntries) + " empty");
}

}  // namespace bib::formatter
