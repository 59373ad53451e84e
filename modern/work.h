#pragma once
// What follows the names and the date: the title, and after it what the
// work is part of and where it came out. The order of the decisions:
//   1. asides taken out (asides.h: edition, thesis or report, translators,
//      talks, notes) and what trails after the rest (notes, a status such
//      as "Forthcoming", a day and month);
//   2. a title in quotes ends at its closing quote;
//   3. then the readers of work.cpp, in this order, the first that reads
//      the rest ending it: a chapter after "In" (chapter.h); volume, issue
//      and pages at the end, an article (numbers.h); a talk and its
//      meeting; a report's number alone; a periodical before a volume or
//      pages alone; proceedings; "presented at"; a thesis or report part;
//      a place and publisher, a book (publisher.h); else the rest is the
//      title.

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
