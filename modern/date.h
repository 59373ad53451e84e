#pragma once
// The date of a reference: where it stands, which ends the names before it,
// and what it says: the year with its letter ("(1999b)"), the rest of the
// date ("(2001, August 2)"), or the words of a work without a year yet
// ("(n.d.)", "(in press)").

#include <cstddef>
#include <string_view>

#include "modern/tokens.h"

namespace bib::modern {

struct DateFound {
  bool found = false;
  // Tokens [first, last): the date with its brackets and the mark after it.
  std::size_t first = 0;
  std::size_t last = 0;
  // Whether the names stand before it (author-date order), or the date
  // came later in the reference.
  bool afterNames = false;
  std::string_view year;
  // Month and day or season: "August 2", "Spring".
  std::string_view rest;
};

DateFound findDate(const Tokens& tokens);

// Whether the text is a year: four digits from 1500 to 2099, with at most
// two letters after them ("1999", "2014b").
bool isYearText(std::string_view text);

// Whether the token is such a year. Inline: the rules ask it of token after
// token, and most are no number at all.
inline bool isYearToken(const Tokens& t, std::size_t k) {
  const TokenKind kind = t[k].kind;
  return (kind == TokenKind::number || kind == TokenKind::mixed) && isYearText(t.of(k));
}

}  // namespace bib::modern
