#pragma once
// The whole life of DRALQUEN: banner, the two names, one entry line for
// every record of the IBID file, message, tone.

#include <cstddef>

#include "common/platform.h"

namespace bib::formatter {

inline constexpr std::size_t kNameLength = 20;

// Returns the exit status of a normal end; a failed operation throws DosError.
int runFormatting(const Platform& platform);

}  // namespace bib::formatter
