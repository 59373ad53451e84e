#pragma once
// The lines that tell what a merge found besides the order of its inputs:
// the new entries that the main file already holds, and the summary.

#include "common/diagnostics.h"
#include "merger/merge_tally.h"
#include "merger/order_report.h"

namespace bib::merger {

// 'new.bib: line 7 ("Smith, A. (1990). …") is already in main.bib, line 33'
// for the first few, then 'new.bib: 3 more entries are already in
// main.bib'. As warnings after a merge, which say what became of the
// repeats; as plain lines after a check.
void warnOfRepeats(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                   Repeats repeats, bool utf8);
void reportRepeats(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                   bool utf8);

// One line: the entries of each input, those inserted (after a merge) and
// the repeats.
void summariseMerge(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                    bool merged);

}  // namespace bib::merger
