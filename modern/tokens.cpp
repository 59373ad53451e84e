#include "modern/tokens.h"

#include <algorithm>
#include <cstddef>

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
  folded_.resize(text.size());
  // Locals, not members, in the loop: a store of a byte may alias any member.
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  char* out = folded_.data();
  const std::size_t size = text.size();
  constexpr std::uint8_t kWordByte = kLetterFlag | kDigitFlag;
  // An apostrophe or a hyphen between two letters belongs to the word:
  // "O'Brien", "Jean-Paul", "ultra-high-risk".
  const auto joinsWord = [&](std::size_t k) {
    const unsigned char c = chars.plainMark(in[k]);
    return (c == '\'' || c == '-') && k + 1 < size && (chars.flags(in[k + 1]) & kLetterFlag) &&
           (chars.flags(in[k - 1]) & kLetterFlag);
  };
  // The tokens are made in place in room kept from line to line, through a
  // local cursor: the vector's own, a member, would be fetched again after
  // every byte stored.
  Token* next = tokens_.data();
  Token* end = next + tokens_.size();
  const auto place = [&]() -> Token& {
    if (next == end) [[unlikely]] {
      const std::size_t made = static_cast<std::size_t>(next - tokens_.data());
      tokens_.resize(std::max<std::size_t>(64, 2 * tokens_.size()));
      next = tokens_.data() + made;
      end = tokens_.data() + tokens_.size();
    }
    *next = Token{};
    return *next++;
  };
  const Lexicon& lists = lexicon();
  bool blank = false;
  std::size_t k = 0;
  while (k < size) {
    const unsigned char c = in[k];
    const std::uint8_t flags = chars.flags(c);
    if (flags & kBlankFlag) {
      blank = true;
      out[k++] = ' ';
      continue;
    }
    // Each token is made in its place: a copy of one built byte by byte
    // would wait for every one of those stores.
    Token& t = place();
    t.begin = static_cast<std::uint32_t>(k);
    t.blankBefore = blank;
    blank = false;
    if (!(flags & kWordByte)) {
      t.first = chars.plainMark(c);
      t.mark = t.first;
      t.ellipsis = chars.of(c) == CharClass::ellipsis;
      out[k] = static_cast<char>(c);
      t.end = static_cast<std::uint32_t>(++k);
      continue;
    }
    t.first = c;
    // The first byte is a letter or a digit, so the loop asks at its end
    // whether the next one is, and the joining marks only where one is not.
    std::uint8_t seen = flags;
    out[k] = static_cast<char>(lowerOf(c));
    while (++k < size) {
      const unsigned char b = in[k];
      const std::uint8_t f = chars.flags(b);
      if (!(f & kWordByte) && !joinsWord(k)) [[unlikely]] break;
      seen |= f;
      out[k] = static_cast<char>(lowerOf(b));
    }
    const std::uint32_t begin = t.begin;
    t.end = static_cast<std::uint32_t>(k);
    const bool letters = seen & kLetterFlag;
    const bool digits = seen & kDigitFlag;
    t.kind = !digits ? TokenKind::word : !letters ? TokenKind::number : TokenKind::mixed;
    if (!digits) t.roles = rolesOf(lists, std::string_view(out + begin, k - begin));
    // "d’Werski", "O'Brien", "l'Université": a particle and an apostrophe
    // before a capital make a capitalised word.
    const auto elided = [&] {
      return k - begin > 2 && chars.plainMark(in[begin + 1]) == '\'' &&
             (chars.flags(in[begin + 2]) & kUpperFlag);
    };
    t.capital = letters && ((flags & kUpperFlag) || elided());
    t.allCaps = t.capital && !(seen & kLowerFlag);
  }
  count_ = static_cast<std::size_t>(next - tokens_.data());
}

void Tokens::takeSuffix(const Tokens& from, std::size_t first, std::string_view text) {
  const std::size_t skip = std::min(first, from.count_);
  const std::uint32_t base = skip < from.count_ ? from.tokens_[skip].begin
                                                : static_cast<std::uint32_t>(from.text_.size());
  text_ = text;
  folded_.assign(from.folded_, base, std::string::npos);
  count_ = from.count_ - skip;
  if (tokens_.size() < count_) tokens_.resize(count_);
  std::copy(from.tokens_.begin() + static_cast<std::ptrdiff_t>(skip),
            from.tokens_.begin() + static_cast<std::ptrdiff_t>(from.count_), tokens_.begin());
  for (std::size_t k = 0; k < count_; ++k) {
    tokens_[k].begin -= base;
    tokens_[k].end -= base;
  }
  if (count_ > 0) tokens_[0].blankBefore = false;
}

void Tokens::keepFirst(std::size_t count) {
  count_ = std::min(count, count_);
  const std::size_t end = count_ > 0 ? tokens_[count_ - 1].end : 0;
  text_ = text_.substr(0, end);
  folded_.resize(end);
}

void Tokens::cut(std::size_t first, std::size_t last, std::size_t from, std::size_t removed,
                 std::string_view text, const Characters& chars) {
  const auto blankAt = [&](std::size_t k) {
    return (chars.flags(static_cast<unsigned char>(text[k])) & kBlankFlag) != 0;
  };
  // A blank on either side of the joint keeps each token whole; so does
  // either end of the text.
  const bool blankBefore = from > 0 && blankAt(from - 1);
  const bool blankAfter = from < text.size() && blankAt(from);
  if (from > 0 && from < text.size() && !blankBefore && !blankAfter) {
    split(text, chars);
    return;
  }
  text_ = text;
  folded_.erase(from, removed);
  std::copy(tokens_.begin() + static_cast<std::ptrdiff_t>(last),
            tokens_.begin() + static_cast<std::ptrdiff_t>(count_),
            tokens_.begin() + static_cast<std::ptrdiff_t>(first));
  count_ -= last - first;
  for (std::size_t k = first; k < count_; ++k) {
    tokens_[k].begin -= static_cast<std::uint32_t>(removed);
    tokens_[k].end -= static_cast<std::uint32_t>(removed);
  }
  if (first >= count_) return;
  // The token after the joint: at the start of the text, a blank before it
  // only if the text begins with one; after a blank, one before it. A blank
  // right after the joint stood before it already.
  Token& next = tokens_[first];
  if (from == 0) {
    next.blankBefore = next.begin > 0;
  } else if (blankBefore) {
    next.blankBefore = true;
  }
}

}  // namespace bib::modern
