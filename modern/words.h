#pragma once
// The small word lists the rules read by: particles of names, the words
// that join names, the months, the words of a date without a year. Each
// list is data, in one place, for the rule that names it.

#include <string_view>

#include "modern/tokens.h"

namespace bib::modern {

// Lower-case words inside a name: "van der Berg", "de Vries", "da Silva".
bool isNameParticle(std::string_view word);
// Words that join names: "and", "&" is a mark; "und", "et", "y", "e".
bool isNameJoiner(std::string_view word);
// A month's name or its abbreviation in the languages bibliographies are
// written in most: "August", "Aug", "Mai", "juillet", "dic".
bool isMonthName(std::string_view word);
// A season, which some dates give instead of a month: "Spring", "Winter".
bool isSeason(std::string_view word);
// A word that makes a name the name of a body, not of a person: "World
// Health Organization", "Statistics Canada", "Ministère des transports".
bool isOrganisationWord(std::string_view word);
// A word that names a periodical: "Journal", "Review", "Quarterly",
// "Zeitschrift", "Revue".
bool isJournalWord(std::string_view word);
// A word that opens the name of a conference's papers: "Proceedings",
// "Actes", "Tagungsband".
bool isProceedingsWord(std::string_view word);

// The editor words after a name list: "Ed", "Eds", "eds", "Hrsg", "dir".
// `plural` tells "Eds" from "Ed".
bool isEditorWord(std::string_view word, bool* plural = nullptr);

}  // namespace bib::modern
