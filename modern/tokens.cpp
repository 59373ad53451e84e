#include "modern/tokens.h"

namespace bib::modern {
bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (lowerOf(static_cast<unsigned char>(a[k])) != lowerOf(static_cast<unsigned char>(b[k]))) {
      return false;
    }
  }
  return true;
}

void Tokens::split(std::string_view text, const Characters& chars) {
  text_ = text;
  tokens_.clear();
  folded_.resize(text.size());
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  constexpr std::uint8_t kWordByte = kLetterFlag | kDigitFlag;
  // An apostrophe or a hyphen between two letters belongs to the word:
  // "O'Brien", "Jean-Paul", "ultra-high-risk".
  const auto joinsWord = [&](std::size_t k) {
    const unsigned char c = chars.plainMark(byte(k));
    return (c == '\'' || c == '-') && k + 1 < text.size() && (chars.flags(byte(k + 1)) & kLetterFlag) &&
           (chars.flags(byte(k - 1)) & kLetterFlag);
  };
  bool blank = false;
  std::size_t k = 0;
  while (k < text.size()) {
    const unsigned char c = byte(k);
    const std::uint8_t flags = chars.flags(c);
    if (flags & kBlankFlag) {
      blank = true;
      folded_[k++] = ' ';
      continue;
    }
    Token t;
    t.begin = static_cast<std::uint32_t>(k);
    t.blankBefore = blank;
    t.first = c;
    blank = false;
    if (!(flags & kWordByte)) {
      t.first = chars.plainMark(c);
      t.ellipsis = chars.of(c) == CharClass::ellipsis;
      folded_[k] = static_cast<char>(c);
      t.end = static_cast<std::uint32_t>(++k);
      tokens_.push_back(t);
      continue;
    }
    std::uint8_t seen = 0;
    while (k < text.size()) {
      const unsigned char b = byte(k);
      const std::uint8_t f = chars.flags(b);
      if (!(f & kWordByte) && !joinsWord(k)) break;
      seen |= f;
      folded_[k] = static_cast<char>(lowerOf(b));
      ++k;
    }
    t.end = static_cast<std::uint32_t>(k);
    const bool letters = seen & kLetterFlag;
    const bool digits = seen & kDigitFlag;
    t.kind = !digits ? TokenKind::word : !letters ? TokenKind::number : TokenKind::mixed;
    if (t.kind == TokenKind::word) {
      t.roles = rolesOf(std::string_view(folded_).substr(t.begin, t.end - t.begin));
    }
    // "d’Werski", "O'Brien", "l'Université": a particle and an apostrophe
    // before a capital make a capitalised word.
    const bool elided = t.end - t.begin > 2 && chars.plainMark(byte(t.begin + 1)) == '\'' &&
                        (chars.flags(byte(t.begin + 2)) & kUpperFlag);
    t.capital = letters && ((flags & kUpperFlag) || elided);
    t.allCaps = t.capital && !(seen & kLowerFlag);
    tokens_.push_back(t);
  }
}

std::string_view Tokens::span(std::size_t first, std::size_t last) const {
  if (last <= first || first >= tokens_.size()) return {};
  const std::uint32_t begin = tokens_[first].begin;
  const std::uint32_t end = tokens_[last - 1].end;
  return text_.substr(begin, end - begin);
}

bool Tokens::isWord(std::size_t k, std::string_view word) const {
  if (k >= tokens_.size() || tokens_[k].kind == TokenKind::mark || tokens_[k].size() != word.size()) {
    return false;
  }
  const std::string_view own = folded(k);
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (own[i] != static_cast<char>(lowerOf(static_cast<unsigned char>(word[i])))) return false;
  }
  return true;
}

std::size_t skipJoining(const Tokens& t, std::size_t k, std::size_t last) {
  while (k < last && isJoiningMark(t[k])) ++k;
  return k;
}

std::size_t trimJoining(const Tokens& t, std::size_t first, std::size_t last) {
  while (last > first && isJoiningMark(t[last - 1])) --last;
  return last;
}

}  // namespace bib::modern
