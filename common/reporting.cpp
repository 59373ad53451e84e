/*
 * Words warnings as one line per line number shown, then a closing line that counts those left
 * out, if any.
 */
#include "common/reporting.h"

#include <string>

namespace bib {

void warnOfLines(Diagnostics& diagnostics, std::string_view fileName,
                 const FirstFew<std::uint64_t>& lines, std::string_view what, std::string_view noun,
                 std::string_view more) {
  const std::string prefix = "warning: " + std::string(fileName) + ": ";
  for (const std::uint64_t line : lines.shown()) {
    diagnostics.line(prefix + "line " + std::to_string(line) + ": " + std::string(what));
  }
  if (lines.notShown() > 0) {
    // No plural is passed, so the noun must be one that takes a bare "s": 3 and "record" give "3
    // more records".
    diagnostics.line(prefix + counted(lines.notShown(), "more " + std::string(noun)) + " " +
                     std::string(more));
  }
}

std::string counted(std::uint64_t count, std::string_view noun, std::string_view plural) {
  std::string text = std::to_string(count) + " ";
  if (count == 1) return text.append(noun);
  // Zero comes here too, giving "0 records".
  if (plural.empty()) return text.append(noun) + 's';
  return text.append(plural);
}

}  // namespace bib
