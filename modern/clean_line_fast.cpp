// The test that most lines pass before their cleaning, whether a line is
// clean as it stands (clean_line.h), made on many bytes a step: a loop with
// no branch on any byte, which the compiler runs sixteen or more bytes at a
// time. Blanks come every few bytes, where a branch on each could not
// foresee them. The rule is the byte-at-a-time test through the classes of
// the line's characters that the tests hold this to
// (tests/reference/modern/clean_line_plain.h).
//
// It knows the blanks of code page 850 by their bytes; a line whose
// stand-ins add blanks of their own is taken as not clean, and the cleaning
// then gives a clean line as it stands all the same.

#include <cstddef>
#include <string_view>

#include "modern/characters.h"
#include "modern/clean_line.h"

namespace bib::modern {

bool isClean(std::string_view line, const Characters& chars) {
  if (line.empty() || line.front() == ' ' || line.back() == ' ') return line.empty();
  if (!chars.onlyCodePageBlanks()) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  const auto odd = [](unsigned char c) {
    return static_cast<unsigned char>((c == '\t') | (c == kNoBreakSpaceByte));
  };
  unsigned char blanks = odd(bytes[0]);
  unsigned char angles = bytes[0] == '<';
  for (std::size_t k = 1; k < line.size(); ++k) {
    const unsigned char c = bytes[k];
    blanks |= odd(c) | ((c == ' ') & (bytes[k - 1] == ' '));
    angles |= c == '<';
  }
  if (blanks != 0) return false;
  if (angles == 0) return true;
  for (std::size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
    if (markupLength(line.substr(at)) > 0) return false;
  }
  return true;
}

}  // namespace bib::modern
