#pragma once
// The lines a formatting tells on the standard error from its tally: the
// warnings where the file is plainly no record file or a record gave an
// empty entry, and the summary of the entries written.

#include <string_view>

#include "common/diagnostics.h"
#include "formatter/formatting_tally.h"

namespace bib::formatter {

// A file of another kind first, then the records with an empty entry, the
// first few by their first lines and the rest counted. Nothing for a clean
// file.
void warnOfFormatting(Diagnostics& diagnostics, std::string_view fileName,
                      const FormattingTally& tally);

// One line: the entries, by layout, and the empty ones.
void summariseFormatting(Diagnostics& diagnostics, std::string_view fileName,
                         const FormattingTally& tally);

}  // namespace bib::formatter
