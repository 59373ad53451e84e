/*
 * Tests the bytes before the first space, stopping at the first high one.
 */
#include "tests/reference/merger/first_word_by_bytes.h"

#include <algorithm>

namespace bib::merger::reference {

bool firstWordHoldsHighByteByBytes(std::string_view text) {
  // Without a space find gives npos, and substr then takes the whole text.
  const std::string_view word = text.substr(0, text.find(' '));
  return std::any_of(word.begin(), word.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace bib::merger::reference
