#include "modern/numbers.h"

#include "modern/date.h"
#include "modern/span_text.h"

namespace bib::modern {
namespace {

// The degree sign and the masculine ordinal of code page 850, which French,
// Spanish and Italian write after "n" for "number".
constexpr unsigned char kDegreeSign = 0xF8;
constexpr unsigned char kOrdinalMark = 0xA7;

bool isPageLabel(const Tokens& t, std::size_t k) { return t[k].has(kPageLabel); }

bool isVolumeLabel(const Tokens& t, std::size_t k) { return t[k].has(kVolumeLabel); }

bool isIssueLabel(const Tokens& t, std::size_t k) { return t[k].has(kIssueLabel); }

// A numeral written the one way Roman numerals are, up to CCCXCIX: not "IL"
// (as in "Northfield, IL") nor "IIII".
bool isRomanNumeral(std::string_view word) {
  if (word.empty() || word.size() > 9) return false;
  constexpr std::string_view kHundreds[] = {"", "C", "CC", "CCC"};
  constexpr std::string_view kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  constexpr std::string_view kOnes[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  for (const std::string_view hundreds : kHundreds) {
    if (!word.starts_with(hundreds)) continue;
    const std::string_view afterHundreds = word.substr(hundreds.size());
    for (const std::string_view tens : kTens) {
      if (!afterHundreds.starts_with(tens)) continue;
      const std::string_view ones = afterHundreds.substr(tens.size());
      for (const std::string_view one : kOnes) {
        if (ones == one) return true;
      }
    }
  }
  return false;
}

// A volume or issue: a number, a short run of letters and digits ("12A",
// "S1"), or a Roman numeral ("LXVI", "XIV").
bool isSmallNumber(const Tokens& t, std::size_t k) {
  if (t[k].isNumber()) return t[k].size() <= 4;
  if (t[k].isWord()) return t[k].allCaps && isRomanNumeral(t.of(k));
  return t[k].kind == TokenKind::mixed && t[k].size() <= 5;
}

// The first token of a volume ending at `end` (exclusive): a number, or a
// span of two ("524-525", "37-38"); `end` when there is none.
std::size_t volumeStart(const Tokens& t, std::size_t first, std::size_t end) {
  if (end <= first || !isSmallNumber(t, end - 1)) return end;
  if (end >= first + 3 && t[end - 2].is('-') && t[end - 3].isNumber() && t[end - 1].isNumber()) {
    return end - 3;
  }
  return end - 1;
}

bool isDateWord(const Tokens& t, std::size_t k) {
  return t[k].has(kMonth | kSeason);
}

// `k` after a label and its period, going left: the label's first token,
// or `k` when no label stands there.
template <typename IsLabel>
std::size_t labelBefore(const Tokens& t, std::size_t first, std::size_t k, IsLabel isLabel) {
  std::size_t j = k;
  // "no.", "n°", "nº".
  if (j > first && (t[j - 1].is('.') || t[j - 1].first == kDegreeSign ||
                    t[j - 1].first == kOrdinalMark)) {
    --j;
  }
  if (j > first && isLabel(t, j - 1)) return j - 1;
  return k;
}

}  // namespace

std::size_t pageRangeStart(const Tokens& t, std::size_t first, std::size_t end) {
  if (end <= first) return end;
  std::size_t k = end - 1;
  const Token& last = t[k];
  // Pages of letters and digits: "e1002", "R161", "S12", "12ff".
  const bool number = last.isNumber() || (last.kind == TokenKind::mixed && t.of(k).size() <= 8);
  if (!number) return end;
  // "226-240", "226--240", "31- 70".
  if (k >= first + 2 && t[k - 1].is('-')) {
    std::size_t j = k - 1;
    if (j > first && t[j - 1].is('-')) --j;
    if (j > first && (t[j - 1].isNumber() || t[j - 1].kind == TokenKind::mixed)) return j - 1;
  }
  return k;
}

std::size_t pageRangeAt(const Tokens& t, std::size_t first, std::size_t last) {
  if (first + 2 >= last || !t[first].isNumber() || !t[first + 1].is('-')) return first;
  std::size_t k = first + 2;
  if (k < last && t[k].is('-')) ++k;
  if (k >= last || !t[k].isNumber()) return first;
  // "Coastal boundary in Eskişehir, 1870-1964.": a span of years, not pages.
  if (isYearToken(t, first) && isYearToken(t, k)) return first;
  ++k;
  if (k < last && !(t[k].is('.') || t[k].is(',') || t[k].is(';'))) return first;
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
    found.pages = pagesText(t, j, end);
  }
  return found;
}

namespace {

// The end of the numbers: marks, and a date that some styles put after
// them, set aside ("Ontario History, Vol. 48 (4), pp. 193-4, Autumn",
// "Journal of Social Inclusion 2 (1) 2011").
std::size_t numbersEnd(const Tokens& t, std::size_t first, std::size_t last) {
  std::size_t end = last;
  for (bool changed = true; changed && end > first;) {
    changed = false;
    const Token& token = t[end - 1];
    if (token.is('.') || token.is(',') || token.is(';') || token.is('/')) {
      --end;
      changed = true;
    } else if (token.has(kMonth | kSeason)) {
      --end;
      changed = true;
    } else if (isYearToken(t, end - 1) && end - 1 > first && t[end - 1].blankBefore &&
               (t[end - 2].isNumber() || t[end - 2].is(')'))) {
      --end;
      changed = true;
    }
  }
  return end;
}

// The first token of the pages ending at `end`: a range or a page, or a
// list of them as newspapers give it ("pp. 1, 5", "1,3").
std::size_t pagesStart(const Tokens& t, std::size_t first, std::size_t end) {
  std::size_t k = pageRangeStart(t, first, end);
  while (k < end && k > first + 1 && t[k - 1].is(',') && t[k - 2].isNumber() &&
         t[k - 2].size() <= 3 && t[k].size() <= 3) {
    // Only after a page label: "76(2), pp. 1, 5" is a list; "28, 239" is not.
    std::size_t before = pageRangeStart(t, first, k - 1);
    const std::size_t label = labelBefore(t, first, before, isPageLabel);
    if (label == before && !(before > first && t[before - 1].is(','))) break;
    if (label == before) {
      // "73(1), 1,5": a list with no label, after the issue's bracket.
      if (!(before > first + 2 && t[before - 1].is(',') && t[before - 2].is(')') &&
            (t[before - 3].isNumber() || t[before - 3].kind == TokenKind::mixed))) {
        break;
      }
    }
    k = before;
  }
  return k;
}

bool hasDigit(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].isNumber() || t[k].kind == TokenKind::mixed) return true;
  }
  return false;
}

}  // namespace

JournalNumbers journalNumbersAtEnd(const Tokens& t, std::size_t first, std::size_t last) {
  JournalNumbers n;
  const std::size_t end = numbersEnd(t, first, last);
  if (end <= first) return n;

  // The pages, with their label.
  std::size_t k = pagesStart(t, first, end);
  const bool hasPages = k < end;
  if (hasPages) {
    // "Vand. L. Rev. Vol 65": a number after "Vol" is the volume.
    const std::size_t volume = labelBefore(t, first, k, isVolumeLabel);
    if (volume != k && k + 1 == end && isSmallNumber(t, k)) {
      n.volume = t.of(k);
      n.first = volume;
      n.found = true;
      return n;
    }
    n.pages = pagesText(t, k, end);
    const std::size_t labelled = labelBefore(t, first, k, isPageLabel);
    n.labelledPages = labelled != k;
    k = labelled;
  }
  // What joins them to the volume: ":", ",", or a blank ("Dev. Biol. 56: 155").
  std::size_t v = k;
  char joint = ' ';
  if (hasPages && v > first && (t[v - 1].is(':') || t[v - 1].is(',') || t[v - 1].is('.'))) {
    joint = static_cast<char>(t[v - 1].first);
    --v;
  }

  // "No 1 (February 2001) pp119-50": a second date between the numbers.
  if (v > first && t[v - 1].is(')')) {
    std::size_t open = v - 1;
    while (open > first && open + 6 > v && !t[open - 1].is('(')) --open;
    bool dated = false;
    for (std::size_t j = open; j + 1 < v; ++j) dated |= isDateWord(t, j) || isYearToken(t, j);
    if (dated && open > first + 1 && t[open - 1].is('(')) v = open - 1;
  }

  // The issue, and the volume before it.
  std::size_t volumeEnd = v;
  const auto issueAt = [&](std::size_t issue, std::size_t volumeLast) {
    n.issue = t.of(issue);
    volumeEnd = volumeLast;
  };
  if (v > first && t[v - 1].is(')')) {
    // "27(2)", "48 (4)", "76(Tabloid 1)": a bracket that holds a number.
    std::size_t open = v - 1;
    while (open > first && open + 6 > v && !t[open - 1].is('(')) --open;
    if (open > first && t[open - 1].is('(') && open < v - 1 && hasDigit(t, open, v - 1)) {
      n.issue = t.span(open, v - 1);
      volumeEnd = open - 1;
      // "Current Sociology 55, (6)".
      if (volumeEnd > first + 1 && t[volumeEnd - 1].is(',') && isSmallNumber(t, volumeEnd - 2)) {
        --volumeEnd;
      }
    }
  } else if (v > first + 3 && t[v - 2].is('-') && isSmallNumber(t, v - 3) &&
             isSmallNumber(t, v - 1) && labelBefore(t, first, v - 3, isIssueLabel) != v - 3) {
    // "n° 609-610": a double issue by its label.
    n.issue = t.span(v - 3, v);
    volumeEnd = labelBefore(t, first, v - 3, isIssueLabel);
  } else if (v > first + 2 && t[v - 2].is('/') && !t[v - 2].blankBefore && !t[v - 1].blankBefore &&
             isSmallNumber(t, v - 3) && isSmallNumber(t, v - 1)) {
    // "XLII/248", "1/4": volume and issue; after a volume and a comma a
    // double issue: "35, 11/12".
    const bool volumeBefore = v > first + 4 && t[v - 4].is(',') && isSmallNumber(t, v - 5);
    if (volumeBefore) {
      n.issue = t.span(v - 3, v);
      volumeEnd = v - 4;
    } else if (isYearToken(t, v - 1)) {
      // "3/2007": the issue of a year.
      n.issue = t.of(v - 3);
      volumeEnd = v - 3;
    } else {
      issueAt(v - 1, v - 2);
    }
  } else if (v > first + 1 && isSmallNumber(t, v - 1)) {
    const std::size_t issue = v - 1;
    const std::size_t label = labelBefore(t, first, issue, isIssueLabel);
    const Token& before = t[issue - 1];
    if (label != issue) {
      // "23, no. 5", "vol. 17, n° 3", "Heft 2".
      issueAt(issue, label);
      if (volumeEnd > first && t[volumeEnd - 1].is(',')) --volumeEnd;
    } else if (before.is('.') && !before.blankBefore && !t[issue].blankBefore && issue >= first + 2 &&
               t[issue - 2].isNumber()) {
      // "Style 44.4 (2010): 469-495", the date taken out before.
      issueAt(issue, issue - 1);
    } else if (before.is(',') && joint == ':' && issue >= first + 2 && t[issue - 2].isNumber()) {
      // "Journal of Scholarly Publishing 40, 4 (2009): 408-419".
      issueAt(issue, issue - 1);
    } else if (before.is(':') && joint == ',' && issue >= first + 2 &&
               isSmallNumber(t, issue - 2)) {
      // "Comparative Politics, 2: 3 (1970), 337-363".
      issueAt(issue, issue - 1);
    } else if (before.is(',') && joint == ',' && issue >= first + 2 && t[issue - 2].isNumber() &&
               t[issue].size() <= 2 && n.pages.find('-') != std::string::npos) {
      // "Zeitschrift für Heilpädagogik, 44, 9, 600-605": volume, issue, pages.
      issueAt(issue, issue - 1);
    } else if (hasPages && before.isNumber() && t[issue].blankBefore && t[issue].isNumber() &&
               isSmallNumber(t, issue - 1)) {
      // "Schule und Psychologie 14 (1967) 7, 201-214": volume and issue side
      // by side once the date is out.
      issueAt(issue, issue);
    }
  }
  if (const std::size_t volume = volumeStart(t, first, volumeEnd); volume < volumeEnd) {
    n.volume = t.span(volume, volumeEnd);
    n.first = labelBefore(t, first, volume, isVolumeLabel);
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
