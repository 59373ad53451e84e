#include "formatter/editor_suffix.h"

namespace bib::formatter {
namespace {

// A closed marker counts only after some name: one straight after the tag
// (position 4) follows none.
constexpr int kFirstMarkerAfterNames = 5;

bool marks(LineView line, std::string_view closed, std::string_view open) {
  return line.find(closed) >= kFirstMarkerAfterNames || line.holds(open);
}

}  // namespace

void writeEditorSuffix(LineView line, TextWriter& out) {
  if (marks(line, "<ed>", "<ed ")) out.write(" (Ed.).");
  if (marks(line, "<eds>", "<eds ")) out.write(" (Eds.).");
}

}  // namespace bib::formatter
