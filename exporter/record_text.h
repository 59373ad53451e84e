#pragma once
// A whole IBID record file held in memory, fed to an exporter record by
// record: lines end at CR LF (a bare LF stays in its line), a record at its
// record-end line, and lines after the last record-end line are one last,
// unfinished record.

#include <string_view>
#include <vector>

#include "exporter/exporter.h"

namespace bib::exporter {

void exportRecordText(std::string_view text, Exporter& exporter);

// The same with the caller's room for the lines of a record.
void exportRecordText(std::string_view text, Exporter& exporter,
                      std::vector<std::string_view>& lines);

}  // namespace bib::exporter
