#pragma once
// Scans of a name list sixteen positions at a time, for a line that may be
// read kLineReadAhead bytes past its end (padded_lines.h).

namespace bib::formatter {

// The first position p from `from` on (from <= last) that holds a name
// separator or a comma, or whose next position holds a separator, or whose
// second next an opening marker, or that is `last`: where a surname's scan
// stops or meets a separator. 1-based positions of `bytes`.
int surnameStop(const unsigned char* bytes, int from, int last);

// How many name separators the first `length` bytes hold.
int separatorsIn(const unsigned char* bytes, int length);

}  // namespace bib::formatter
