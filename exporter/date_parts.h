#pragma once
// The date of a record of the modern reading: its YR: text as a year, and
// its DA: text, the rest of the date as the reference wrote it, as a month
// and a day.

#include <cstdint>
#include <string_view>

#include "exporter/entry.h"

namespace bib::exporter {

// "1999" and "1999b" as parseYear() reads them, "1977/1983" as the year
// 1983 of a work first published in 1977 (`original`); any other text
// ("n.d.", "in press") is kept whole.
Year parseModernYear(std::string_view text, std::string_view& original);

struct MonthDay {
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t lastDay = 0;
};

// The month and day of a code page 850 text such as "August 2", "2 March",
// "Aug. 2", "2. M\x84rz", "3 de marzo", "March 3-5" or "May": one month
// name (English, German, French, Spanish, Italian or Dutch, whole or in its
// usual short form, any case) and at most one day or range of days. False
// for any other text ("Spring", "2 and 3 May"), which gives no month.
bool readMonthDay(std::string_view cp850, MonthDay& date);

// The English month's three letters, as BibTeX's month macros name them:
// "jan" for 1.
std::string_view monthMacro(int month);

}  // namespace bib::exporter
