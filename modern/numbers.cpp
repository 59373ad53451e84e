#include "modern/numbers.h"

#include "modern/word_list.h"

namespace bib::modern {
namespace {

bool isPageLabel(const Tokens& t, std::size_t k) {
  static const WordList labels = {"pp", "p", "S", "pages", "page", "Seiten", "Seite", "pág",
                                  "págs", "pgs", "pg", "art", "article"};
  return t[k].isWord() && labels.contains(t.of(k));
}

bool isVolumeLabel(const Tokens& t, std::size_t k) {
  static const WordList labels = {"vol", "volume", "Bd", "Band", "Jg", "Jahrgang", "t", "tome",
                                  "v", "anno", "année"};
  return t[k].isWord() && labels.contains(t.of(k));
}

bool isIssueLabel(const Tokens& t, std::size_t k) {
  static const WordList labels = {"no", "nos", "nr", "issue", "Heft", "H", "n", "núm", "num",
                                  "fasc", "Hft", "number"};
  return t[k].isWord() && labels.contains(t.of(k));
}

// A volume or issue: a number, or a short run of letters and digits ("12A",
// "S1").
bool isSmallNumber(const Tokens& t, std::size_t k) {
  if (t[k].isNumber()) return t[k].size() <= 4;
  return t[k].kind == TokenKind::mixed && t[k].size() <= 5;
}

// `k` after a label and its period, going left: the label's first token,
// or `k` when no label stands there.
template <typename IsLabel>
std::size_t labelBefore(const Tokens& t, std::size_t first, std::size_t k, IsLabel isLabel) {
  std::size_t j = k;
  if (j > first && t[j - 1].is('.')) --j;
  if (j > first && isLabel(t, j - 1)) return j - 1;
  return k;
}

}  // namespace

std::size_t pageRangeStart(const Tokens& t, std::size_t first, std::size_t end) {
  if (end <= first) return end;
  std::size_t k = end - 1;
  const Token& last = t[k];
  const bool number = last.isNumber() ||
                      (last.kind == TokenKind::mixed && t.of(k).size() <= 8 &&
                       (t.of(k)[0] == 'e' || t.of(k)[0] == 'S' || t.of(k)[0] == 'A' ||
                        (t.of(k).back() == 'f')));
  if (!number) return end;
  // "226-240", "226--240", "31- 70".
  if (k >= first + 2 && t[k - 1].is('-')) {
    std::size_t j = k - 1;
    if (j > first && t[j - 1].is('-')) --j;
    if (j > first && (t[j - 1].isNumber() || t[j - 1].kind == TokenKind::mixed)) return j - 1;
  }
  return k;
}

Pages labelledPages(const Tokens& t, std::size_t first, std::size_t last) {
  Pages found;
  for (std::size_t k = first; k < last; ++k) {
    if (!isPageLabel(t, k)) continue;
    std::size_t j = k + 1;
    if (j < last && t[j].is('.')) ++j;
    // The range after the label, as long as it goes.
    std::size_t end = j;
    while (end < last && (t[end].isNumber() || t[end].is('-') || t[end].kind == TokenKind::mixed ||
                          t[end].is('+') || (t[end].is(',') && end + 1 < last && t[end + 1].isNumber() &&
                                             !t[end + 1].blankBefore))) {
      ++end;
    }
    if (end == j || !(t[j].isNumber() || t[j].kind == TokenKind::mixed)) continue;
    // "S." alone is also an initial; a page follows it only as a number.
    found.found = true;
    found.first = k > first && (t[k - 1].is('(') || t[k - 1].is('[')) ? k - 1 : k;
    found.last = end < last && (t[end].is(')') || t[end].is(']')) ? end + 1 : end;
    found.pages = t.span(j, end);
  }
  return found;
}

JournalNumbers journalNumbersAtEnd(const Tokens& t, std::size_t first, std::size_t last) {
  JournalNumbers n;
  std::size_t end = last;
  while (end > first && (t[end - 1].is('.') || t[end - 1].is(',') || t[end - 1].is(';'))) --end;
  if (end <= first) return n;

  // The pages, with their label.
  std::size_t k = pageRangeStart(t, first, end);
  std::size_t pagesStart = k;
  if (k < end) {
    n.pages = t.span(k, end);
    const std::size_t labelled = labelBefore(t, first, k, isPageLabel);
    n.labelledPages = labelled != k;
    k = labelled;
  }
  const bool hasPages = pagesStart < end;
  // What joins them to the volume: ":", ",", or a blank ("Dev. Biol. 56: 155").
  std::size_t v = k;
  if (hasPages && v > first && (t[v - 1].is(':') || t[v - 1].is(',') || t[v - 1].is('.'))) --v;

  // The issue in brackets, or after "no.", and the volume before it.
  std::size_t volumeEnd = v;
  if (v > first && t[v - 1].is(')')) {
    std::size_t open = v - 1;
    while (open > first && open + 6 > v && !t[open - 1].is('(')) --open;
    if (open > first && t[open - 1].is('(') && open < v - 1) {
      n.issue = t.span(open, v - 1);
      volumeEnd = open - 1;
    }
  } else if (v > first + 1 && isSmallNumber(t, v - 1)) {
    const std::size_t label = labelBefore(t, first, v - 1, isIssueLabel);
    if (label != v - 1) {
      n.issue = t.of(v - 1);
      volumeEnd = label;
      if (volumeEnd > first && t[volumeEnd - 1].is(',')) --volumeEnd;
    } else if (hasPages && v - 1 > first && isSmallNumber(t, v - 2) && t[v - 1].blankBefore &&
               t[v - 1].isNumber() && t[v - 2].isNumber()) {
      // "14 7, 201-214": the volume and the issue side by side.
      n.issue = t.of(v - 1);
      volumeEnd = v - 1;
    }
  }
  if (volumeEnd > first && isSmallNumber(t, volumeEnd - 1)) {
    n.volume = t.of(volumeEnd - 1);
    n.first = labelBefore(t, first, volumeEnd - 1, isVolumeLabel);
    n.found = true;
    return n;
  }
  if (!n.issue.empty()) {
    n.first = volumeEnd;
    n.found = true;
    return n;
  }
  // Pages alone, named so: "Journal, pp. 12-34".
  if (hasPages && n.labelledPages) {
    n.first = k;
    n.found = true;
    return n;
  }
  return JournalNumbers{};
}

}  // namespace bib::modern
