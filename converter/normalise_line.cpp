#include "converter/normalise_line.h"

#include <string_view>

#include "converter/line_scans.h"

namespace bib::converter {
namespace {

constexpr std::string_view kPeriodComma = ".,";
constexpr std::string_view kSemicolonAmpersand = ";& ";
constexpr unsigned char kSemicolon = ';';
// A line holds many periods and few commas: ".," is looked for by its comma.
constexpr std::size_t kByComma = 1;

int findPeriodComma(const PaddedLine& line, int from = 1) {
  return findByAnchor(line.line(), kPeriodComma, kByComma, from);
}

// First pass: wherever "." is followed by ",", the comma becomes ";" and the
// byte after it goes, whatever it is; a comma that ends the line goes itself.
// The pass resumes after the removed byte, which is where the original
// left-to-right walk over the shortened line would look next. Every change
// shortens the line behind the search, so it is made in place.
void joinPeriodComma(PaddedLine& line) {
  for (int hit = findPeriodComma(line); hit > 0; hit = findPeriodComma(line, hit + 2)) {
    const int comma = hit + 1;
    if (comma == line.length()) {
      line.erase(comma, 1);
      return;
    }
    line.set(comma, kSemicolon);
    line.erase(comma + 1, 1);
  }
}

// Second pass: ";& " loses its "& ". The ";" stays and the pass goes on
// after the removed bytes.
void dropAmpersand(PaddedLine& line) {
  constexpr int kAmpersandAndBlank = 2;
  for (int hit = line.line().find(kSemicolonAmpersand); hit > 0;
       hit = line.line().find(kSemicolonAmpersand, hit + 1)) {
    line.erase(hit + 1, kAmpersandAndBlank);
  }
}

}  // namespace

void normaliseLine(PaddedLine& line, Landmarks& landmarks) {
  landmarks.tooLong = line.length() == LineView::kCapacity;
  joinPeriodComma(line);
  dropAmpersand(line);
  landmarks.lineEnd = line.length();
  landmarks.bodyEnd = line.length();
}

}  // namespace bib::converter
