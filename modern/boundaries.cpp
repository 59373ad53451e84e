/*
 * Token tests behind splitting a reference: endsPart asks isAbbreviation whether a period closes a
 * part, and partStart walks back by endsPart.
 */
#include "modern/boundaries.h"


namespace bib::modern {

bool isAbbreviation(const Tokens& t, std::size_t k) {
  if (k >= t.size() || t[k].isMark()) return false;
  // A single letter is an initial: "J. Smith", "U.S. Army".
  if (t[k].size() == 1 && t[k].isWord()) return true;
  return t[k].has(kAbbreviation);
}

bool isJournalAbbreviation(const Tokens& t, std::size_t k) {
  if (k >= t.size() || !t[k].isWord() || !t[k].capital) return false;
  return t[k].size() == 1 || t[k].has(kJournalCut);
}

// If endsPart holds at 4 but not at 5 or 6, k = 7 gives 5.
std::size_t partStart(const Tokens& t, std::size_t first, std::size_t k) {
  while (k > first && !endsPart(t, k - 1)) --k;
  return k;
}

std::size_t matchingBracket(const Tokens& t, std::size_t open) {
  const char close = t[open].is('(') ? ')' : t[open].is('[') ? ']' : '>';
  for (std::size_t k = open + 1; k < t.size(); ++k) {
    if (t[k].is(close)) return k;
    if (t[k].is(t.of(open)[0])) return 0;
  }
  // Zero cannot be a real match, since the search starts past `open`.
  return 0;
}

}  // namespace bib::modern
