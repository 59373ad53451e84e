#pragma once
// The whole life of QUENJOIN: banner, the three names with both inputs
// opened as they are named, the merged file created, the question, the
// merge, message and tone.

#include <cstddef>
#include <string>

#include "common/platform.h"

namespace bib::merger {

inline constexpr std::size_t kNameLength = 30;

// Returns the exit status of the run's own ends (0 for a merge or the answer
// N, the DOS error number of the failed open after the abort); any other
// failed operation throws DosError.
int runMerge(const Platform& platform);

// The merge on the names given, without a question: giving them is the
// answer Y. Names as `files` takes them: a batch run's operands, through
// OperandFiles. A failed open throws DosError like every other failure.
int runMergeBatch(Files& files, const std::string& mainPath, const std::string& newPath,
                  const std::string& mergedPath);

}  // namespace bib::merger
