/*
 * Decides the singular and the plural marker separately, each by one search for its closed form
 * and one for its open form.
 */
#include "tests/reference/formatter/editor_marks_by_searches.h"

#include <string_view>

namespace bib::formatter::reference {
namespace {

bool marks(LineView line, std::string_view closed, std::string_view open) {
  // The closed form counts only from kFirstMarkerAfterNames on, the open form anywhere in the
  // line.
  return line.find(closed) >= kFirstMarkerAfterNames || line.holds(open);
}

}  // namespace

EditorMarks editorMarksBySearches(LineView line) {
  return {marks(line, "<ed>", "<ed "), marks(line, "<eds>", "<eds ")};
}

}  // namespace bib::formatter::reference
