#include "modern/date.h"

#include <vector>

#include "modern/boundaries.h"
#include "modern/names.h"
#include "modern/word_list.h"

namespace bib::modern {
namespace {

int numberValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The date of a work that has no year yet, or none known, by its letters
// alone: "n.d.", "n. d.", "s.d.", "o.J.", "in press", "im Druck".
bool isUndated(const Tokens& t, std::size_t first, std::size_t last) {
  static const WordList undated = {"nd", "sd", "oj", "sf", "sa", "inpress", "inprint", "imdruck",
                                   "souspresse", "enprensa", "forthcoming", "submitted",
                                   "accepted", "underreview", "inpreparation", "inprep",
                                   "nodate", "undated", "sansdate", "sinfecha", "nda", "ndb",
                                   "ndc", "inreview", "toappear"};
  std::string letters;
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].isWord()) {
      letters += t.of(k);
    } else if (!t[k].is('.') && !t[k].is('-')) {
      return false;
    }
  }
  return !letters.empty() && letters.size() <= 14 && undated.contains(letters);
}

bool isDay(const Tokens& t, std::size_t k) {
  if (!t[k].isNumber() || t[k].size() > 2) return false;
  const int day = numberValue(t.of(k));
  return day >= 1 && day <= 31;
}

// The closing bracket that matches the one at `open`, within a date's
// length; 0 when there is none.
std::size_t closingBracket(const Tokens& t, std::size_t open) {
  const char close = t[open].is('(') ? ')' : ']';
  for (std::size_t k = open + 1; k < t.size() && k < open + 14; ++k) {
    if (t[k].is(close)) return k;
    if (t[k].is('(') || (t[k].is('[') && close == ']')) return 0;
  }
  return 0;
}

// One mark after the date that joins it to what follows: "(1999).", "1999,"
std::size_t withMarkAfter(const Tokens& t, std::size_t end) {
  if (end < t.size() && (t[end].is('.') || t[end].is(',') || t[end].is(':') || t[end].is(';'))) {
    return end + 1;
  }
  return end;
}

// A date in brackets: "(1999b)", "(2001, August 2)", "(May 3, 2010)",
// "(1977/1983)", "(2011 [1991])", "[1970]", "(n.d.)", "(in press)".
DateFound bracketDate(const Tokens& t, std::size_t open) {
  DateFound date;
  const std::size_t close = closingBracket(t, open);
  if (close == 0 || close == open + 1) return date;
  std::size_t year = 0;
  std::size_t restFirst = 0, restLast = 0;
  for (std::size_t k = open + 1; k < close; ++k) {
    const Token& token = t[k];
    if (isYearToken(t, k)) {
      if (year == 0) year = k;
      continue;
    }
    if (token.isMark()) {
      if (token.is(',') || token.is('.') || token.is('/') || token.is('-') || token.is('[') ||
          token.is(']')) {
        continue;
      }
      return date;
    }
    const bool dateWord = token.has(kMonth | kSeason) ||
                          isDay(t, k) || t.isWord(k, "c") || t.isWord(k, "ca");
    if (!dateWord) {
      if (year == 0 && isUndated(t, open + 1, close)) {
        date.found = true;
        date.year = t.span(open + 1, close);
        date.first = open;
        date.last = withMarkAfter(t, close + 1);
      }
      return date;
    }
    // "(c. 1850)": about, no month or day.
    if (t.isWord(k, "c") || t.isWord(k, "ca")) continue;
    if (restFirst == 0) restFirst = k;
    restLast = k + 1;
  }
  if (year == 0) return date;
  date.found = true;
  date.first = open;
  date.last = withMarkAfter(t, close + 1);
  // "1977/1983", "2010-2011": the years of a work told twice are kept so.
  std::size_t yearLast = year + 1;
  if (yearLast + 1 < close && (t[yearLast].is('/') || t[yearLast].is('-')) &&
      isYearToken(t, yearLast + 1)) {
    yearLast += 2;
  }
  date.year = t.span(year, yearLast);
  date.rest = t.span(restFirst, restLast);
  return date;
}

// A year without brackets, as Chicago and Harvard write it after the names:
// "Kapoor, Ilan. 2015. Title", "POITOU-CHARENTES NATURE, 2013. Plan".
DateFound bareDate(const Tokens& t, std::size_t k) {
  DateFound date;
  if (!isYearToken(t, k)) return date;
  // The second year of a span belongs to the title too: "Ostrava, 1869-1970,".
  if (k >= 2 && (t[k - 1].is('-') || t[k - 1].is('/')) && t[k - 2].isNumber()) return date;
  std::size_t next = k + 1;
  // "1975 Jun 19;", "1956 Feb.": the month and day after the year, as
  // Vancouver writes them.
  std::size_t restFirst = 0, restLast = 0;
  if (next < t.size() && t[next].has(kMonth)) {
    restFirst = next++;
    restLast = next;
    const std::size_t day = next < t.size() && t[next].is('.') ? next + 1 : next;
    if (day < t.size() && isDay(t, day)) next = restLast = day + 1;
  }
  if (next < t.size()) {
    const Token& after = t[next];
    const bool ends = after.is('.') || after.is(',') || after.is(':') || after.is(';') ||
                      after.is(')') || after.is('(');
    if (!ends) return date;
    // A range or a list of years belongs to a title: "(2013-2017)".
    if ((after.is('-') || after.is('/')) && next + 1 < t.size() && t[next + 1].isNumber()) return date;
  }
  date.found = true;
  date.first = k;
  date.last = withMarkAfter(t, next);
  date.year = t.of(k);
  if (restLast > restFirst) date.rest = t.span(restFirst, restLast);
  return date;
}

// "Kouldrusen, P. n.d. “Title.”", "Dengrenson, Olga. In press. Title.":
// the words of a work without a year, unbracketed after the names.
DateFound bareUndated(const Tokens& t, std::size_t k) {
  DateFound date;
  if (k == 0 || !(t[k - 1].is('.') || t[k - 1].is(','))) return date;
  std::size_t end = k;
  if (t.isWord(k, "n") && k + 3 < t.size() && t[k + 1].is('.') && t.isWord(k + 2, "d") &&
      t[k + 3].is('.')) {
    end = k + 3;
  } else if (t.isWord(k, "In") && t.isWord(k + 1, "press") && k + 2 < t.size() && t[k + 2].is('.')) {
    end = k + 2;
  } else if (t.isWord(k, "Forthcoming") && k + 1 < t.size() && t[k + 1].is('.')) {
    end = k + 1;
  } else {
    return date;
  }
  date.found = true;
  date.first = k;
  date.last = end + 1;
  date.year = t.span(k, end + (t.isWord(k, "n") ? 1 : 0));
  return date;
}

// "2011 (1991)" and "(2011) [1991]": the year of the first edition after
// the one cited is part of the date.
void takeOriginalYear(const Tokens& t, DateFound& date) {
  std::size_t k = date.last;
  if (k >= t.size() || !(t[k].is('(') || t[k].is('['))) return;
  const std::size_t close = closingBracket(t, k);
  if (close == k + 2 && isYearToken(t, k + 1)) date.last = withMarkAfter(t, close + 1);
}


// The name of a body before its date, lower-case words and all:
// "Ministère des transports (2000)". It begins with a capital, holds a word
// such as "Ministry", and no mark of a title.
bool readsAsBody(const Tokens& t, std::size_t last) {
  if (last == 0 || last > 12 || !t[0].capital) return false;
  bool body = false;
  for (std::size_t k = 0; k < last; ++k) {
    if (t[k].isNumber() || t[k].is(':') || t[k].is('"') || t[k].is('?')) return false;
    // One name, no sentence ended in it: not "Roe K. The hidden harbour.
    // Ministry of Coastal Geology; 1956."
    if (k + 1 < last && endsPart(t, k)) return false;
    if (t[k].has(kOrganisation)) body = true;
  }
  return body;
}

bool isRange(const DateFound& date) {
  return date.year.find('-') != std::string_view::npos || date.year.find('/') != std::string_view::npos;
}

// A year that ends the line, as notes styles put it after the publisher:
// "Roma: Odradek, 2008."
bool endsLine(const Tokens& t, const DateFound& date) {
  for (std::size_t k = date.last; k < t.size(); ++k) {
    if (!t[k].is('.')) return false;
  }
  return true;
}

// A year that a semicolon joins to the publisher or the numbers, as
// Vancouver writes it: "Brno: Suhrkamp; 1987.", "Society. 2019;130(11)".
bool joinedBySemicolon(const Tokens& t, const DateFound& date) {
  const bool before = date.first > 0 && t[date.first - 1].is(';');
  const bool after = (date.last > date.first && t[date.last - 1].is(';')) ||
                     (date.last < t.size() && t[date.last].is(';'));
  return before || after;
}

}  // namespace

bool isYearText(std::string_view text) {
  if (text.size() < 4 || text.size() > 6) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  for (std::size_t i = 4; i < text.size(); ++i) {
    if (text[i] < 'a' || text[i] > 'z') return false;
  }
  const int year = numberValue(text);
  return year >= 1500 && year <= 2099;
}

// The first date with names (or the name of a body) before it. Failing
// that, the date is where notes styles put it, and the names are read
// without it: the first year in brackets ("Human Geography 23, no. 5
// (2015): 66-78"), else one a semicolon joins to its neighbours ("Brno:
// Suhrkamp; 1987."), else a year that ends the line, else a span of years
// in brackets, else the first year at all.
DateFound findDate(const Tokens& t) {
  DateFound bracketed, bracketedRange, bare, atEnd, joined;
  for (std::size_t k = 0; k < t.size(); ++k) {
    DateFound date;
    if (t[k].is('(') || t[k].is('[')) {
      date = bracketDate(t, k);
      DateFound& slot = date.found && isRange(date) ? bracketedRange : bracketed;
      if (date.found && !slot.found) slot = date;
    } else {
      date = bareDate(t, k);
      if (!date.found) date = bareUndated(t, k);
      if (date.found && !bare.found) bare = date;
      if (date.found && endsLine(t, date)) atEnd = date;
      if (date.found && !isRange(date) && !joined.found && joinedBySemicolon(t, date))
        joined = date;
    }
    if (!date.found) continue;
    if (readsAsNames(t, 0, k) || readsAsBody(t, k)) {
      date.afterNames = true;
      takeOriginalYear(t, date);
      return date;
    }
    k = date.last - 1;
  }
  for (const DateFound* date : {&bracketed, &joined, &atEnd, &bracketedRange, &bare}) {
    if (date->found) return *date;
  }
  return DateFound{};
}

}  // namespace bib::modern
