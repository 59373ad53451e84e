#pragma once
// The modern reading of one reference line, in the order of its passes:
//   1. the line cleaned (clean_line.h) and its DOI and URL taken out
//      (identifiers.h);
//   2. the date found (date.h), which ends the names before it;
//   3. the names split (names.h);
//   4. the title and the rest read (work.h).
// A line the passes cannot read (no names, no date, no title) becomes an
// "other" reference holding the whole text. The reader keeps its buffers
// from line to line.

#include <string>
#include <string_view>

#include "common/stand_ins.h"
#include "modern/characters.h"
#include "modern/date.h"
#include "modern/reference.h"
#include "modern/tokens.h"

namespace bib::modern {

class ReferenceReader {
 public:
  // `standIns` are those of the line's UTF-8 reading, or none.
  void read(std::string_view line, const StandIns* standIns, Reference& into);

  // Whether the line reads as a reference, names and a date before the
  // rest: the first line of a file is its heading only when it does not.
  bool readsAsReference(std::string_view line, const StandIns* standIns);

 private:
  // The tokens up to where the names end when no date follows them.
  std::size_t namesEndWithoutDate() const;
  std::size_t oneNameBeforeComma() const;
  bool titleBeforeDate(const DateFound& date) const;

  Characters chars_;
  std::string text_;
  std::string rest_;
  Tokens tokens_;
  Tokens restTokens_;
};

// Whether a line holds anything but blanks.
bool holdsText(std::string_view line);

}  // namespace bib::modern
