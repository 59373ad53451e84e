#pragma once
// A field's text from a run of tokens, without the marks that joined it to
// its neighbours: "Journal of Examples," is "Journal of Examples", "“Title.”"
// is "Title".

#include <string>
#include <string_view>

#include "modern/tokens.h"

namespace bib::modern {

// The text of tokens [first, last) less the joining marks at either end
// (, . : ; and an unmatched bracket or quote): a view into their text.
std::string_view fieldText(const Tokens& tokens, std::size_t first, std::size_t last);

// Pages as the record holds them: every dash a "-", no blanks around it:
// "193– 209" is "193-209", "pp. 1, 5" stays a list.
std::string pagesText(const Tokens& tokens, std::size_t first, std::size_t last);

// The same for a text already cut: marks and blanks off both ends.
std::string_view trimmedField(std::string_view text);

bool isQuoteMark(const Token& token);

}  // namespace bib::modern
