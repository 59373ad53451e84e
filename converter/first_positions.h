#pragma once
// Where the texts that the analysis and the writers ask about first occur in
// the line. Each position is that of the text's first character, or 0 when
// the line does not hold the text.
//
// The rule is the table kFirstTexts and findFirstPositionsBySearch
// (first_positions.cpp), a search of the line for each text. What the
// conversion runs is findFirstPositions, one vector pass over the padded
// line that finds them all at once (first_positions_filter.cpp); it must
// find what the search finds, which the tests check at every block width.

#include <array>
#include <string_view>

#include "converter/block_width.h"
#include "common/line_view.h"
#include "converter/padded_line.h"

namespace bib::converter {

struct FirstPositions {
  int keywordOpen = 0;       // "["
  int descriptionOpen = 0;   // "<"
  int descriptionClose = 0;  // ">"
  int nineteen = 0;          // "19"
  int twentiesYear = 0;      // "(20" and two digits: the "("
  int edMark = 0;            // "(Ed"
  int edsMark = 0;           // "(Eds"
  int edPeriodMark = 0;      // "(Ed."
  int authorMark = 0;        // "(Author)"
  int inBlank = 0;           // " In "
  int inColon = 0;           // " In:"
  int dash = 0;              // "-"
  int colon = 0;             // ":"
  int parenPp = 0;           // "(pp"
  int blankPp = 0;           // " pp"
  int blankPpPeriod = 0;     // " pp."
  friend bool operator==(const FirstPositions&, const FirstPositions&) = default;
};

// In a text of the table this byte stands for any digit.
inline constexpr char kAnyDigit = '#';

struct FirstText {
  std::string_view text;
  int FirstPositions::*where;
};

inline constexpr std::array kFirstTexts = {
    FirstText{"[", &FirstPositions::keywordOpen},
    FirstText{"<", &FirstPositions::descriptionOpen},
    FirstText{">", &FirstPositions::descriptionClose},
    FirstText{"19", &FirstPositions::nineteen},
    FirstText{"(20##", &FirstPositions::twentiesYear},
    FirstText{"(Ed", &FirstPositions::edMark},
    FirstText{"(Eds", &FirstPositions::edsMark},
    FirstText{"(Ed.", &FirstPositions::edPeriodMark},
    FirstText{"(Author)", &FirstPositions::authorMark},
    FirstText{" In ", &FirstPositions::inBlank},
    FirstText{" In:", &FirstPositions::inColon},
    FirstText{"-", &FirstPositions::dash},
    FirstText{":", &FirstPositions::colon},
    FirstText{"(pp", &FirstPositions::parenPp},
    FirstText{" pp", &FirstPositions::blankPp},
    FirstText{" pp.", &FirstPositions::blankPpPeriod},
};

// The first positions in a padded copy of the line, in vector blocks of
// `width` (the widest the processor takes, or for a test the narrow ones).
FirstPositions findFirstPositions(const PaddedLine& padded, BlockWidth width = widestBlock());

// The same by a search of the line for each text of the table, one after
// the other.
FirstPositions findFirstPositionsBySearch(LineView line);

}  // namespace bib::converter
