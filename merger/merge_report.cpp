/*
 * Turns the tally of a finished merge or check into lines for the diagnostics. The warnings and
 * the plain findings share one helper that builds the sentences, and each caller passes a function
 * that decides what surrounds them. The tally is only read, so it must be complete before these
 * calls.
 */
#include "merger/merge_report.h"

#include <string>

#include "common/reporting.h"

namespace bib::merger {
namespace {

// Calls `line` once for each repeat shown, then once more if others were left out; with no repeats
// it is never called.
template <typename Line>
void forEachRepeat(const InputNames& names, const MergeTally& tally, bool utf8, Line line) {
  for (const RepeatedEntry& repeated : tally.repeated.shown()) {
    line(entryText(names.newFile, repeated.repeat, utf8) + " is already in " + names.mainFile +
         ", line " + std::to_string(repeated.mainLine));
  }
  if (tally.repeated.notShown() > 0) {
    // The verb is chosen apart from the noun: "1 more entry is", but "3 more entries are".
    line(names.newFile + ": " + counted(tally.repeated.notShown(), "more entry", "more entries") +
         (tally.repeated.notShown() == 1 ? " is" : " are") + " already in " + names.mainFile);
  }
}

}  // namespace

void warnOfRepeats(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                   Repeats repeats, bool utf8) {
  const std::string fate =
      repeats == Repeats::keepMain ? "; the merged file has it once" : "; the merged file has both";
  forEachRepeat(names, tally, utf8,
                [&](const std::string& text) { diagnostics.line("warning: " + text + fate); });
}

void reportRepeats(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                   bool utf8) {
  forEachRepeat(names, tally, utf8, [&](const std::string& text) { diagnostics.line(text); });
}

void summariseMerge(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                    bool merged) {
  std::string text = names.mainFile + ": " + counted(tally.mainEntries, "entry", "entries") + "; " +
                     names.newFile + ": " + counted(tally.newEntries, "entry", "entries");
  // A check inserts nothing, so the count is left out, not given as 0.
  if (merged) text += ", " + std::to_string(tally.inserted) + " inserted";
  text += "; " + std::to_string(tally.repeated.count()) + " already in " + names.mainFile;
  diagnostics.line(text);
}

}  // namespace bib::merger
