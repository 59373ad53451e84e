#pragma once
// The whole life of QUENJOIN: banner, the three names with both inputs
// opened as they are named, the merged file created, the question, the
// merge, message and tone; the batch merge; and the check of the inputs'
// order alone.

#include <cstddef>
#include <string>

#include "common/diagnostics.h"
#include "common/platform.h"
#include "common/text_form.h"
#include "merger/merge_tally.h"

namespace bib::merger {

inline constexpr std::size_t kNameLength = 30;

// What the command line asks of a merge besides its files and their form.
struct MergeOptions {
  // --unique: a new entry that the main file already holds is left out.
  Repeats repeats = Repeats::keepBoth;
  // -v: a summary after the warnings; the dialogue then warns of repeats too.
  bool verbose = false;
};

// Returns the exit status of the run's own ends (0 for a merge or the answer
// N, the DOS error number of the failed open after the abort); any other
// failed operation throws DosError, a UTF-8 file's bad bytes TextDataError.
// An input out of order is told to
// `diagnostics` once the merge is over and the screen says so; the merge
// and the status are the same.
int runMerge(const Platform& platform, Diagnostics& diagnostics, const TextForm& form = {},
             const MergeOptions& options = {});

// The merge on the names given, without a question: giving them is the
// answer Y. Names as `files` takes them: a batch run's operands, through
// OperandFiles; a warning of an input out of order, or of a new entry that
// the main file already holds, names it so. A failed open throws DosError
// like every other failure.
int runMergeBatch(Files& files, Diagnostics& diagnostics, const std::string& mainOperand,
                  const std::string& newOperand, const std::string& mergedOperand,
                  const TextForm& form = {}, const MergeOptions& options = {});

// The exit status of an order check that found an input out of order.
inline constexpr int kOutOfOrderStatus = 1;

// Reads both inputs as the merge would and creates nothing: the first entry
// out of order in each goes to `diagnostics`, then the new entries that the
// main file already holds. Returns 0 when both are in order, whatever the
// repeats, kOutOfOrderStatus otherwise.
int runOrderCheck(Files& files, Diagnostics& diagnostics, const std::string& mainOperand,
                  const std::string& newOperand, const TextForm& form = {},
                  const MergeOptions& options = {});

}  // namespace bib::merger
