#include "modern/clean_line.h"

#include <array>

#include "modern/tokens.h"

namespace bib::modern {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Tags of markup that a bibliography copied from a web page or a word
// processor may hold around a title: "<italic>How people learn</italic>".
constexpr std::array<std::string_view, 12> kMarkupTags = {
    "i", "b", "u", "em", "strong", "italic", "bold", "sup", "sub", "sc", "span", "emphasis"};

// Labels may stand one after the other: "1. [12] Smith".
void dropLabels(std::string& text) {
  for (int round = 0; round < 2; ++round) {
    const std::size_t label = labelLength(text);
    if (label == 0 || label >= text.size()) break;
    text.erase(0, label);
  }
}

}  // namespace

std::size_t markupLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '<') return 0;
  std::size_t k = text[1] == '/' ? 2 : 1;
  const std::size_t close = text.find('>', k);
  if (close == std::string_view::npos || close - k > 8) return 0;
  const std::string_view name = text.substr(k, close - k);
  for (const std::string_view tag : kMarkupTags) {
    if (sameWord(name, tag)) return close + 1;
  }
  return 0;
}

// A label is a number of at most four digits in brackets or parentheses, or
// followed by ".", ")" or ":" ("54. Frazier", "[36] E. Garmire", "12) ");
// a bracketed name of one word ("[Smi99] "); or a bullet mark ("*", "-").
// A number of four digits that reads as a year is kept: "1999. Title" is
// rare, but a year must never be lost.
std::size_t labelLength(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t k = 0;
  // A bullet may stand right before the name: "*Santini M."
  if (text[0] == '*') return text.size() > 1 && text[1] == ' ' ? 2 : 1;
  if (text[0] == '-' || text[0] == '#') {
    k = 1;
  } else if (text[0] == '[' || text[0] == '(') {
    const char close = text[0] == '[' ? ']' : ')';
    const std::size_t end = text.find(close);
    if (end == std::string_view::npos || end < 2 || end > 12) return 0;
    const std::string_view inside = text.substr(1, end - 1);
    if (inside.find(' ') != std::string_view::npos) return 0;
    // "(1999)" at the start is a date, not a label.
    if (inside.size() == 4 && isDigit(inside[0]) && isDigit(inside[3])) return 0;
    if (close == ')' && !isDigit(inside[0])) return 0;
    k = end + 1;
  } else if (isDigit(text[0])) {
    while (k < text.size() && k < 4 && isDigit(text[k])) ++k;
    if (k >= text.size() || (text[k] != '.' && text[k] != ')' && text[k] != ':')) return 0;
    if (k == 4 && (text[0] == '1' || text[0] == '2')) return 0;
    ++k;
  } else {
    return 0;
  }
  if (k >= text.size() || text[k] != ' ') return k < text.size() ? 0 : k;
  return k + 1;
}

void cleanLine(std::string_view line, const Characters& chars, std::string& into) {
  if (isClean(line, chars)) {
    into.assign(line);
    dropLabels(into);
    return;
  }
  into.clear();
  into.reserve(line.size());
  const auto plain = [&](char c) {
    return c != '<' && !(chars.flags(static_cast<unsigned char>(c)) & kBlankFlag);
  };
  for (std::size_t k = 0; k < line.size();) {
    // Runs of ordinary bytes go over whole.
    std::size_t run = k;
    while (run < line.size() && plain(line[run])) ++run;
    into.append(line, k, run - k);
    k = run;
    if (k >= line.size()) break;
    if (line[k] == '<') {
      const std::size_t markup = markupLength(line.substr(k));
      if (markup == 0) into += '<';
      k += markup == 0 ? 1 : markup;
      continue;
    }
    ++k;
    if (!into.empty() && into.back() != ' ') into += ' ';
  }
  if (!into.empty() && into.back() == ' ') into.pop_back();
  dropLabels(into);
}

}  // namespace bib::modern
