/*
 * Rewrites author separators in two passes, the second working on what the first left: "A., & B"
 * becomes "A.;& B", then "A.;B".
 */
#include "tests/reference/converter/normalisation.h"

namespace bib::reference {

std::string normalisedByWalking(std::string line) {
  // Adding to p rather than subtracting from size() keeps an empty line from wrapping round.
  for (std::size_t p = 0; p + 1 < line.size(); ++p) {
    if (line[p] == '.' && line[p + 1] == ',') {
      line[p + 1] = ';';
      line.erase(p + 2 < line.size() ? p + 2 : p + 1, 1);
    }
  }
  for (std::size_t p = 0; p + 2 < line.size(); ++p) {
    if (line[p] == ';' && line[p + 1] == '&' && line[p + 2] == ' ') line.erase(p + 1, 2);
  }
  return line;
}

}  // namespace bib::reference
