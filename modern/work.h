#pragma once
// What follows the names and the date: the title, and after it what the
// work is part of and where it came out. The order of the decisions:
//   1. asides taken out (edition, thesis or report, translators, notes);
//   2. a title in quotes ends at its closing quote;
//   3. "In" after the title makes a chapter: editors, collection, pages,
//      place and publisher after it;
//   4. else volume, issue and pages at the end make an article, its
//      journal the words before them back to where the title ends;
//   5. else a place and publisher (or a publisher alone) in the last part
//      make a book, or the thesis or report the asides found;
//   6. else the rest is the title.

#include <string>

#include "modern/characters.h"
#include "modern/reference.h"
#include "modern/tokens.h"

namespace bib::modern {

// `text` is the rest of the line after the names and the date, `tokens`
// its tokens. With `titleRead` the title stood before the date and `text`
// holds what follows it.
void readWork(std::string& text, Tokens& tokens, const Characters& chars, Reference& reference,
              bool titleRead = false);

}  // namespace bib::modern
