#include "modern/word_list.h"

#include "common/code_page_table.h"
#include "modern/tokens.h"

namespace bib::modern {

std::string codePageForm(std::string_view utf8) {
  std::string bytes;
  for (std::size_t k = 0; k < utf8.size(); ++k) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    char32_t c = lead;
    // The rules' words hold letters of Latin-1, two bytes each in UTF-8.
    if ((lead & 0xE0) == 0xC0 && k + 1 < utf8.size()) {
      c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++k]) & 0x3Fu);
    }
    const std::optional<unsigned char> byte = codePageByteOf(c);
    bytes += static_cast<char>(byte ? *byte : '?');
  }
  return bytes;
}

WordList::WordList(std::initializer_list<std::string_view> utf8Words) {
  words_.reserve(utf8Words.size());
  for (const std::string_view word : utf8Words) words_.push_back(codePageForm(word));
}

bool WordList::contains(std::string_view word) const {
  for (const std::string& entry : words_) {
    if (sameWord(word, entry)) return true;
  }
  return false;
}

std::size_t WordList::prefixOf(std::string_view text) const {
  std::size_t longest = 0;
  for (const std::string& entry : words_) {
    if (entry.size() > longest && text.size() >= entry.size() &&
        sameWord(text.substr(0, entry.size()), entry)) {
      longest = entry.size();
    }
  }
  return longest;
}

}  // namespace bib::modern
