#pragma once
// The stop of the author list's surname scan (surname_scan.h) found a byte
// at a time, as the scan of a LineView finds it.

#include <string_view>

namespace bib::formatter::reference {

// surnameStop() of the line `line` from `from` on, by LineView's reading,
// which sees nothing past the line's end.
int surnameStopByBytes(std::string_view line, int from, int last);

}  // namespace bib::formatter::reference
