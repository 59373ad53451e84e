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

// Index of the "byte" after the last one of the line.
constexpr std::size_t kPastTheEnd = 256;
using ByteTable = std::array<PatternSet, kPastTheEnd + 1>;

// For each byte, the patterns that may begin with it; and for each byte, the
// patterns whose second byte it may be (a pattern of one byte takes any
// second byte, even none). Most bytes begin no pattern, and a blank is
// followed by "I" or "p" only where a pattern may stand, so the pass costs
// two table look-ups for nearly every byte.
constexpr ByteTable kFirstByte = [] {
  ByteTable table{};
  for (std::size_t k = 0; k < kPatterns.size(); ++k) {
    table[static_cast<unsigned char>(kPatterns[k].text[0])] |= PatternSet{1} << k;
  }
  return table;
}();

constexpr ByteTable kSecondByte = [] {
  ByteTable table{};
  for (std::size_t k = 0; k < kPatterns.size(); ++k) {
    const std::string_view text = kPatterns[k].text;
    for (std::size_t byte = 0; byte <= kPastTheEnd; ++byte) {
      const bool fits =
          text.size() == 1 || (text[1] == kAnyDigit ? isDigit(static_cast<int>(byte))
                                                    : byte == static_cast<unsigned char>(text[1]));
      if (fits) table[byte] |= PatternSet{1} << k;
    }
  }
  return table;
}();

bool matchesAt(const LineString& line, int pos, std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int byte = line.at(pos + static_cast<int>(k));
    const bool same =
        text[k] == kAnyDigit ? isDigit(byte) : byte == static_cast<unsigned char>(text[k]);
    if (!same) return false;
  }
  return true;
}

// Records the patterns among `candidates` that stand at pos; returns them.
PatternSet takeMatches(const LineString& line, int pos, PatternSet candidates,
                       FirstPositions& found) {
  PatternSet taken = 0;
  while (candidates != 0) {
    const int p = std::countr_zero(candidates);
    candidates &= candidates - 1;
    if (matchesAt(line, pos, kPatterns[p].text)) {
      found.*kPatterns[p].where = pos;
      taken |= PatternSet{1} << p;
    }
  }
  return taken;
}

}  // namespace

// Each byte is looked at with the one after it; the last byte has none.
FirstPositions findFirstPositions(const LineString& line) {
  FirstPositions found;
  const std::string_view bytes = line.view();
  if (bytes.empty()) return found;
  PatternSet open = kAllPatterns;
  auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const std::size_t last = bytes.size() - 1;
  for (std::size_t k = 0; k < last; ++k) {
    const PatternSet candidates = kFirstByte[byteAt(k)] & kSecondByte[byteAt(k + 1)] & open;
    if (candidates != 0) open &= ~takeMatches(line, static_cast<int>(k) + 1, candidates, found);
  }
  const PatternSet candidates = kFirstByte[byteAt(last)] & kSecondByte[kPastTheEnd] & open;
  if (candidates != 0) takeMatches(line, static_cast<int>(last) + 1, candidates, found);
  return found;
}

}  // namespace bib::converter
