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
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // An apostrophe or a hyphen between two letters belongs to the word:
  // "O'Brien", "Jean-Paul", "ultra-high-risk".
  const auto joinsWord = [&](std::size_t k) {
    const unsigned char c = chars.plainMark(byte(k));
    return (c == '\'' || c == '-') && k > 0 && k + 1 < text.size() && chars.isLetter(byte(k - 1)) &&
           chars.isLetter(byte(k + 1));
  };
  bool blank = false;
  std::size_t k = 0;
  while (k < text.size()) {
    const unsigned char c = byte(k);
    if (chars.isBlank(c)) {
      blank = true;
      ++k;
      continue;
    }
    Token t;
    t.begin = static_cast<std::uint32_t>(k);
    t.blankBefore = blank;
    t.first = c;
    blank = false;
    if (!chars.isLetterOrDigit(c)) {
      t.first = chars.plainMark(c);
      t.ellipsis = chars.of(c) == CharClass::ellipsis;
      t.end = static_cast<std::uint32_t>(++k);
      tokens_.push_back(t);
      continue;
    }
    bool letters = false, digits = false, lower = false;
    while (k < text.size() && (chars.isLetterOrDigit(byte(k)) || joinsWord(k))) {
      const unsigned char b = byte(k);
      letters |= chars.isLetter(b);
      digits |= chars.isDigit(b);
      lower |= chars.isLower(b);
      ++k;
    }
    t.end = static_cast<std::uint32_t>(k);
    t.kind = !digits ? TokenKind::word : !letters ? TokenKind::number : TokenKind::mixed;
    // "d’Werski", "O'Brien", "l'Université": a particle and an apostrophe
    // before a capital make a capitalised word.
    const bool elided = t.end - t.begin > 2 && chars.plainMark(byte(t.begin + 1)) == '\'' &&
                        chars.isUpper(byte(t.begin + 2));
    t.capital = letters && (chars.isUpper(c) || elided);
    t.allCaps = t.capital && !lower;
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
  return k < tokens_.size() && tokens_[k].kind != TokenKind::mark && sameWord(of(k), word);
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
