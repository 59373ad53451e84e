#pragma once
// Whether a line is clean as it stands, a byte at a time through the
// classes of its characters: the plain reading of the rule in
// modern/clean_line.h that the test of many bytes a step
// (modern/clean_line_fast.cpp) is held to.

#include <string_view>

#include "modern/characters.h"

namespace bib::modern {

bool isCleanByteByByte(std::string_view line, const Characters& chars);

}  // namespace bib::modern
