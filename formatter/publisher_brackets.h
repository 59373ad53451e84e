#pragma once
// The publisher's own remarks, such as "<2nd ed.>", stand in parentheses in
// a book entry: each "<" is written as "(" and each ">" as ")".

#include <string_view>

#include "common/text_writer.h"
#include "formatter/entry_text.h"

namespace bib::formatter {

// One walk over the text; the bytes between brackets go out as whole runs.
void writeBracketsAsParentheses(std::string_view text, TextWriter& out);
void writeBracketsAsParentheses(std::string_view text, EntryText& out);

// The same text cut at each bracket by a search for either: the plain
// writing that the walk must always agree with.
void writeBracketsAsParenthesesPlain(std::string_view text, TextWriter& out);

}  // namespace bib::formatter
