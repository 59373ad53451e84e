#include "tests/reference/modern/clean_line_plain.h"

#include <cstddef>

#include "modern/clean_line.h"

namespace bib::modern {

// No markup, no blank but single spaces between the words, none at the
// ends.
bool isCleanByteByByte(std::string_view line, const Characters& chars) {
  if (line.empty() || line.front() == ' ' || line.back() == ' ') return line.empty();
  char before = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (c == '<' && markupLength(line.substr(k)) > 0) return false;
    if (chars.flags(static_cast<unsigned char>(c)) & kBlankFlag) {
      if (c != ' ' || before == ' ') return false;
    }
    before = c;
  }
  return true;
}

}  // namespace bib::modern
