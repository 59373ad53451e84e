#pragma once
// Where one part of a reference ends and the next begins: a period, a
// question or exclamation mark before a blank, unless the period closes an
// initial or an abbreviation ("J. Smith", "Int. J. Dev. Biol.", "2nd ed.").

#include <cstddef>

#include "modern/tokens.h"

namespace bib::modern {

// Whether the mark at k ends a part: a period, "?" or "!" followed by a
// blank (or standing last), not closing an initial or abbreviation.
bool endsPart(const Tokens& tokens, std::size_t k);

// Whether the word at k, followed by a period, is an abbreviation that
// does not end a sentence: "Vol.", "pp.", "ed.", "Dr.", "e.g.".
bool isAbbreviation(const Tokens& tokens, std::size_t k);

// Whether the word at k, followed by a period, is an abbreviated word of a
// journal's name: "J.", "Int.", "Psychol.", "Res.".
bool isJournalAbbreviation(const Tokens& tokens, std::size_t k);

// The bracket that closes the "(", "[" or "<" at `open`, or 0 when another
// of its kind opens first or none closes it.
std::size_t matchingBracket(const Tokens& tokens, std::size_t open);

// The first token of the part that token k is in, not before `first`.
std::size_t partStart(const Tokens& tokens, std::size_t first, std::size_t k);

}  // namespace bib::modern
