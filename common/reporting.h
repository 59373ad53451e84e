#pragma once
// What a run tells on the standard error besides a failure: warnings where
// it lost or doubted something, and on request a summary of what it did. A
// batch run gives its warnings unasked; -v, --verbose adds the summary, and
// in the dialogue gives both, after its last screen line, which stays as it
// always was.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/diagnostics.h"
#include "common/first_few.h"

namespace bib {

struct Reporting {
  // None: the run tells nothing.
  Diagnostics* diagnostics = nullptr;
  bool verbose = false;

  bool warns(bool batch) const { return diagnostics != nullptr && (batch || verbose); }
  bool summarises() const { return diagnostics != nullptr && verbose; }
};

// "warning: FILE: line N: WHAT" for each line shown, then, when there were
// more, "warning: FILE: K more NOUNs MORE" ("1 more NOUN MORE"): the lines
// that show where each of the findings, records or lines, begins.
void warnOfLines(Diagnostics& diagnostics, std::string_view fileName,
                 const FirstFew<std::uint64_t>& lines, std::string_view what, std::string_view noun,
                 std::string_view more);

// "1 record", "2 records": a count and its noun, the plural one unless the
// count is 1; without `plural`, the noun and an "s".
std::string counted(std::uint64_t count, std::string_view noun, std::string_view plural = {});

}  // namespace bib
