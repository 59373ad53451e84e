#pragma once
// A reference of the modern reading as one IBID record: a TY: line with its
// kind first, then every field that has text, in the order of the classic
// records where they share a tag. A text longer than a field line holds
// goes on in CT: lines, so nothing is cut.

#include <string_view>

#include "converter/record_file.h"
#include "modern/reference.h"

namespace bib::modern {

// Text bytes in one field line: a line string's worth, less the tag and the
// field end mark, so the formatter reads every line whole.
inline constexpr std::size_t kFieldTextRoom = 255 - 3 - 1;

void writeRecord(const Reference& reference, converter::RecordFile& records);

// The word of TY: for a kind.
std::string_view kindWord(Kind kind);

}  // namespace bib::modern
