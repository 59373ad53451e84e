#pragma once
// The names at the head of a reference, or after "In" in a chapter: split
// into people, each "Family, Given" whether the list gives the family name
// first ("Bryk, A. S., & Raudenbush, S. W.") or last ("E. Garmire and
// S. Wang"), with initials run together or not ("Hanold D, Randles J.",
// "Schumann, CM. Barnes, CC."); a corporate author is kept whole.

#include <string>
#include <vector>

#include "modern/reference.h"
#include "modern/tokens.h"

namespace bib::modern {

// How the names of a list are written: family or given names first, as
// the list shows; or given names first, as after "edited by", where three
// words are a person's name and not a body's.
enum class NameOrder { either, givenFirst };

// The names in tokens [first, last) into `names`, which is cleared first;
// returns the editor mark after them ("(Ed.)", "(Eds.)", "(Hrsg.)"), if any.
EditorMark readNames(const Tokens& tokens, std::size_t first, std::size_t last,
                     std::vector<std::string>& names, NameOrder order = NameOrder::either);

// Whether tokens [first, last) could be a list of names and nothing else:
// words that begin with a capital, initials, particles, the words and marks
// that join names. The date search asks it of what stands before a year.
bool readsAsNames(const Tokens& tokens, std::size_t first, std::size_t last);

// Where an editor mark begins at the end of tokens [first, last) ("(Eds.)",
// ", eds.", "(Hrsg.)"), or `last` when there is none; `mark` tells which.
std::size_t editorMarkStart(const Tokens& tokens, std::size_t first, std::size_t last,
                            EditorMark& mark);

}  // namespace bib::modern
