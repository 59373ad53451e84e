#pragma once
// The pieces of a reference that stand aside from the run of title,
// container and publisher, wherever they are put: the edition ("(2nd
// ed.)", "2. Aufl."), the kind of a thesis or report ("[Doctoral
// dissertation, University of Iowa]", "(Report No. 12)"), translators
// ("(A. Sheridan, Trans.)"), and the bibliography file's own description
// and keywords ("<with a preface>", "[memory, schema]"). Each is taken out
// of the text once found, so the rules after it see only the run.

#include <string>

#include "modern/characters.h"
#include "modern/reference.h"
#include "modern/tokens.h"

namespace bib::modern {

// Takes every aside out of `text` into `reference`; `tokens` is split anew
// from what is left.
void takeAsides(std::string& text, Tokens& tokens, const Characters& chars, Reference& reference);

// Whether the words of [first, last) name a thesis ("dissertation",
// "Master's thesis", "Thèse") or a report ("Working Paper", "Bericht").
bool namesThesis(const Tokens& tokens, std::size_t first, std::size_t last);
bool namesReport(const Tokens& tokens, std::size_t first, std::size_t last);

}  // namespace bib::modern
