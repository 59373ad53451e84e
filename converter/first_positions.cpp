#include "converter/first_positions.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "converter/line_scans.h"

namespace bib::converter {
namespace {

// In a pattern this byte stands for any digit.
constexpr char kAnyDigit = '#';

struct Pattern {
  std::string_view text;
  int FirstPositions::*where;
};

constexpr std::array kPatterns = {
    Pattern{"[", &FirstPositions::keywordOpen},
    Pattern{"<", &FirstPositions::descriptionOpen},
    Pattern{">", &FirstPositions::descriptionClose},
    Pattern{"19", &FirstPositions::nineteen},
    Pattern{"(20##", &FirstPositions::twentiesYear},
    Pattern{"(Ed", &FirstPositions::edMark},
    Pattern{"(Eds", &FirstPositions::edsMark},
    Pattern{"(Ed.", &FirstPositions::edPeriodMark},
    Pattern{"(Author)", &FirstPositions::authorMark},
    Pattern{" In ", &FirstPositions::inBlank},
    Pattern{" In:", &FirstPositions::inColon},
    Pattern{"-", &FirstPositions::dash},
    Pattern{":", &FirstPositions::colon},
    Pattern{"(pp", &FirstPositions::parenPp},
    Pattern{" pp", &FirstPositions::blankPp},
    Pattern{" pp.", &FirstPositions::blankPpPeriod},
};
using PatternSet = std::uint32_t;
static_assert(kPatterns.size() <= 32, "one bit per pattern");
constexpr PatternSet kAllPatterns = (PatternSet{1} << kPatterns.size()) - 1;

// For each byte, the patterns that begin with it: most bytes begin none, so
// the pass costs one table look-up for them.
constexpr std::array<PatternSet, 256> kBeginningWith = [] {
  std::array<PatternSet, 256> table{};
  for (std::size_t k = 0; k < kPatterns.size(); ++k) {
    table[static_cast<unsigned char>(kPatterns[k].text.front())] |= PatternSet{1} << k;
  }
  return table;
}();

bool matchesAt(const LineString& line, int pos, std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int byte = line.at(pos + static_cast<int>(k));
    const bool same = text[k] == kAnyDigit ? isDigit(byte) : byte == static_cast<unsigned char>(text[k]);
    if (!same) return false;
  }
  return true;
}

}  // namespace

FirstPositions findFirstPositions(const LineString& line) {
  FirstPositions found;
  PatternSet open = kAllPatterns;
  for (int pos = 1; pos <= line.length() && open != 0; ++pos) {
    PatternSet candidates = kBeginningWith[static_cast<unsigned char>(line.at(pos))] & open;
    while (candidates != 0) {
      const int k = std::countr_zero(candidates);
      candidates &= candidates - 1;
      if (matchesAt(line, pos, kPatterns[k].text)) {
        found.*kPatterns[k].where = pos;
        open &= ~(PatternSet{1} << k);
      }
    }
  }
  return found;
}

}  // namespace bib::converter
