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

// The length of a markup tag at the front of `text` ("<i>", "</italic>"),
// or 0.
std::size_t markupLength(std::string_view text);

// Whether the line is clean as it stands: no markup, no blank but single
// spaces between its words, none at its ends. Most lines are, and are
// taken as they stand (clean_line_fast.cpp).
bool isClean(std::string_view line, const Characters& chars);

}  // namespace bib::modern
