#include "converter/normalise_line.h"

#include <string_view>

namespace bib::converter {
namespace {

constexpr std::string_view kPeriodComma = ".,";
constexpr std::string_view kSemicolonAmpersand = ";& ";

// First pass: wherever "." is followed by ",", the comma becomes ";" and the
// byte after it goes, whatever it is; a comma that ends the line goes itself.
// The pass resumes after the removed byte, which is where the original
// left-to-right walk over the shortened line would look next.
void joinPeriodComma(const LineString& from, LineString& to) {
  to.clear();
  int rest = 1;
  for (int hit = from.find(kPeriodComma); hit > 0; hit = from.find(kPeriodComma, rest)) {
    to.append(from.span(rest, hit));
    const bool commaEndsLine = hit + 1 == from.length();
    if (commaEndsLine) {
      rest = hit + 2;
      break;
    }
    to.append(";");
    rest = hit + 3;
  }
  to.append(from.span(rest, from.length()));
}

// Second pass: ";& " loses its "& ". The ";" stays and the pass goes on
// after the removed bytes.
void dropAmpersand(const LineString& from, LineString& to) {
  to.clear();
  int rest = 1;
  for (int hit = from.find(kSemicolonAmpersand); hit > 0;
       hit = from.find(kSemicolonAmpersand, rest)) {
    to.append(from.span(rest, hit));
    rest = hit + 3;
  }
  to.append(from.span(rest, from.length()));
}

}  // namespace

void normaliseLine(LineString& line, Landmarks& landmarks) {
  landmarks.tooLong = line.full();
  if (line.holds(kPeriodComma)) {
    LineString joined;
    joinPeriodComma(line, joined);
    dropAmpersand(joined, line);
  } else if (line.holds(kSemicolonAmpersand)) {
    const LineString original = line;
    dropAmpersand(original, line);
  }
  landmarks.lineEnd = line.length();
  landmarks.bodyEnd = line.length();
}

}  // namespace bib::converter
