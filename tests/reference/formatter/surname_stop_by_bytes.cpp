/*
 * Steps forward from a given position to where a surname stops, looking ahead so that it stops one
 * byte before a separator or two before a marker's opening.
 */
#include "tests/reference/formatter/surname_stop_by_bytes.h"

#include "common/line_view.h"
#include "formatter/name_marks.h"

namespace bib::formatter::reference {

int surnameStopByBytes(std::string_view text, int from, int last) {
  const LineView line(text);
  for (int p = from;; ++p) {
    // The test against last ends the walk when no mark is met; a from already at or past last is
    // returned unchanged.
    if (line.is(p, kNameSeparator) || line.is(p, kComma) || line.is(p + 1, kNameSeparator) ||
        line.is(p + 2, kMarkerOpen) || p >= last) {
      return p;
    }
  }
}

}  // namespace bib::formatter::reference
