#pragma once
// Files of the other bibliography formats, told by their first bytes: given
// to a program that reads none of them, such a file still runs through as
// it always has, and a warning says what the program reads instead.

#include <string_view>

namespace bib {

enum class ForeignFormat { none, bibtex, ris, json };

// The format a file plainly is from its start (a UTF-8 byte order mark,
// blank lines and, before BibTeX, "%" comment lines passed over): BibTeX
// at "@type{" or "@type(", RIS at "TY  -", JSON at a "[" or "{" that opens
// an array or object. `none` for anything else, a reference list above all.
ForeignFormat foreignFormatOf(std::string_view start);

// "BibTeX", "RIS", "JSON".
std::string_view formatName(ForeignFormat format);

}  // namespace bib
