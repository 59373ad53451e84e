/*
 * Finds the month, the days and the year pair in a date's text. The text is split at blanks and
 * commas, and each word but "de" is tried first as a month name, then as a day or a range of days.
 * A word that fits neither, or a second month or day, rejects the whole text and clears the
 * result. The two years of a pair are handed back as views into the caller's text, so that text
 * must outlive them.
 */
#include "exporter/date_parts.h"

#include <array>

#include "exporter/clean_up.h"

namespace bib::exporter {
namespace {

struct MonthName {
  std::string_view name;
  std::uint8_t month;
};

// Lower case, in code page 850 (\x84 ä, \x82 é, \x96 û), without the period
// of a short form. Of the short forms that stand for one month in one
// language only, each is listed once.
constexpr std::array<MonthName, 93> kMonthNames{{
    // English
    {"january", 1}, {"february", 2}, {"march", 3}, {"april", 4}, {"may", 5}, {"june", 6},
    {"july", 7}, {"august", 8}, {"september", 9}, {"october", 10}, {"november", 11},
    {"december", 12}, {"jan", 1}, {"feb", 2}, {"mar", 3}, {"apr", 4}, {"jun", 6}, {"jul", 7},
    {"aug", 8}, {"sep", 9}, {"sept", 9}, {"oct", 10}, {"nov", 11}, {"dec", 12},
    // German
    {"januar", 1}, {"j\x84nner", 1}, {"februar", 2}, {"m\x84rz", 3}, {"mai", 5}, {"juni", 6},
    {"juli", 7}, {"oktober", 10}, {"dezember", 12}, {"m\x84r", 3}, {"mrz", 3}, {"okt", 10},
    {"dez", 12},
    // French
    {"janvier", 1}, {"f\x82vrier", 2}, {"mars", 3}, {"avril", 4}, {"juin", 6}, {"juillet", 7},
    {"ao\x96t", 8}, {"septembre", 9}, {"octobre", 10}, {"novembre", 11}, {"d\x82""cembre", 12},
    {"janv", 1}, {"f\x82vr", 2}, {"f\x82v", 2}, {"avr", 4}, {"juil", 7}, {"d\x82""c", 12},
    // Spanish
    {"enero", 1}, {"febrero", 2}, {"marzo", 3}, {"abril", 4}, {"mayo", 5}, {"junio", 6},
    {"julio", 7}, {"agosto", 8}, {"septiembre", 9}, {"setiembre", 9}, {"octubre", 10},
    {"noviembre", 11}, {"diciembre", 12}, {"ene", 1}, {"abr", 4}, {"ago", 8}, {"dic", 12},
    // Italian
    {"gennaio", 1}, {"febbraio", 2}, {"aprile", 4}, {"maggio", 5}, {"giugno", 6},
    {"luglio", 7}, {"settembre", 9}, {"ottobre", 10}, {"dicembre", 12}, {"gen", 1},
    {"mag", 5}, {"giu", 6}, {"lug", 7}, {"set", 9}, {"sett", 9}, {"ott", 10},
    // Dutch
    {"januari", 1}, {"februari", 2}, {"maart", 3}, {"mei", 5}, {"augustus", 8}, {"mrt", 3},
}};

constexpr std::array<std::string_view, 12> kMacros{"jan", "feb", "mar", "apr", "may", "jun",
                                                   "jul", "aug", "sep", "oct", "nov", "dec"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Lower case of ASCII and of the three capitals the month names hold.
char lowered(char c) {
  // Where char is signed, a byte such as 0x8E is negative and would equal none of the constants
  // below, hence the unsigned copy.
  const auto byte = static_cast<unsigned char>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (byte == 0x8E) return '\x84';
  if (byte == 0x90) return '\x82';
  if (byte == 0xEA) return '\x96';
  return c;
}

// Gives 0 for a word that is no month name. Equal sizes are required before the characters are
// compared, which keeps both indexes in range. "Sept." loses its one period, is lowered letter by
// letter and gives 9.
int monthOf(std::string_view word) {
  if (word.ends_with('.')) word.remove_suffix(1);
  for (const MonthName& name : kMonthNames) {
    if (name.name.size() != word.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) same = lowered(word[k]) == name.name[k];
    if (same) return name.month;
  }
  return 0;
}

// A number of one or two digits from 1 to 31; 0 for any other text.
int dayNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 2 || !isDigit(digits[0])) return 0;
  if (digits.size() == 2 && !isDigit(digits[1])) return 0;
  const int day = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + digits[1] - '0';
  return day >= 1 && day <= 31 ? day : 0;
}

// "2", "2.", "2nd", "1er", or a range "3-5": the first day and the last.
bool readDays(std::string_view word, MonthDay& date) {
  std::size_t digits = 0;
  while (digits < word.size() && isDigit(word[digits])) ++digits;
  // A run of three or more digits gives 0 here, so a year such as "1999" is not taken for a day.
  const int first = dayNumber(word.substr(0, digits));
  if (first == 0) return false;
  std::string_view rest = word.substr(digits);
  if (!rest.empty() && rest.front() == '-') {
    // One test covers a range that runs backwards and a missing or unreadable end, which
    // dayNumber() gives as 0: "3-5" sets 3 and 5, while "5-3" and "3-" fail with the date
    // untouched.
    const int last = dayNumber(rest.substr(1));
    if (last <= first) return false;
    date.day = static_cast<std::uint8_t>(first);
    date.lastDay = static_cast<std::uint8_t>(last);
    return true;
  }
  constexpr std::array<std::string_view, 7> kEndings{"", ".", "st", "nd", "rd", "th", "er"};
  for (const std::string_view ending : kEndings) {
    if (rest == ending) {
      date.day = static_cast<std::uint8_t>(first);
      return true;
    }
  }
  return false;
}

bool isSeparator(char c) { return c == ' ' || c == ','; }

}  // namespace

Year parseModernYear(std::string_view text, std::string_view& original) {
  text = trimmed(text);
  original = {};
  const auto fourDigits = [](std::string_view part) {
    return part.size() == 4 && isDigit(part[0]) && isDigit(part[1]) && isDigit(part[2]) &&
           isDigit(part[3]);
  };
  // The length is tested first, so the slash and both halves are in range: "1977/1983" gives the
  // original "1977" and the digits "1983". Text of any other shape goes to parseYear() with
  // `original` empty.
  if (text.size() == 9 && text[4] == '/' && fourDigits(text.substr(0, 4)) &&
      fourDigits(text.substr(5))) {
    original = text.substr(0, 4);
    Year year;
    year.digits = text.substr(5);
    return year;
  }
  return parseYear(text);
}

bool readMonthDay(std::string_view cp850, MonthDay& date) {
  date = {};
  bool hasDays = false;
  while (!cp850.empty()) {
    if (isSeparator(cp850.front())) {
      cp850.remove_prefix(1);
      continue;
    }
    // The front is no separator here, so the word has at least one character and every pass
    // shortens the text.
    std::size_t end = 0;
    while (end < cp850.size() && !isSeparator(cp850[end])) ++end;
    const std::string_view word = cp850.substr(0, end);
    cp850.remove_prefix(end);
    // "3 de marzo", as Spanish writes a date.
    if (word == "de") continue;
    // Once a month is set, another month name falls through to readDays(), which refuses it for
    // want of a leading digit: "May June" gives no date.
    if (const int month = monthOf(word); month != 0 && date.month == 0) {
      date.month = static_cast<std::uint8_t>(month);
      continue;
    }
    if (hasDays || !readDays(word, date)) {
      date = {};
      return false;
    }
    hasDays = true;
  }
  // A day alone, such as "2", is dropped, so a caller never sees a day without its month.
  if (date.month == 0) date = {};
  return date.month != 0;
}

std::string_view monthMacro(int month) {
  // The range test guards the index: month 0, meaning none, would otherwise wrap to a huge
  // unsigned number.
  return month >= 1 && month <= 12 ? kMacros[static_cast<std::size_t>(month - 1)] : "";
}

}  // namespace bib::exporter
