/*
 * Builds word lists and looks words up in them. Each UTF-8 word becomes code page bytes first and
 * is lower-cased after, because lowerOf works on one code page byte at a time; a lookup folds its
 * word the same way, so plain byte equality decides.
 */
#include "modern/word_list.h"

#include <array>

#include "common/code_page_table.h"
#include "modern/characters.h"

namespace bib::modern {

std::string codePageForm(std::string_view utf8) {
  std::string bytes;
  for (std::size_t k = 0; k < utf8.size(); ++k) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    char32_t c = lead;
    // The rules' words hold letters of Latin-1, two bytes each in UTF-8.
    if ((lead & 0xE0) == 0xC0 && k + 1 < utf8.size()) {
      // Five bits of the lead and six of the next byte: "ä" is C3 A4, so 3 << 6 | 0x24 gives 0xE4.
      c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++k]) & 0x3Fu);
    }
    const std::optional<unsigned char> byte = codePageByteOf(c);
    bytes += static_cast<char>(byte ? *byte : '?');
  }
  return bytes;
}

WordList::WordList(std::initializer_list<std::string_view> utf8Words) {
  for (const std::string_view word : utf8Words) {
    std::string folded = codePageForm(word);
    for (char& c : folded) c = static_cast<char>(lowerOf(static_cast<unsigned char>(c)));
    longest_ = std::max(longest_, folded.size());
    words_.insert(std::move(folded));
  }
}

bool WordList::containsFolded(std::string_view folded) const {
  return folded.size() <= longest_ && words_.find(folded) != words_.end();
}

bool WordList::contains(std::string_view word) const {
  std::array<char, 64> folded{};
  // Both limits come before the copy, which would otherwise run past the 64 bytes.
  if (word.size() > longest_ || word.size() > folded.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    folded[k] = static_cast<char>(lowerOf(static_cast<unsigned char>(word[k])));
  }
  return containsFolded({folded.data(), word.size()});
}

}  // namespace bib::modern
