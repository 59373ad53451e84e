#pragma once
// The whole life of QUENDRAL: banner, the two names, one pass over the
// bibliography file writing one record per reference line, tones, message.

#include "common/platform.h"

namespace bib::converter {

inline constexpr std::size_t kNameLength = 20;

// Returns the exit status of a normal end; a failed operation throws DosError.
int runConversion(const Platform& platform);

}  // namespace bib::converter
