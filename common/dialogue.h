#pragma once
// A prompt and the file name typed after it.

#include <cstddef>
#include <string_view>

#include "common/console.h"

namespace bib {

// Writes the prompt without a line end, so the typing follows on the same
// line, and keeps the first maxChars characters of the typed line.
inline FileName askName(Console& console, std::string_view prompt, std::size_t maxChars) {
  console.write(prompt);
  return console.readName(maxChars);
}

}  // namespace bib
