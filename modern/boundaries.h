#pragma once
// Where one part of a reference ends and the next begins: a period, a
// question or exclamation mark before a blank, unless the period closes an
// initial or an abbreviation ("J. Smith", "Int. J. Dev. Biol.", "2nd ed.").

#include <cstddef>

#include "modern/tokens.h"

namespace bib::modern {

// Whether the word at k, followed by a period, is an abbreviation that
// does not end a sentence: "Vol.", "pp.", "ed.", "Dr.", "e.g.".
bool isAbbreviation(const Tokens& tokens, std::size_t k);

// Whether the single capital letter at k follows a word in lower case,
// within the tokens from `first`: "vitamin D", "type A". An initial may
// stand so too ("by J. Smith"), so only a rule that knows what follows the
// letter takes it for none.
inline bool isLetterAfterLowerCaseWord(const Tokens& t, std::size_t first, std::size_t k) {
  return k > first && t[k].isWord() && t[k].size() == 1 && t[k].capital && t[k - 1].isWord() &&
         !t[k - 1].capital;
}

// Whether the mark at k ends a part: a period, "?" or "!" followed by a
// blank (or standing last), not closing an initial or abbreviation. Inline:
// the rules ask it of token after token, and most are no such mark.
inline bool endsPart(const Tokens& t, std::size_t k) {
  if (k >= t.size()) return false;
  const Token& mark = t[k];
  if (!(mark.is('.') || mark.is('?') || mark.is('!'))) return false;
  // A mark inside a word or number ("U.S.A", "3.5") joins it.
  if (k + 1 < t.size() && !t[k + 1].blankBefore && !t[k + 1].isMark()) return false;
  if (!mark.is('.')) return true;
  if (k == 0 || mark.blankBefore) return true;
  return !isAbbreviation(t, k - 1);
}

// Whether the word at k, followed by a period, is an abbreviated word of a
// journal's name: "J.", "Int.", "Psychol.", "Res.".
bool isJournalAbbreviation(const Tokens& tokens, std::size_t k);

// The bracket that closes the "(", "[" or "<" at `open`, or 0 when another
// of its kind opens first or none closes it.
std::size_t matchingBracket(const Tokens& tokens, std::size_t open);

// The first token of the part that token k is in, not before `first`.
std::size_t partStart(const Tokens& tokens, std::size_t first, std::size_t k);

}  // namespace bib::modern
