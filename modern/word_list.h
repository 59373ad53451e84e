#pragma once
// A list of the rules' own words, written here in UTF-8 and held in the
// code page 850 form of the lines they are looked for in, compared
// case-blind: "März" finds "MÄRZ" and "märz".

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>

namespace bib::modern {

class WordList {
 public:
  WordList(std::initializer_list<std::string_view> utf8Words);
  bool contains(std::string_view word) const;
  // The same for a word already in lower case (Tokens::folded).
  bool containsFolded(std::string_view folded) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> words_;
  std::size_t longest_ = 0;
};

// A UTF-8 text of characters code page 850 has, in its code page form.
std::string codePageForm(std::string_view utf8);

}  // namespace bib::modern
