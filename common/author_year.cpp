/*
 * Tries each "(" in turn until one is followed by a year in an accepted form.
 */
#include "common/author_year.h"

#include <algorithm>

namespace bib {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

// `rest` follows a "(".
bool startsWithDate(std::string_view rest) {
  constexpr std::size_t kYear = 4;
  // Needs more than four characters, so that rest[kYear] exists: a text ending in "(1999" fails
  // here.
  if (rest.size() <= kYear || (rest[0] != '1' && rest[0] != '2')) return false;
  if (!std::all_of(rest.begin(), rest.begin() + kYear, isDigit)) return false;
  const char after = rest[kYear];
  if (after == ')' || after == ',') return true;
  return isLetter(after) && rest.size() > kYear + 1 && rest[kYear + 1] == ')';
}

}  // namespace

bool holdsAuthorYearDate(std::string_view text) {
  // A "(" without a date only moves the search on: "(Eds.) (1990)" matches at its second.
  for (std::size_t open = text.find('('); open != std::string_view::npos;
       open = text.find('(', open + 1)) {
    if (startsWithDate(text.substr(open + 1))) return true;
  }
  return false;
}

}  // namespace bib
