#pragma once
// One bibliography line through the whole analysis: normalise the line, find
// its markers, classify it and hand it to the writer of its kind.

#include "common/line_view.h"
#include "common/text_reader.h"
#include "converter/conversion_tally.h"
#include "converter/padded_line.h"
#include "converter/record_file.h"
#include "converter/record_kind.h"

namespace bib::converter {

// Writes the line's record and returns true, or returns false for a line
// that fails the length test and yields nothing.
bool convertLine(LineView line, RecordFile& records);

// The same for a line held in its padded copy, which the analysis changes;
// returns the kind of the record written, none for no record.
RecordKind convertPaddedLine(PaddedLine& padded, RecordFile& records);

// convertPaddedLine, with what came of the line noted in `tally`.
void convertPaddedLine(PaddedLine& padded, RecordFile& records, ConversionTally& tally);

// Every line after the first becomes at most one record. The end test
// follows each line, so at least one line is read after the dropped one,
// which the run has read before. Each line is noted in `tally`, the first
// from its line 2. The lines are read in the code page form whatever the
// file's form.
void convertLines(TextReader& bibliography, RecordFile& records, ConversionTally& tally);
void convertLines(TextReader& bibliography, RecordFile& records);

}  // namespace bib::converter
