#pragma once
// The first word's test of first_word_scan.h a byte at a time, as the rule
// reads it.

#include <string_view>

namespace bib::merger::reference {

// A byte from 0x80 up before the first space of `text`, or in the whole
// text when it holds no space.
bool firstWordHoldsHighByteByBytes(std::string_view text);

}  // namespace bib::merger::reference
