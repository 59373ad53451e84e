#pragma once
// Where the texts that the analysis and the writers ask about first occur in
// the line: one pass over the line finds them all, instead of a search of the
// whole line for each. Each position is that of the text's first character,
// or 0 when the line does not hold the text.

#include "common/line_string.h"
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

FirstPositions findFirstPositions(const LineString& line);

// The same search on a padded copy already made of the line.
FirstPositions findFirstPositions(const PaddedLine& padded);

// The same search with the narrower filter whatever the processor offers, so
// that both widths are checked on any machine.
FirstPositions findFirstPositionsNarrow(const LineString& line);

// The plain search that the others stand in for: every position of the line
// through the tables of the patterns' first two bytes.
FirstPositions findFirstPositionsPlain(const LineString& line);

}  // namespace bib::converter
