#pragma once
// A reference line as the modern reading's rules see it: a row of tokens,
// each a word, a number, a run of both ("1999a", "2nd", "e1002") or a single
// mark, with the blank before it noted. The rules look at tokens; a field's
// text is the bytes from its first token to its last, blanks and all.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modern/characters.h"
#include "modern/lexicon.h"
#include "modern/word_list.h"

namespace bib::modern {

enum class TokenKind : std::uint8_t { word, number, mixed, mark };

struct Token {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  TokenKind kind = TokenKind::mark;
  // A blank stands between this token and the one before.
  bool blankBefore = false;
  // A word that begins with a capital, and one of capitals only.
  bool capital = false;
  bool allCaps = false;
  // For a mark: its byte, or the ASCII mark it stands for (Characters::
  // plainMark); for the others the first byte.
  unsigned char first = 0;
  // An ellipsis character ("…"), a mark.
  bool ellipsis = false;
  // For a mark what `first` holds, for the others 0: the rules ask for
  // marks far more often than for anything else.
  unsigned char mark = 0;
  // The roles of a word in the rules' lists (lexicon.h).
  std::uint64_t roles = 0;

  std::uint32_t size() const { return end - begin; }
  bool isWord() const { return kind == TokenKind::word; }
  bool isNumber() const { return kind == TokenKind::number; }
  bool isMark() const { return kind == TokenKind::mark; }
  bool is(char c) const { return mark == static_cast<unsigned char>(c); }
  // Whether the word plays one of the roles.
  bool has(std::uint64_t role) const { return (roles & role) != 0; }
};

class Tokens {
 public:
  // Splits `text`, which must outlive the tokens.
  void split(std::string_view text, const Characters& chars);
  // The tokens of `from` from `first` on, as the split of `text` would
  // give them: `text` holds the same bytes as `from`'s text from that
  // token's start, so nothing is split again.
  void takeSuffix(const Tokens& from, std::size_t first, std::string_view text);
  // Keeps the first `count` tokens, and the text up to the end of the last
  // of them: what follows was cut off the end of the text.
  void keepFirst(std::size_t count);
  // The tokens once tokens [first, last) were cut out: `text` is the text
  // less the `removed` bytes from `from` on, which hold those tokens and
  // blanks beside them and nothing else. The tokens on either side stay as
  // they were, unless the cut brought two of them together with no blank
  // between: only then is the text split anew.
  void cut(std::size_t first, std::size_t last, std::size_t from, std::size_t removed,
           std::string_view text, const Characters& chars);

  std::size_t size() const { return count_; }
  const Token& operator[](std::size_t k) const { return tokens_[k]; }
  std::string_view text() const { return text_; }
  // The token's own bytes.
  std::string_view of(std::size_t k) const {
    return text_.substr(tokens_[k].begin, tokens_[k].size());
  }
  // The bytes from token `first` to the one before `last`; empty when
  // last <= first.
  std::string_view span(std::size_t first, std::size_t last) const {
    if (last <= first || first >= count_) return {};
    const std::uint32_t begin = tokens_[first].begin;
    return text_.substr(begin, tokens_[last - 1].end - begin);
  }
  // Whether token k is the word `word` (ASCII), compared case-blind.
  bool isWord(std::size_t k, std::string_view word) const {
    if (k >= count_ || tokens_[k].kind == TokenKind::mark || tokens_[k].size() != word.size()) {
      return false;
    }
    const char* own = folded_.data() + tokens_[k].begin;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (own[i] != static_cast<char>(lowerOf(static_cast<unsigned char>(word[i])))) return false;
    }
    return true;
  }
  // Whether token k is a word of the list.
  bool isWord(std::size_t k, const WordList& words) const {
    return k < count_ && tokens_[k].kind != TokenKind::mark &&
           words.containsFolded(folded(k));
  }
  // The token's bytes in lower case.
  std::string_view folded(std::size_t k) const {
    return std::string_view(folded_).substr(tokens_[k].begin, tokens_[k].size());
  }
  // The roles of the words of [first, last) together.
  std::uint64_t roles(std::size_t first, std::size_t last) const {
    std::uint64_t all = 0;
    for (std::size_t k = first; k < last && k < count_; ++k) all |= tokens_[k].roles;
    return all;
  }
  // The token at k is the mark, with no blank before it.
  bool markAt(std::size_t k, char mark) const { return k < size() && tokens_[k].is(mark); }

 private:
  std::string_view text_;
  std::string folded_;
  // The tokens are the first count_ of tokens_, whose room is kept from
  // line to line and only grows. The rules ask for the count at nearly
  // every step, and a vector of tokens of 24 bytes would tell its size by
  // a division.
  std::vector<Token> tokens_;
  std::size_t count_ = 0;
};

// Case-blind equality, for the rules' own words ("In", "pp", "Eds").
bool sameWord(std::string_view a, std::string_view b);

// The marks that join one part of a reference to the next: , . : ;
inline bool isJoiningMark(const Token& token) {
  return token.is('.') || token.is(',') || token.is(':') || token.is(';');
}
// The first token at or after k that is no joining mark, at most `last`.
inline std::size_t skipJoining(const Tokens& tokens, std::size_t k, std::size_t last) {
  while (k < last && isJoiningMark(tokens[k])) ++k;
  return k;
}
// `last` less the joining marks before it, at least `first`.
inline std::size_t trimJoining(const Tokens& tokens, std::size_t first, std::size_t last) {
  while (last > first && isJoiningMark(tokens[last - 1])) --last;
  return last;
}

}  // namespace bib::modern
