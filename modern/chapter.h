#pragma once
// A contribution to a collection: "In" after its title, then the editors
// with their mark ("In B. A. Van der Kolk & L. Weisaeth (Eds.),"), or the
// collection's title and its editors after it ("In Book, edited by E.
// Editor,"), the pages ("(pp. 303-330)", "pp. 1-20", ", 47-131"), and the
// place and publisher. "In:" before a journal with its numbers, as German
// bibliographies write it, makes an article.

#include <cstddef>

#include "modern/reference.h"
#include "modern/tokens.h"

namespace bib::modern {

struct ChapterStart {
  bool found = false;
  // Where the title before it ends: the token "In", or the first of the
  // editors' names where no "In" stands.
  std::size_t titleEnd = 0;
  // The first token after "In".
  std::size_t after = 0;
};

// "In" or "in" beginning a part of [first, last), after the title; or a
// part that is a list of editors with their mark ("“Introduction.” Matthew
// J. Smith and Randy Duncan (eds.). Critical Approaches ...").
ChapterStart findChapter(const Tokens& tokens, std::size_t first, std::size_t last);

// Everything after "In" up to `last` into `reference`.
void readChapter(const Tokens& tokens, const ChapterStart& chapter, std::size_t last,
                 Reference& reference);

}  // namespace bib::modern
