#pragma once
// The first pass over a reference line: blanks made single, and what is
// not part of the reference taken off: a number or label before it
// ("54. ", "[36] ", "(12) ", "*"), and the markup some bibliographies carry
// ("<i>", "</italic>").

#include <string>
#include <string_view>

#include "modern/characters.h"

namespace bib::modern {

// `into` receives the reference's text; returns the label's length in
// `line`, or 0.
void cleanLine(std::string_view line, const Characters& chars, std::string& into);

// The length of a leading label of `text` with the blank after it, or 0.
std::size_t labelLength(std::string_view text);

}  // namespace bib::modern
