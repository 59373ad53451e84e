#pragma once
// A name of one word folded to a key's letters in one pass over its UTF-8,
// for most names: ASCII letters and digits, and the letters of code page
// 850's upper half, which are two-byte characters. The key maker
// (keys.cpp) asks this first and folds any other name by the rule, the
// AsciiFolder's way after the family name is split off.

#include <cstddef>
#include <string_view>

namespace bib::exporter {

// What AsciiFolder::fold gives of the family part of `utf8`, written to
// `out` (room for `room` bytes): its size. Any other text (a blank, a sign,
// a character beyond code page 850 or one that folds to nothing, a broken
// sequence) gives npos; since a blank does, a name that folds here is one
// word, with no particle to split off. The word is read to its end after
// the room is full, as a blank there would make it two.
std::size_t foldLetterWord(std::string_view utf8, char* out, std::size_t room);

}  // namespace bib::exporter
