#pragma once
// The publisher's own remarks, such as "<2nd ed.>", stand in parentheses in
// a book entry: each "<" is written as "(" and each ">" as ")".

#include <string_view>

#include "formatter/entry_text.h"

namespace bib::formatter {

void writeBracketsAsParentheses(std::string_view text, EntryText& out);

}  // namespace bib::formatter
