#include "modern/span_text.h"

#include "modern/boundaries.h"

namespace bib::modern {
namespace {

constexpr unsigned char kOpenGuillemet = 0xAE;
constexpr unsigned char kCloseGuillemet = 0xAF;

bool isJoiningMark(unsigned char c) {
  return c == ',' || c == '.' || c == ':' || c == ';' || c == ' ';
}

bool isQuote(unsigned char c) {
  return c == '"' || c == '\'' || c == kOpenGuillemet || c == kCloseGuillemet;
}

}  // namespace

bool isQuoteMark(const Token& token) { return token.isMark() && isQuote(token.first); }

std::string_view trimmedField(std::string_view text) {
  // Marks and quotes may stand in either order: "Title.", "Title".", ",Title".
  for (bool changed = true; changed;) {
    changed = false;
    while (!text.empty() && (isJoiningMark(static_cast<unsigned char>(text.back())) ||
                             isQuote(static_cast<unsigned char>(text.back())))) {
      // "U.S." and "et al." keep their period; a period after one letter
      // closes an initial.
      if (text.back() == '.' && text.size() >= 2 && text[text.size() - 2] != ' ' &&
          (text.size() == 2 || text[text.size() - 3] == '.' || text[text.size() - 3] == ' ')) {
        break;
      }
      text.remove_suffix(1);
      changed = true;
    }
    while (!text.empty() && (isJoiningMark(static_cast<unsigned char>(text.front())) ||
                             isQuote(static_cast<unsigned char>(text.front())))) {
      text.remove_prefix(1);
      changed = true;
    }
  }
  // A bracket left open or closed by the cut: "(Summer" or "1994)".
  const auto count = [&](char c) {
    std::size_t n = 0;
    for (const char x : text) n += x == c;
    return n;
  };
  if (!text.empty() && text.front() == '(' && count('(') > count(')')) text.remove_prefix(1);
  if (!text.empty() && text.back() == ')' && count(')') > count('(')) text.remove_suffix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view fieldText(const Tokens& t, std::size_t first, std::size_t last) {
  while (first < last && (isJoiningMark(t[first]) || isQuoteMark(t[first]))) ++first;
  while (last > first) {
    const Token& end = t[last - 1];
    if (isQuoteMark(end)) {
      --last;
      continue;
    }
    if (!isJoiningMark(end)) break;
    // The period of an initial or of "et al." stays: "Smith, J.", "U.S."; a
    // capital letter after a word in lower case is no initial ("vitamin D").
    if (end.is('.') && last >= first + 2 && !end.blankBefore && t[last - 2].isWord() &&
        (t[last - 2].size() == 1 || t.isWord(last - 2, "al")) &&
        !isLetterAfterLowerCaseWord(t, first, last - 2)) {
      break;
    }
    --last;
  }
  return trimmedField(t.span(first, last));
}

std::string pagesText(const Tokens& t, std::size_t first, std::size_t last) {
  std::string pages;
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].is('-')) {
      if (pages.empty() || pages.back() != '-') pages += '-';
    } else if (t[k].is(',')) {
      pages += ", ";
    } else {
      pages += t.of(k);
    }
  }
  return pages;
}

}  // namespace bib::modern
