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

namespace bib::merger {

inline constexpr std::size_t kNameLength = 30;

// Returns the exit status of the run's own ends (0 for a merge or the answer
// N, the DOS error number of the failed open after the abort); any other
// failed operation throws DosError, a UTF-8 file's bad bytes TextDataError.
// An input out of order is told to
// `diagnostics` once the merge is over and the screen says so; the merge
// and the status are the same.
int runMerge(const Platform& platform, Diagnostics& diagnostics, const TextForm& form = {});

// The merge on the names given, without a question: giving them is the
// answer Y. Names as `files` takes them: a batch run's operands, through
// OperandFiles; a warning of an input out of order names it so. A failed
// open throws DosError like every other failure.
int runMergeBatch(Files& files, Diagnostics& diagnostics, const std::string& mainOperand,
                  const std::string& newOperand, const std::string& mergedOperand,
                  const TextForm& form = {});

// The exit status of an order check that found an input out of order.
inline constexpr int kOutOfOrderStatus = 1;

// Reads both inputs as the merge would and creates nothing: the first entry
// out of order in each goes to `diagnostics`. Returns 0 when both are in
// order, kOutOfOrderStatus otherwise.
int runOrderCheck(Files& files, Diagnostics& diagnostics, const std::string& mainOperand,
                  const std::string& newOperand, const TextForm& form = {});

}  // namespace bib::merger
