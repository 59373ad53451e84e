#pragma once
// The surname's scan of the author list (author_list.cpp) sixteen positions
// at a time, for a line read from a PaddedLine: nearly every step of the
// byte-by-byte scan neither stops nor meets a separator, and the blocks
// pass such positions together.

namespace bib::formatter {

// The first position p from `from` on (from <= last) that holds a name
// separator or a comma, or whose next position holds a separator, or whose
// second next an opening marker, or that is `last`: where a surname's scan
// stops or meets a separator. 1-based positions of `bytes`, which may be
// read up to kSurnameReadAhead bytes past `last`.
int surnameStop(const unsigned char* bytes, int from, int last);

inline constexpr int kSurnameReadAhead = 18;

}  // namespace bib::formatter
