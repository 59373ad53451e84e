#pragma once
// A list of the rules' own words, written here in UTF-8 and held in the
// code page 850 form of the lines they are looked for in, compared
// case-blind: "März" finds "MÄRZ" and "märz".

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bib::modern {

class WordList {
 public:
  WordList(std::initializer_list<std::string_view> utf8Words);
  bool contains(std::string_view word) const;
  // The longest entry that `text` begins with, compared case-blind; 0 when none.
  std::size_t prefixOf(std::string_view text) const;

 private:
  std::vector<std::string> words_;
};

// A UTF-8 text of characters code page 850 has, in its code page form.
std::string codePageForm(std::string_view utf8);

}  // namespace bib::modern
