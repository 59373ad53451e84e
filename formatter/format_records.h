#pragma once
// The loop over the records of an IBID file.

#include "common/text_reader.h"
#include "common/text_writer.h"
#include "formatter/formatting_tally.h"

namespace bib::formatter {

// Writes one entry line and an empty line for every record of `records`.
// The end test follows each record, so even an empty input gives one
// (empty) entry. Each record, with its entry, is noted in `tally`.
void formatRecords(TextReader& records, TextWriter& bibliography, FormattingTally& tally);
void formatRecords(TextReader& records, TextWriter& bibliography);

}  // namespace bib::formatter
