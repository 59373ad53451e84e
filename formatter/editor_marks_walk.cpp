// The editor markers of a line (editor_suffix.h) found in one walk over its
// "<" bytes, where the rule's four searches would each read the line.

#include <string_view>

#include "formatter/editor_suffix.h"

namespace bib::formatter {

// The first closed marker of each kind decides, as the rule's search for it
// gives the first.
EditorMarks editorMarksOf(LineView line) {
  const std::string_view text = line.view();
  int firstClosedEd = 0;
  int firstClosedEds = 0;
  bool openEd = false;
  bool openEds = false;
  for (std::size_t k = text.find('<'); k != std::string_view::npos; k = text.find('<', k + 1)) {
    const std::string_view rest = text.substr(k);
    const int pos = static_cast<int>(k) + 1;
    if (rest.starts_with("<ed>")) {
      if (firstClosedEd == 0) firstClosedEd = pos;
    } else if (rest.starts_with("<ed ")) {
      openEd = true;
    } else if (rest.starts_with("<eds>")) {
      if (firstClosedEds == 0) firstClosedEds = pos;
    } else if (rest.starts_with("<eds ")) {
      openEds = true;
    }
  }
  return {firstClosedEd >= kFirstMarkerAfterNames || openEd,
          firstClosedEds >= kFirstMarkerAfterNames || openEds};
}

}  // namespace bib::formatter
