#pragma once
// A file read as DOS text that was written with LF line ends, as a Linux
// editor writes them, is one long line to the DOS reading: its run goes on as
// it always has, and a warning on the standard error says why its result is
// empty. The test looks at the start of the file only.

#include <cstddef>
#include <string>
#include <string_view>

namespace bib {

inline constexpr std::size_t kLineEndSample = 64 * 1024;

// True when the first kLineEndSample bytes of a file (up to a Ctrl-Z that
// ends it there) hold an LF and no CR LF.
bool hasLinuxLineEnds(std::string_view start);

// "PROGRAM: warning: NAME has LF line ends; ..." without a line end.
std::string linuxLineEndWarning(std::string_view program, std::string_view fileName);

}  // namespace bib
