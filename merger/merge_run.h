#pragma once
// The whole life of QUENJOIN: banner, the three names with both inputs
// opened as they are named, the merged file created, the question, the
// merge, message and tone.

#include <cstddef>
#include <string>

#include "common/platform.h"
#include "common/text_form.h"

namespace bib::merger {

inline constexpr std::size_t kNameLength = 30;

// Returns the exit status of the run's own ends (0 for a merge or the answer
// N, the DOS error number of the failed open after the abort); any other
// failed operation throws DosError, a UTF-8 file's bad bytes TextDataError.
int runMerge(const Platform& platform, const TextForm& form = {});

// The merge on the names given, without a question: giving them is the
// answer Y. Paths as the files layer takes them (empty: the standard input
// or output). A failed open throws DosError like every other failure.
int runMergeBatch(Files& files, const std::string& mainPath, const std::string& newPath,
                  const std::string& mergedPath, const TextForm& form = {});

}  // namespace bib::merger
