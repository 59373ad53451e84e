#pragma once
// A reference list, or a bibliography file, given in place of IBID records:
// told by the start of the file, so that the run can say so.

#include <string_view>

namespace bib::formatter {

// True when the first non-empty lines of `start` (the first buffer of a
// file) hold no field line ("XX:" at their start) and no record-end line,
// and one of them holds an author-year date.
bool looksLikeReferenceList(std::string_view start);

}  // namespace bib::formatter
