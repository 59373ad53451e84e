#pragma once
// The lines a conversion tells on the standard error from its tally: the
// warnings where the file or a line lost something or is in doubt, and the
// summary of the records made.

#include <string_view>

#include "common/diagnostics.h"
#include "converter/conversion_tally.h"

namespace bib::converter {

// In this order: a file of another format, a heading that reads as a
// reference, the lines that gave no record, the lines cut; each of the last
// two named by their first few lines, the rest counted. Nothing for a clean
// file.
void warnOfConversion(Diagnostics& diagnostics, std::string_view fileName,
                      const ConversionTally& tally);

// One line: the records by kind, the lines without a record, the lines cut;
// of the modern reading, its records.
void summariseConversion(Diagnostics& diagnostics, std::string_view fileName,
                         const ConversionTally& tally);

}  // namespace bib::converter
