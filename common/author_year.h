#pragma once
// The date of an author-year reference, "(1999)", "(1999a)" or
// "(1999, May)": what tells a reference line from a heading or from a line
// of another kind of file.

#include <string_view>

namespace bib {

// True when the text holds "(" and a year from 1000 to 2999, closed by ")",
// a letter a to z and ")", or ",".
bool holdsAuthorYearDate(std::string_view text);

}  // namespace bib
